/*
 * Turns a story line into what a dialogue window shows, and stands between the windows and the
 * story's singletons. The text helpers strip markers and prefixes from the line. Reveal measures
 * the line once when built; after that its clock alone decides how opaque each character is, and a
 * window alternates Label and Advance until finished() holds. The remaining functions pass calls
 * on to the story, language, auto-play and character singletons, several of them with a default
 * answer while the singleton is absent.
 */
#include "game/story/reader/dialogue/DialogLine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Prefs.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/reader/dialogue/UIAnimatedWord.h"

namespace Tavrek::Story::UI::DialogLine {

Forced ForcedWait(std::string& line) {
    const size_t open = line.find('['), close = line.find(']');
    // Both searches take the first bracket of their kind, so a line such as "a] [2] b" is left
    // untouched.
    if (open == std::string::npos || close == std::string::npos || open > close) return {};
    Forced forced{true, 1.f};
    try {
        // For "[2.5]Hello" the brackets are at 0 and 4, so the three characters "2.5" are parsed
        // and "Hello" remains.
        forced.seconds = static_cast<float>(StoryText::ParseDecimal(line.substr(open + 1, close - open - 1)));
    } catch (const std::invalid_argument&) {
        forced.seconds = 1.f;
    }
    line = line.substr(close + 1);
    return forced;
}

std::string RemoveAreaMarker(const std::string& line) {
    for (const char* marker : {"!AreaTop!", "!AreaMid!", "!AreaDown!"})
        if (engine::Contains(line, marker)) return engine::ReplaceAll(line, marker, "");
    return line;
}

std::string PlayerName() { return engine::Prefs::GetString("PlayerName", ""); }

std::string WithPlayerName(const std::string& line) { return engine::ReplaceAll(line, "@Player", PlayerName()); }

std::optional<float> ShakeSeconds(const std::string& word) {
    try {
        return static_cast<float>(StoryText::ParseDecimal(word));
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("The dialogue box cannot shake: ") + e.what());
        return std::nullopt;
    }
}

// Walks the line once to count its characters and find the one whose fade ends last. "Hi<b>" has
// five characters and last_ is 1, the "i". The first character counts only when it is the whole
// line: "A<b>" leaves last_ empty and is finished at once.
Reveal::Reveal(std::string line, float step, float fade) : line_(std::move(line)), step_(step), fade_(fade) {
    Cursor cursor;
    std::optional<size_t> lastVisibleAfterFirst;
    bool firstVisible = false;
    while (cursor.at < line_.size()) {
        bool inTag = false;
        const size_t visibleBefore = cursor.visible;
        Read(cursor, inTag);
        if (!inTag && letters_ >= 1) lastVisibleAfterFirst = visibleBefore;
        if (!inTag && letters_ == 0) firstVisible = true;
        ++letters_;
    }
    if (lastVisibleAfterFirst) last_ = lastVisibleAfterFirst;
    else if (letters_ == 1 && firstVisible) last_ = 0;  // else the last character is a tag's, shown at once
}

size_t Reveal::Read(Cursor& cursor, bool& inTag) const {
    const auto lead = static_cast<unsigned char>(line_[cursor.at]);
    // The lead byte gives the UTF-8 length. A stray continuation byte counts as one character and
    // a cut-off sequence is clipped to the line's end, so the cursor moves on even through
    // malformed text.
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, line_.size() - cursor.at);
    const bool opens = length == 1 && line_[cursor.at] == '<';
    // In "<b>x" the "<", "b" and ">" are in the tag, and "x" is visible because the character
    // before it closes the tag. A "<" that is never closed keeps the rest of the line in the tag.
    inTag = opens || (cursor.previousInTag && !cursor.previousCloses);
    cursor.previousInTag = inTag;
    cursor.previousCloses = length == 1 && line_[cursor.at] == '>';
    cursor.at += length;
    if (!inTag) ++cursor.visible;
    return length;
}

// With a step of 0.011 and a fade of 0.1, at 0.05 s character 0 has alpha 127.5, character 2 about
// 71, and character 5 is still at 0.
float Reveal::AlphaOf(size_t visible) const {
    const float started = time_ - step_ * static_cast<float>(visible);
    // Without a fade time the character switches straight from transparent to opaque, which also
    // avoids dividing by zero.
    if (fade_ <= 0.f) return started >= 0.f ? 255.f : 0.f;
    return std::clamp(started / fade_ * 255.f, 0.f, 255.f);
}

// Characters start in order, so once the last one is opaque the earlier ones are too. A
// default-built Reveal has no last_ and counts as finished, which is how a window tells that
// nothing is being revealed.
bool Reveal::finished() const { return !last_ || AlphaOf(*last_) >= 255.f; }

std::string Reveal::Label() {
    // The opaque start only grows: the cursor passes what is opaque now, for good.
    for (Cursor next = opaque_; next.at < line_.size(); opaque_ = next) {
        bool inTag = false;
        const size_t visibleBefore = next.visible;
        Read(next, inTag);
        // Leaving here skips the loop's assignment, so opaque_ stays in front of the first
        // character still fading.
        if (!inTag && AlphaOf(visibleBefore) < 255.f) break;
    }
    std::string label = line_.substr(0, opaque_.at);
    for (Cursor next = opaque_; next.at < line_.size();) {
        const size_t start = next.at, visibleBefore = next.visible;
        bool inTag = false;
        const size_t length = Read(next, inTag);
        const float alpha = inTag ? 255.f : AlphaOf(visibleBefore);
        // Later characters start later still, so one transparent tag covers the whole remainder
        // and the walk can end. With a step of 0.011 and a fade of 0.1, at most ten characters are
        // fading at a time.
        if (alpha <= 0.f) {
            label += "<alpha=#00>";
            label.append(line_, start, std::string::npos);
            break;
        }
        if (inTag) {
            label.append(line_, start, length);
            continue;
        }
        label += "<alpha=" + UIAnimatedWord::ChangeTextAlpha(alpha) + ">";
        label.append(line_, start, length);
        // Returns to full opacity after each fading character, so its alpha does not carry over to
        // what follows.
        label += "<alpha=#FF>";
    }
    return label;
}

// Walks from the start on each call, so the cost grows with i. An index past the end gives the
// answer for the last character, and an empty line gives false.
bool Reveal::InTag(size_t i) const {
    Cursor cursor;
    bool inTag = false;
    for (size_t n = 0; n <= i && cursor.at < line_.size(); ++n) Read(cursor, inTag);
    return inTag;
}

float Reveal::Alpha(size_t i) const {
    Cursor cursor;
    bool inTag = false;
    size_t visibleBefore = 0;
    for (size_t n = 0; n <= i && cursor.at < line_.size(); ++n) {
        visibleBefore = cursor.visible;
        Read(cursor, inTag);
    }
    return inTag ? 255.f : AlphaOf(visibleBefore);
}

std::string ReturnPlotLine(const std::string& line) {
    return ChoiceVarFunction::ReturnPlotLine(line, StoryHandler::Instance()->bookId());
}

std::string ReturnCharName(const std::string& name) {
    return ChoiceVarFunction::ReturnCharName(name, StoryHandler::Instance()->bookId());
}

void NextPlot() { StoryHandler::Instance()->NextPlot(1); }

int PlotIndex() { return StoryHandler::HasInstance() ? StoryHandler::Instance()->plotIndex() : 0; }

int Subscribe(std::function<void(Plot&)> handler, const void* owner) {
    return StoryHandler::Instance()->onPlotExecute.Add(std::move(handler), owner);
}

void Unsubscribe(int subscription) {
    // Windows unsubscribe while being destroyed, when the story handler may already be gone.
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.Remove(subscription);
}

bool IsMessengerMode() {
    return DialogHandler::Exists() && DialogHandler::Instance()->dialogType == DialogHandler::DialogType::MESSENGER;
}

// Without a DialogHandler the mode counts as normal, so speakers still enter.
bool IsNormalMode() {
    return !DialogHandler::Exists() || DialogHandler::Instance()->dialogType == DialogHandler::DialogType::NORMAL;
}

bool IsRightToLeft() { return MultiLanguageManager::instance && MultiLanguageManager::instance->ReadIsRTL(); }

// Without auto-play nothing can hold the reveal back.
bool CanMoveOn() { return !AutoPlayDialog::instance || AutoPlayDialog::instance->checkCanMoveOn; }

bool AutoPlayEnabled() { return AutoPlayDialog::instance && AutoPlayDialog::instance->autoPlayEnabled; }

void SetForceAutoPlay(bool forced, float seconds) {
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->SetForceAutoPlay(forced, seconds);
}

void ClearAutoPlayWindow() {
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->currentWindow = 0;
}

// The strings are taken by value because the coroutine can outlive the caller's arguments.
engine::Task<> ShowCharacter(std::string name, std::string expression, std::string move) {
    co_await CharactersHandler::Instance()->ShowCharacter(std::move(name), std::move(expression), std::move(move));
}

engine::Task<> HideCharacter() {
    // With no CharactersHandler there is nobody to hide, and a window waiting on this goes on to
    // show its line.
    if (CharactersHandler::Exists()) co_await CharactersHandler::Instance()->HideCharacter();
}

}  // namespace Tavrek::Story::UI::DialogLine
