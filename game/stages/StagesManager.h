#pragma once
// The stage map's owner. So far: its map downloads, queued on the home download queue into the
// start-up's stage-map job when it is created, and the container queries a restart refreshes by.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class StagesManager : public engine::Component {
public:
    static StagesManager* instance;
    // Addressable keys of the map's pictures (editor data).
    std::vector<std::string> downloadKeys;
    // The zone list, story map and enter-battle page (scene data; none yet).
    std::vector<engine::Ref<engine::GameObject>> containers;

    // The stage save (user data "StagesManager"). The least of it so far: finished, unlocked and
    // affection-reward-claimed stage ids; the unlock rules come with the stage map.
    struct StagesSave {
        std::vector<std::string> finishedStages;
        std::vector<std::string> unlockedStages;
        std::vector<std::string> affectionRewardClaimedStages;
    };
    StagesSave stagesSave;

    bool IsAnyContainerActive() const;
    // An empty id does nothing; saveToServer writes the stage save to the backend.
    void SetStageFinished(const std::string& stageID, bool saveToServer);
    // Unlocked and not finished.
    bool IsStageNew(const std::string& stageID) const;
    void SetStageAffectionRewardClaimed(const std::string& stageID, bool saveToServer);
    // Rebuilds the story map of the current zone; returnToTop scrolls back to the top.
    void RefreshStoryMapDisplay(bool returnToTop);

protected:
    void Awake() override;
    void OnDestroy() override;
};

