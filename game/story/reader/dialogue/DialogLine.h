#pragma once
// What the dialogue windows read and call outside themselves, kept out of the window template:
// the line's markers and forced-wait prefix, its reveal by the typewriter, the story's stepping
// and rows, the language's direction, the stored player name, auto-play and the stage.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/tasks/Task.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story::UI::DialogLine {

struct Forced {
    bool forced = false;
    float seconds = 1.f;
};
// Reads and removes a leading "[n]" group: everything up to and with the first "]" goes when a
// "[" comes before it. A group that is not a number waits 1 s.
Forced ForcedWait(std::string& line);
// The first of "!AreaTop!", "!AreaMid!", "!AreaDown!" present, every occurrence removed.
std::string RemoveAreaMarker(const std::string& line);
// "@Player" replaced by the stored "PlayerName" (empty when unset).
std::string WithPlayerName(const std::string& line);
std::string PlayerName();
// The seconds of a shake, read when it is due; none (reported) when the word is not a number.
std::optional<float> ShakeSeconds(const std::string& word);

// The typewriter's progress through one line, in memory bounded by the line: every visible
// character fades from alpha 0 to 255 over `fade` seconds of revealing, the next one starting
// `step` later; a character inside a rich-text tag (a "<", or one after a tag character that is
// not ">") shows at once. Only the clock and a cursor are kept, never a state per character.
class Reveal {
public:
    Reveal() = default;
    Reveal(std::string line, float step, float fade);
    void Advance(float seconds) { time_ += seconds; }
    // The last visible character (searched from the end back to the second) is opaque; at once
    // when there is none.
    bool finished() const;
    // What the label shows now: the opaque start as written, the fading characters each with its
    // alpha, the rest transparent.
    std::string Label();
    // The opaque start as written, as far as the last Label() found it.
    std::string Opaque() const { return line_.substr(0, opaque_.at); }
    // Characters (UTF-8) of the line.
    size_t size() const { return letters_; }
    // Of character i (walking the line): whether it is inside a tag, and its alpha now.
    bool InTag(size_t i) const;
    float Alpha(size_t i) const;

private:
    struct Cursor {
        size_t at = 0;       // byte offset of the next character
        size_t visible = 0;  // visible characters before it
        bool previousInTag = false;
        bool previousCloses = false;  // the character before it is ">"
    };
    // The character at the cursor: its length in bytes, and whether it is in a tag; moves the cursor on.
    size_t Read(Cursor& cursor, bool& inTag) const;
    float AlphaOf(size_t visible) const;

    std::string line_;
    float step_ = 0.f, fade_ = 0.f, time_ = 0.f;
    size_t letters_ = 0;
    std::optional<size_t> last_;  // the visible character whose opacity ends the reveal
    Cursor opaque_;               // the first character not yet opaque
};

// The story.
std::string ReturnPlotLine(const std::string& line);
std::string ReturnCharName(const std::string& name);
void NextPlot();
int PlotIndex();
int Subscribe(std::function<void(Plot&)> handler, const void* owner);
void Unsubscribe(int subscription);
bool IsMessengerMode();
bool IsNormalMode();

bool IsRightToLeft();
// Time counts for the reveal (auto-play's checkCanMoveOn: no page over the story).
bool CanMoveOn();
bool AutoPlayEnabled();
void SetForceAutoPlay(bool forced, float seconds);
void ClearAutoPlayWindow();

engine::Task<> ShowCharacter(std::string name, std::string expression, std::string move);
engine::Task<> HideCharacter();

}  // namespace Tavrek::Story::UI::DialogLine
