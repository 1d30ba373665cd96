// AffectionHandler's store: points per chapter and character, the applied-row flags, and the
// developer tool that applies a whole chapter's rows.
#include <algorithm>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Strings.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/engine/affection/AffectionHandler.h"
#include "game/story/engine/dispatch/Story.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/reader/AffectionBarDisplayer.h"

namespace Tavrek::Story {

namespace {
// Lower-casing here makes reads and writes meet on one key whatever the caller's spelling: chapter
// 3 with "Jun" gives "ch3_affection_jun".
std::string PointsKey(int chapter, const std::string& name) {
    return "ch" + std::to_string(chapter) + "_affection_" + engine::ToLowerInvariant(name);
}
std::string AddedKey(const std::string& plotId) { return "AffectionAdded_" + plotId; }
// Includes chapter last itself. A chapter with nothing stored counts as 0, and a last below 1
// gives 0.
int SumChapters(const std::string& name, int last) {
    int sum = 0;
    for (int n = 1; n <= last; ++n) sum += engine::Prefs::GetInt(PointsKey(n, name), 0);
    return sum;
}
}  // namespace

// Shows the gain on the bar, if there is one, then stores it. With 10 points in chapter 1 and 5 in
// chapter 2, adding 3 in chapter 2 runs the bar from 15 to 18 and stores 8 for chapter 2. The
// applied-row flag is neither checked nor set here; a caller that must add once does both.
void AffectionHandler::AddAffection(int chapterIndex, const std::string& characterName, int affectionValue, bool forceHold) {
    const std::string key = PointsKey(chapterIndex, characterName);
    const int current = engine::Prefs::GetInt(key, 0);
    // Has to be read before the write below, or the new points would count twice in the bar's
    // range. The sum stops at this chapter, so it can be lower than ReadCharacterAffectionPoint,
    // which goes on to chapter 28.
    const int from = SumChapters(characterName, chapterIndex);
    if (auto* bar = AffectionBarDisplayer::instance)
        bar->ShowAffectionBarDisplay(engine::ToLowerInvariant(characterName), static_cast<float>(from),
                                     static_cast<float>(from + affectionValue), forceHold);
    StoryPrefs::SetInt(key, current + affectionValue);
}

bool AffectionHandler::ReadIsAddAffectionPlotAlreadyAdded(const std::string& plotId) {
    return engine::Prefs::GetInt(AddedKey(plotId), 0) != 0;
}

void AffectionHandler::SaveAddAffectionPlotId(const std::string& plotId) { StoryPrefs::SetInt(AddedKey(plotId), 1); }

int AffectionHandler::ReadCharacterAffectionPoint(const std::string& _characterName) {
    return SumChapters(_characterName, kLastChapter);
}

int AffectionHandler::ReadCharacterAffectionPointInChapter(const std::string& _characterName, int _chapter) {
    return engine::Prefs::GetInt(PointsKey(_chapter, _characterName), 0);
}

int AffectionHandler::ReadTotalAffectionPointInChapter(int _chapter) {
    int sum = 0;
    for (const char* name : kCharacters) sum += ReadCharacterAffectionPointInChapter(name, _chapter);
    return sum;
}

int AffectionHandler::ReadChapterTotalObatinableAffection(const std::string&, int, bool) { return 0; }

// Only keys that exist are zeroed, so no new ones appear. A start below 1 is raised to 1, and one
// above 28 changes nothing. The applied-row flags are left alone, so rows already applied still
// count as applied.
void AffectionHandler::ResetAffection(int _chapterIndex) {
    const int first = _chapterIndex == -99 ? 1 : _chapterIndex;
    for (int n = std::max(first, 1); n <= kLastChapter; ++n)
        for (const char* name : kCharacters)
            if (engine::Prefs::HasKey(PointsKey(n, name))) StoryPrefs::SetInt(PointsKey(n, name), 0);
}

engine::Task<> AffectionHandler::Debug_AddAllObtainableAffectionInChapter(std::string bookId, int chapterId, bool isOnline) {
    if (!engine::Application::isDebugBuild()) {
        engine::Debug::LogWarning("Adding a chapter's affection is a developer tool; this build is not one");
        co_return;
    }
    auto story = std::make_shared<Story>();
    co_await story->LoadPlots(bookId, chapterId, isOnline);
    if (!story->plots) co_return;
    const int chapter = SystemController::instance ? SystemController::instance->GetChapterID() : 0;
    for (const Plot& plot : *story->plots) {
        const std::string keyword = plot.Keyword();
        if (!plot.IsCommand() || (keyword != "@affection" && keyword != "@affectionhold")) continue;
        const auto words = StoryText::Words(plot.Line);
        // The words are the key, the character and, last, the amount: "k1 jun 5" adds 5 to jun
        // once under k1.
        if (words.size() < 2 || ReadIsAddAffectionPlotAlreadyAdded(words[0])) continue;
        try {
            AddAffection(chapter, words[1], StoryText::ParseInt(words.back()), false);
        } catch (const std::invalid_argument&) {
            continue;
        }
        // Set only after the points went in, so a row whose amount cannot be parsed stays
        // unapplied.
        SaveAddAffectionPlotId(words[0]);
    }
}

// No applied-row flag is involved, so each call adds the points again.
void AffectionHandler::AddToEveryone(int points) {
    const int chapter = SystemController::instance ? SystemController::instance->GetChapterID() : 0;
    for (const char* name : {"ronin", "jun", "aizen"}) AddAffection(chapter, name, points, false);
}

}  // namespace Tavrek::Story
