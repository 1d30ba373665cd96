/*
 * Gives the dialogue windows free functions for preparing a line and for reaching the story, the
 * dialogue mode, auto-play, the language and the stage. A line can lose its forced wait and area
 * marker, get the player's name, and then be split into Letters, whose tags LastVisible skips. The
 * mode, language and auto-play queries fall back to a default when their singleton is absent,
 * while stepping, subscribing and ReturnPlotLine go straight to StoryHandler::Instance().
 */
#include "game/story/reader/DialogLine.h"

#include <stdexcept>

#include "engine/core/Prefs.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/AutoPlayDialog.h"
#include "game/story/engine/ChoiceVarFunction.h"
#include "game/story/engine/DialogHandler.h"
#include "game/story/engine/StoryHandler.h"
#include "game/story/engine/StoryText.h"

namespace Tavrek::Story::UI::DialogLine {

Forced ForcedWait(std::string& line) {
    const size_t open = line.find('['), close = line.find(']');
    // Only the first "[" and the first "]" count: in "]a[2]" the "]" at 0 comes before the "[" at
    // 2, so the line stays untouched.
    if (open == std::string::npos || close == std::string::npos || open > close) return {};
    Forced forced{true, 1.f};
    try {
        // For "[2.5]Hello" open is 0 and close is 4, so "2.5" is parsed and the line becomes
        // "Hello".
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

std::vector<Letter> Letters(const std::string& line) {
    std::vector<Letter> letters;
    bool previousInTag = false;
    std::string previous;
    for (size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        // The lead byte gives the length of the UTF-8 character. A stray continuation byte (0x80
        // to 0xBF) counts as one byte, so the loop still advances, and substr shortens a character
        // cut off at the end of the line.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        Letter letter{line.substr(i, length), false};
        // In "<b>A" the characters "<", "b" and ">" are in the tag; "A" is not, because it follows
        // ">".
        letter.inTag = letter.text == "<" || (previousInTag && previous != ">");
        previousInTag = letter.inTag;
        previous = letter.text;
        letters.push_back(std::move(letter));
        i += length;
    }
    return letters;
}

int LastVisible(const std::vector<Letter>& letters) {
    // For "Hi</b>" the indices 5 to 2 are in the tag, so the result is 1, the "i".
    for (int i = static_cast<int>(letters.size()) - 1; i >= 1; --i)
        if (!letters[static_cast<size_t>(i)].inTag) return i;
    return static_cast<int>(letters.size()) - 1;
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
    // The check lets a window unsubscribe after the story handler has gone.
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.Remove(subscription);
}

bool IsMessengerMode() {
    return DialogHandler::Exists() && DialogHandler::Instance()->dialogType == DialogHandler::DialogType::MESSENGER;
}

bool IsNormalMode() {
    // A missing DialogHandler counts as normal mode. During a phone call both this and
    // IsMessengerMode are false.
    return !DialogHandler::Exists() || DialogHandler::Instance()->dialogType == DialogHandler::DialogType::NORMAL;
}

bool IsRightToLeft() { return MultiLanguageManager::instance && MultiLanguageManager::instance->ReadIsRTL(); }

bool AutoPlayEnabled() { return AutoPlayDialog::instance && AutoPlayDialog::instance->autoPlayEnabled; }

void SetForceAutoPlay(bool forced, float seconds) {
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->SetForceAutoPlay(forced, seconds);
}

void ClearAutoPlayWindow() {
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->currentWindow = 0;
}

// The strings are taken by value so that the coroutine owns them while it is suspended; references
// could outlive the caller's strings.
engine::Task<> ShowCharacter(std::string name, std::string expression, std::string move) {
    co_await CharactersHandler::Instance()->ShowCharacter(std::move(name), std::move(expression), std::move(move));
}

engine::Task<> HideCharacter() {
    if (CharactersHandler::Exists()) co_await CharactersHandler::Instance()->HideCharacter();
}

}  // namespace Tavrek::Story::UI::DialogLine
