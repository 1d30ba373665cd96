// The layout pass of the stage-map screens: the nodes size themselves from their width once the
// layout system has placed them (a frame later), the map then scrolls its target to the middle,
// and the pass runs again whenever the screen size changes.
#include <algorithm>

#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/Screen.h"
#include "game/stages/StagesManager.h"
#include "game/stages/UIMainStoryBattleStage.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "game/stages/UINextZone.h"
#include "game/stages/UIQuestStage.h"
#include "game/stages/UIRestartProgress.h"
#include "game/stages/UIStageZone.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& view) { return view && view->activeInHierarchy(); }

}  // namespace

void StagesManager::Update() {
    if (engine::Screen::SizeChangedSince(lastScreenWidth, lastScreenHeight)) FixLayout();
}

void StagesManager::FixLayout() {
    std::vector<engine::RoutineHandle> pass;
    if (Shown(zoneListContainer)) {
        if (zoneListWholeContentTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*zoneListWholeContentTransform);
        pass.push_back(StartRoutine(FixZoneListSize()));
    }
    for (auto& routine : FixClaimPopupIconSlots()) pass.push_back(std::move(routine));
    if (!Shown(storyMapContainer)) return;
    if (storyMapWholeContentTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*storyMapWholeContentTransform);
    pass.push_back(StartRoutine(FixStoryMapSize()));
    if (storyMapScrollToNewUnlockedPosition) {
        storyMapScrollToNewUnlockedPosition = false;
        StartRoutine(ScrollToTarget(std::move(pass)));
    }
}

// The lists are read when the routine resumes, so a rebuild in between is sized as well.
engine::Routine StagesManager::FixZoneListSize() {
    co_await engine::WaitForEndOfFrame{};
    for (const auto& card : zoneList)
        if (card) card->FixSize();
}

engine::Routine StagesManager::FixStoryMapSize() {
    co_await engine::WaitForEndOfFrame{};
    for (const auto& row : questStageList)
        if (row) row->FixSize();
    for (const auto& node : mainStoryStoryStageList)
        if (node) node->FixSize();
    for (const auto& pair : mainStoryBattleStageList)
        if (pair) pair->FixSize();
    if (currentNextZone) currentNextZone->FixSize();
    if (currentRestartProgress) currentRestartProgress->FixSize();
    co_await engine::WaitForEndOfFrame{};
}

// Puts the target in the middle of the view where the content allows.
engine::Routine StagesManager::ScrollToTarget(std::vector<engine::RoutineHandle> pass) {
    for (const auto& routine : pass)
        if (routine) co_await routine;
    if (storyMapWholeContentTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*storyMapWholeContentTransform);
    if (!scrollTargetStageRT || !storyMapScrollRect || !storyMapStagesParent) co_return;
    auto* viewport = storyMapScrollRect->viewRect();
    const float y = scrollTargetStageRT->anchoredPosition().y;
    const float h = viewport ? viewport->rect().height : 0.f;
    // The content moves by (1 - position) times what it has beyond the view, so that is what the
    // offset is measured against; a column shorter than the view does not move.
    const float range = storyMapStagesParent->rect().height - h;
    if (range <= 0) co_return;
    const float c = std::clamp(-0.5f * h - y, 0.f, range);
    storyMapScrollRect->SetVerticalNormalizedPosition(1 - c / range);
}
