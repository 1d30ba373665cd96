// The stage-map screens of StagesManager: the zone list, the story map and the enter-battle page.
#include "game/home/UIMainScreen.h"
#include "game/stages/StagesManager.h"
#include "game/stages/UIMainStoryBattleStage.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "game/stages/UINextZone.h"
#include "game/stages/UIQuestStage.h"
#include "game/stages/UIRestartProgress.h"
#include "game/stages/UIStageZone.h"

bool StagesManager::IsAnyContainerActive() const {
    for (const auto& view : {enterBattlePageContainer, storyMapContainer, zoneListContainer})
        if (view && view->activeInHierarchy()) return true;
    for (const auto& container : containers)
        if (container && container->activeInHierarchy()) return true;
    return false;
}

void StagesManager::CloseAllContainers() {
    auto* home = UIMainScreen::instance;
    auto close = [home](const engine::Ref<engine::GameObject>& view) {
        if (!view || !view->activeSelf()) return;
        view->SetActive(false);
        if (home) home->PopBackBtnFunction();
    };
    close(enterBattlePageContainer);
    close(storyMapContainer);
    close(zoneListContainer);
    for (const auto& container : containers) close(container);
    ResetTopButton();
}

void StagesManager::ResetTopButton() {
    if (!IsAnyContainerActive() && UIMainScreen::instance)
        UIMainScreen::instance->EnableTopBarButtons(true, false, false, true, true, true, true, true);
}

void StagesManager::EnableStoryMap(bool state, const std::string&, int, bool) {
    if (storyMapContainer) storyMapContainer->SetActive(state);
    if (!state) return ResetTopButton();
    if (auto* home = UIMainScreen::instance) {
        home->EnableTopBarButtons(false, false, true, false, false, true, true, true);
        home->SetBackBtnFunction([this] { EnableStoryMap(false, {}, -1, false); });
    }
}

void StagesManager::OnClick_OpenStoryMap(const std::string& zoneID) { EnableStoryMap(true, zoneID, 0, false); }

void StagesManager::EnableStageZoneList(bool state, int) {
    if (zoneListContainer) zoneListContainer->SetActive(state);
    if (!state) return ResetTopButton();
    if (auto* home = UIMainScreen::instance) {
        home->EnableTopBarButtons(false, true, true, false, false, true, true, true);
        home->SetBackBtnFunction([this] { EnableStageZoneList(false, -1); });
    }
}

void StagesManager::OnClick_ZoneListTypeSelectBtn(int type) { EnableStageZoneList(true, type); }

void StagesManager::RefreshZoneList() {}

void StagesManager::RefreshStoryMapDisplay(bool) {}

void StagesManager::RefreshRatingMilestoneReward() {}

void StagesManager::FixLayout() {}

void StagesManager::EnableEnterBattlePageContainer(bool state, const std::string& stageID) {
    if (enterBattlePageContainer) enterBattlePageContainer->SetActive(state);
    if (!state) return ResetTopButton();
    enterBattleStageID = stageID;
}
