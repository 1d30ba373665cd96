/*
 * Loads the player's stage progress at creation, changes it in memory through the writers, and
 * answers from it which stages, zones and milestones are open. Writers alter the record first and
 * then send it whole, so several changes can share one save. Readers combine the record with title
 * data looked up on each call, and treat an absent title-data manager as an empty zone or a locked
 * stage. Affection points are the exception: they come from the local prefs, not from the record.
 */
#include "game/stages/StagesManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/ui/layout/Screen.h"
#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/TutorialManager.h"
#include "game/stages/StageNumber.h"

StagesManager* StagesManager::instance = nullptr;

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
// Appends the id when absent; true when it did.
bool AddOnce(std::vector<std::string>& ids, const std::string& id) {
    // Keeps the id lists free of duplicates, and the result lets a caller tell a first time from a
    // repeat.
    if (Holds(ids, id)) return false;
    ids.push_back(id);
    return true;
}
using engine::Contains;

// A character's affection over chapters 1 to 28 ("ch{n}_affection_{name}", the name lowercased).
int ReadCharacterAffectionPoint(const std::string& characterName) {
    const std::string name = engine::ToLowerInvariant(characterName);
    int total = 0;
    for (int chapter = 1; chapter <= 28; ++chapter)
        total += engine::Prefs::GetInt("ch" + std::to_string(chapter) + "_affection_" + name, 0);
    return total;
}
// Adds the three characters' points for one chapter; a missing key counts as 0, so 3, 0 and 2 give
// 5.
int ReadTotalAffectionPointInChapter(int chapter) {
    int total = 0;
    for (const char* name : {"aizen", "jun", "ronin"})
        total += engine::Prefs::GetInt("ch" + std::to_string(chapter) + "_affection_" + name, 0);
    return total;
}
// No chapter names an obtainable total yet.
int ReadChapterTotalObatinableAffection(int /*chapter*/) { return 0; }

// Can be null, so callers test it before reading; looking it up each time avoids keeping a stale
// pointer.
PlayFabTitleDataManager* Titles() { return PlayFabTitleDataManager::instance; }

}  // namespace

// ---- creation ----

void StagesManager::Awake() {
    // A later copy must stop here, before it loads data, binds buttons or queues downloads a
    // second time.
    if (!ClaimPersistentInstance(instance, *this)) return;
    lastScreenWidth = static_cast<float>(engine::Screen::width());
    lastScreenHeight = static_cast<float>(engine::Screen::height());
    LoadUserData();
    BindZoneListTypeButtons();
    // Writes the default only when no version is stored, so a version already chosen survives a
    // restart.
    if (!engine::Prefs::HasKey("Offline1/StoryVersion") && PlayFabUserDataManager::instance)
        PlayFabUserDataManager::instance->PlayerPrefsSetString("Offline1/StoryVersion", "v1");
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(MapArtKeys(), MainGameFlow::instance->stagesManagerAssetsDownloadJobID);
}

void StagesManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

// Decides once whether saving is allowed: canSave_ starts false and turns true only for a readable
// record or a player who has none. Each other way out leaves it false.
void StagesManager::LoadUserData() {
    auto* data = PlayFabUserDataManager::instance;
    if (!data || !data->userData) {
        engine::Debug::LogWarning("StagesManager created before the user data was fetched: its progress will not be saved");
        return;
    }
    // A player without a record starts from the empty one, and there is nothing on the backend to
    // overwrite, so saving is allowed.
    if (!data->IsUserDataHasKey("StagesManager")) {
        canSave_ = true;
        return;
    }
    std::string error;
    switch (StagesSave::FromJson(data->ReadUserData("StagesManager", ""), stagesSave, error)) {
        case StagesSave::ReadResult::Read:
            canSave_ = true;
            // After a successful read the error text names unknown keys and is only a warning; in
            // the malformed case below it gives the reason for the failure.
            if (!error.empty())
                engine::Debug::LogWarning("StagesManager record holds keys this build does not read (" + error +
                                          "); they are saved back as they are");
            break;
        case StagesSave::ReadResult::Malformed:
            engine::Debug::LogError("StagesManager record is malformed (" + error +
                                    "); it is left unchanged on the backend");
            break;
    }
}

// ---- writers ----

void StagesManager::SaveUserData() {
    // This is the single gate for all writers: their changes still take effect in memory when the
    // save is refused.
    if (!canSave_) {
        engine::Debug::LogWarning("StagesManager record not saved: it was not loaded from the backend");
        return;
    }
    if (!PlayFabUserDataManager::instance) return;
    PlayFabUserDataManager::instance->SetUserData("StagesManager", stagesSave.ToJson());
}

void StagesManager::SetStageFinished(const std::string& stageID, bool saveToServer) {
    if (stageID.empty()) return;
    // The unlocks run only when the id was newly added. Finishing the stage again skips them, but
    // still saves if asked.
    if (AddOnce(stagesSave.finishedStages, stageID)) RunFirstFinishUnlocks(stageID);
    if (saveToServer) SaveUserData();
}

void StagesManager::RunFirstFinishUnlocks(const std::string& stageID) {
    auto* tutorials = TutorialManager::Instance();
    // Stands before the tutorial check because this flag does not depend on the tutorial manager;
    // the same stage also opens a tutorial further down.
    if (stageID == "stage_story_main_005" && PlayFabUserDataManager::instance)
        PlayFabUserDataManager::instance->PlayerPrefsSetInt("AIChatAvailable", 1);
    if (!tutorials) return;
    if (stageID == "stage_story_main_001") tutorials->SetStoryStageRewardTutorialAvailable();
    else if (stageID == "stage_story_main_002") tutorials->SetStoryStageReward2TutorialAvailable();
    else if (stageID == "stage_story_main_004") tutorials->SetGachaTutorialAvailable();
    else if (stageID == "stage_story_main_005") tutorials->SetAIChatTutorialAvailable();
    else if (stageID == "stage_story_main_007") tutorials->SetEnterQuestBattleTutorialAvailable();
    else if (stageID == "stage_battle_main_normal_001") {
        tutorials->ProgressTutorialIfActive("EnterBattle", 11);
        tutorials->SetEnterBattle2TutorialAvailable();
    } else if (stageID == "stage_battle_main_normal_002") tutorials->SetMailTutorialAvailable();
    else if (stageID == "stage_battle_universalmaterial_001") tutorials->SetRankUpTutorialAvailable();
}

void StagesManager::SetBattleStageRating(const std::string& stageID, int rating, bool saveToServer) {
    // An equal or lower rating leaves without saving even when saveToServer is true: with 3
    // stored, a 2 changes nothing. A stage with no entry stores whatever it gets, 0 included.
    if (auto it = stagesSave.ratings.find(stageID); it != stagesSave.ratings.end() && it->second >= rating) return;
    stagesSave.ratings.insert_or_assign(stageID, rating);
    if (saveToServer) SaveUserData();
}

void StagesManager::SetStageFirstTimeRewardClaimed(const std::string& stageID, bool saveToServer) {
    AddOnce(stagesSave.firstTimeRewardClaimedStages, stageID);
    if (saveToServer) SaveUserData();
}

void StagesManager::SetStageAffectionRewardClaimed(const std::string& stageID, bool saveToServer) {
    AddOnce(stagesSave.affectionRewardClaimedStages, stageID);
    if (saveToServer) SaveUserData();
}

// Claims are flags by position, and the list grows only as far as the highest claimed index.
// Claiming one twice leaves the flag set.
void StagesManager::SetRatingMilestoneClaimed(int index, bool saveToServer) {
    if (index < 0) return;
    auto& flags = stagesSave.ratingMilestoneClaimed;
    if (static_cast<std::size_t>(index) < flags.size()) {
        flags[static_cast<std::size_t>(index)] = true;
    } else {
        // Pads the gap with unclaimed flags, then appends the claimed one. With one flag stored
        // and index 3, the resize gives three flags and the append puts true at index 3.
        flags.resize(static_cast<std::size_t>(index), false);
        flags.push_back(true);
    }
    if (saveToServer) SaveUserData();
}

// Both writers are told not to save, so the finish and the rating go out together in one record.
void StagesManager::FinishBattleStage(const std::string& stageID, int rating) {
    SetStageFinished(stageID, false);
    SetBattleStageRating(stageID, rating, false);
    SaveUserData();
}

// ---- readers ----

bool StagesManager::IsStageFinished(const std::string& stageID) const { return Holds(stagesSave.finishedStages, stageID); }

int StagesManager::GetStageRating(const std::string& stageID) const {
    auto it = stagesSave.ratings.find(stageID);
    return it == stagesSave.ratings.end() ? 0 : it->second;
}

bool StagesManager::IsStageFirstTimeRewardClaimed(const std::string& stageID) const {
    return Holds(stagesSave.firstTimeRewardClaimedStages, stageID);
}

bool StagesManager::IsStageAffectionRewardClaimed(const std::string& stageID) const {
    return Holds(stagesSave.affectionRewardClaimedStages, stageID);
}

bool StagesManager::IsStageAffectionRewardAvailable(const std::string& stageID) const {
    const auto chapter = StageNumber(stageID);
    // An id that does not end in a number names no chapter, so there is nothing to compare.
    if (!chapter) return false;
    return ReadTotalAffectionPointInChapter(*chapter) >= ReadChapterTotalObatinableAffection(*chapter);
}

bool StagesManager::IsEndingStage(const std::string& stageID) const { return Holds(endingStagesID, stageID); }

// A stage without a title-data row is locked: nothing could be played there.
// A stage only moves forward: once finished it stays unlocked, whatever its requirement says now.
bool StagesManager::IsStageUnlocked(const std::string& stageID) const {
    // Comes before any title-data lookup, so a finished stage stays open even when its row or the
    // whole manager is absent.
    if ((Contains(stageID, "_battle") || Contains(stageID, "_story")) && IsStageFinished(stageID)) return true;
    auto* titles = Titles();
    if (Contains(stageID, "_battle")) {
        // A hard stage depends only on its normal twin having at least 3 stars; its own row is not
        // consulted. "stage_battle_main_hard_001" looks up the rating of
        // "stage_battle_main_normal_001", and an unrated twin counts as 0.
        if (Contains(stageID, "_hard")) return GetStageRating(engine::ReplaceAll(stageID, "_hard", "_normal")) > 2;
        const auto* row = titles ? titles->ReadBattleStagesData(stageID) : nullptr;
        if (!row) return false;
        // For ordinary stages the whole requirement is one stage id, not a list; an empty one
        // means open from the start.
        return row->unlockRequirement.empty() || IsStageFinished(row->unlockRequirement);
    }
    if (!Contains(stageID, "_story")) return false;
    const auto* row = titles ? titles->ReadStoryStagesData(stageID) : nullptr;
    if (!row) return false;
    // Only endings have their requirement read as a comma-separated list, so the ending test must
    // come before the plain one.
    if (IsEndingStage(stageID)) return IsEndingUnlocked(row->unlockRequirement);
    return row->unlockRequirement.empty() || IsStageFinished(row->unlockRequirement);
}

// Items are split at "," as written: "stage_..." must be finished, "affection_<name>_<N>" needs N
// points of that character ("all": each of ronin, jun and aizen); other items are ignored, as is an
// affection item without exactly three parts or a number.
bool StagesManager::IsEndingUnlocked(const std::string& requirement) const {
    // Each item can only veto, so an empty requirement unlocks the ending.
    // "stage_story_main_020,affection_jun_10" needs that stage finished and 10 points with jun.
    for (const auto& item : engine::Split(requirement, ',')) {
        if (Contains(item, "stage_")) {
            if (!IsStageFinished(item)) return false;
        } else if (Contains(item, "affection_")) {
            const auto parts = engine::Split(item, '_');
            int needed = 0;
            if (parts.size() != 3 || !engine::TryParseInt(parts[2], needed)) continue;
            // Each character must reach the number alone; the points are not pooled. For
            // "affection_all_10", totals of 30, 10 and 9 fail.
            if (parts[1] == "all") {
                for (const char* name : {"ronin", "jun", "aizen"})
                    if (ReadCharacterAffectionPoint(name) < needed) return false;
            } else if (ReadCharacterAffectionPoint(parts[1]) < needed) {
                return false;
            }
        }
    }
    return true;
}

std::vector<std::string> StagesManager::ZoneStages(const std::string& zoneID) const {
    auto* titles = Titles();
    const auto* zone = titles ? titles->ReadStageMapArrangementData(zoneID) : nullptr;
    return zone ? zone->stageID : std::vector<std::string>{};
}

// One open stage is enough; a zone with no stages, or an unknown one, counts as locked.
bool StagesManager::IsZoneUnlocked(const std::string& zoneID) const {
    for (const auto& id : ZoneStages(zoneID))
        if (IsStageUnlocked(id)) return true;
    return false;
}

bool StagesManager::IsStageNew(const std::string& stageID) const {
    return IsStageUnlocked(stageID) && !IsStageFinished(stageID);
}

bool StagesManager::IsStageNoMainStoryNumber(const std::string& stageID) const { return Holds(noNumberStagesID, stageID); }

int StagesManager::NumberedCount(const std::string& zoneID) const {
    int count = 0;
    for (const auto& id : ZoneStages(zoneID))
        if (!IsStageNoMainStoryNumber(id)) ++count;
    return count;
}

// Counts numbered stages in zone order up to the given one. If the first zone holds A, an
// unnumbered B and C, and the second holds D and E, then E is 2 + 1 + 1 = 4, while B and C both
// get 2.
int StagesManager::GetMainStoryStageOrder(const std::string& stageID) const {
    int before = 0;
    for (const auto& zoneID : mainStoryZones) {
        const auto stages = ZoneStages(zoneID);
        const auto at = std::find(stages.begin(), stages.end(), stageID);
        if (at == stages.end()) {
            before += NumberedCount(zoneID);
            continue;
        }
        for (auto it = stages.begin(); it != at; ++it)
            if (!IsStageNoMainStoryNumber(*it)) ++before;
        return before + 1;
    }
    // Reached only when no main zone lists the stage; the result is then the count of all numbered
    // main stages.
    return before;
}

std::array<int, 2> StagesManager::GetMainStoryZoneStageRange(const std::string& zoneID) const {
    int first = 1;
    for (const auto& id : mainStoryZones) {
        if (id == zoneID) break;
        first += NumberedCount(id);
    }
    // For a zone outside the main list the loop has added up every main zone, so the start goes
    // back to 1. With 10 numbered stages before it, a main zone of 5 gives {11, 15}; a zone with
    // none ends one below its start.
    if (!Holds(mainStoryZones, zoneID)) first = 1;
    return {first, first + NumberedCount(zoneID) - 1};
}

int StagesManager::ReadMainStarTotal() const {
    int total = 0;
    for (const auto& [id, rating] : stagesSave.ratings)
        if (Contains(id, "_main")) total += rating;
    return total;
}

// Tells only whether the stars suffice, exactly the required number included; whether the reward
// was already taken is a separate question.
bool StagesManager::IsRatingMilestoneAvailable(int index) const {
    auto* titles = Titles();
    if (!titles || index < 0) return false;
    const auto& milestones = titles->ratingMilestoneSO->ratingMilestoneList;
    if (static_cast<std::size_t>(index) >= milestones.size()) return false;
    return ReadMainStarTotal() >= milestones[static_cast<std::size_t>(index)].starRequired;
}

bool StagesManager::IsRatingMilestoneClaimed(int index) const {
    const auto& flags = stagesSave.ratingMilestoneClaimed;
    // An index beyond the stored flags is simply unclaimed, which is why the list can stay short.
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
}

std::vector<std::string> StagesManager::MapArtKeys() const {
    std::vector<std::string> keys;
    for (const auto& zoneID : mainStoryZones) {
        keys.push_back(zoneID + "_btnImg");
        keys.push_back(zoneID + "_mapBG");
        for (const auto& id : ZoneStages(zoneID))
            if (Contains(id, "_story") && !IsEndingStage(id)) keys.push_back(id + "_StageImg");
    }
    if (auto* titles = Titles())
        for (const auto& monster : titles->monsterInfoSO->monsterDataList)
            if (!monster.icon.empty() && !Holds(keys, monster.icon)) keys.push_back(monster.icon);
    return keys;
}

// ---- developer buttons ----

void StagesManager::Debug_ChangeStoryVersion(int version) {
    engine::Prefs::SetString("Offline1/StoryVersion", "v" + std::to_string(version));
    engine::Debug::Log(engine::Format("Debug set Offline1/StoryVersion to v{0}", version));
    Debug_RefreshChangeStoryVersionBtns();
}

void StagesManager::Debug_RefreshChangeStoryVersionBtns() {
    const std::string version = engine::Prefs::GetString("Offline1/StoryVersion", "v1");
    // Any other stored value leaves both labels as they are.
    if (version != "v1" && version != "v2") return;
    constexpr auto kChosen = engine::FontStyle::Bold | engine::FontStyle::Underline;
    const bool male = version == "v1";
    if (debugMaleVersionText) debugMaleVersionText->fontStyle = male ? kChosen : engine::FontStyle::Normal;
    if (debugFemaleVersionText) debugFemaleVersionText->fontStyle = male ? engine::FontStyle::Normal : kChosen;
}
