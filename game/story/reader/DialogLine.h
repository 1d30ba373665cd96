#pragma once
// What the dialogue windows read and call outside themselves, kept out of the window template:
// the line's markers and forced-wait prefix, its letters for the typewriter, the story's stepping
// and rows, the language's direction, the stored player name, auto-play and the stage.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Task.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/story/engine/Plot.h"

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

struct Letter {
    std::string text;  // one character (UTF-8)
    bool inTag = false;
};
// The characters of a line; a character is inside a rich-text tag when it is "<", or follows a
// tag character that is not ">".
std::vector<Letter> Letters(const std::string& line);
// The last character outside a tag, searched from the end back to the second character; else the
// last index (-1 for an empty line).
int LastVisible(const std::vector<Letter>& letters);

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
bool AutoPlayEnabled();
void SetForceAutoPlay(bool forced, float seconds);
void ClearAutoPlayWindow();

engine::Task<> ShowCharacter(std::string name, std::string expression, std::string move);
engine::Task<> HideCharacter();

}  // namespace Tavrek::Story::UI::DialogLine
