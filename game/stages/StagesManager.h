#pragma once
// The one owner of the player's stage progress: the record `StagesSave`, loaded once from the
// user-data key "StagesManager" when the manager is created and written back whole when a writer
// asks; and the rules read from it with the title data: unlocks, new stages, main-story numbers and
// rating milestones. The stage-map screens (zone list, story map, enter-battle page) hang on it as
// `containers`.
//
// A record is written only when it was loaded from fetched user data and was readable: a manager
// created before the fetch, or over a malformed record or one of a newer form, refuses every save so
// the backend copy stays as it is.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/stages/StagesSave.h"

class StagesManager : public engine::Component {
public:
    using StagesSave = stages::StagesSave;

    static StagesManager* instance;

    // Editor data: main-story zones in story order (the first is "zone_main_001"), quest zones,
    // ending stages and stages without a main-story number.
    std::vector<std::string> mainStoryZones;
    std::vector<std::string> questZones;
    std::vector<std::string> endingStagesID;
    std::vector<std::string> noNumberStagesID;
    engine::Ref<engine::Text> debugMaleVersionText;
    engine::Ref<engine::Text> debugFemaleVersionText;
    float lastScreenWidth = 0;
    float lastScreenHeight = 0;
    // The stage views (scene data): the zone list and the story map, and every view in `containers`.
    engine::Ref<engine::GameObject> stageZoneListContainer;
    engine::Ref<engine::GameObject> storyMapContainer;
    std::vector<engine::Ref<engine::GameObject>> containers;

    StagesSave stagesSave;
    // Whether saves may go to the backend (see the file comment).
    bool canSave() const { return canSave_; }

    // --- writers ---
    // An empty id does nothing; a first finish runs the stage's unlocks before any save.
    void SetStageFinished(const std::string& stageID, bool saveToServer);
    // Only a better rating is stored (and saved).
    void SetBattleStageRating(const std::string& stageID, int rating, bool saveToServer);
    void SetStageFirstTimeRewardClaimed(const std::string& stageID, bool saveToServer);
    void SetStageAffectionRewardClaimed(const std::string& stageID, bool saveToServer);
    void SetRatingMilestoneClaimed(int index, bool saveToServer);
    void FinishBattleStage(const std::string& stageID, int rating);
    // Sends the record as it is now; returns at once.
    void SaveUserData();

    // --- readers ---
    bool IsStageFinished(const std::string& stageID) const;
    int GetStageRating(const std::string& stageID) const;
    bool IsStageFirstTimeRewardClaimed(const std::string& stageID) const;
    bool IsStageAffectionRewardClaimed(const std::string& stageID) const;
    bool IsStageAffectionRewardAvailable(const std::string& stageID) const;
    bool IsStageUnlocked(const std::string& stageID) const;
    bool IsZoneUnlocked(const std::string& zoneID) const;
    // Unlocked and not finished.
    bool IsStageNew(const std::string& stageID) const;
    bool IsStageNoMainStoryNumber(const std::string& stageID) const;
    bool IsEndingStage(const std::string& stageID) const;
    // 1-based number over the main zones; an unnumbered stage gets the next stage's number.
    int GetMainStoryStageOrder(const std::string& stageID) const;
    // First and last main-story number of a zone.
    std::array<int, 2> GetMainStoryZoneStageRange(const std::string& zoneID) const;
    // Stars of the normal and hard main battles.
    int ReadMainStarTotal() const;
    bool IsRatingMilestoneAvailable(int index) const;
    bool IsRatingMilestoneClaimed(int index) const;
    // Keys of the map art fetched at creation: each main zone's button and background, its
    // story stages' pictures (endings aside), then the monsters' icons.
    std::vector<std::string> MapArtKeys() const;

    // --- stage-map screens ---
    bool IsAnyContainerActive() const;
    // The story map of a zone (empty: the current one); shown with the back and three bars and a back
    // action that closes it.
    void EnableStoryMap(bool state, const std::string& zoneID, int stageIndex, bool scrollToStage);
    // The zone list of a type (-1 as last shown, 0 main story, 1 quests); shown with home, back and
    // the three bars and a back action that closes it.
    void EnableStageZoneList(bool state, int zoneType);
    // Closes every open stage view (one back-stack entry each) and restores the home top bar.
    void CloseAllContainers();
    // Rebuilds the story map of the current zone; returnToTop scrolls back to the top.
    void RefreshStoryMapDisplay(bool returnToTop);

    // --- developer buttons ---
    void Debug_ChangeStoryVersion(int version);
    void Debug_RefreshChangeStoryVersionBtns();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadUserData();
    void RunFirstFinishUnlocks(const std::string& stageID);
    // The stage ids of a zone's arrangement; empty when the zone has none.
    std::vector<std::string> ZoneStages(const std::string& zoneID) const;
    int NumberedCount(const std::string& zoneID) const;
    bool IsEndingUnlocked(const std::string& requirement) const;

    bool canSave_ = false;
};
