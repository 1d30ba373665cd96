#pragma once
// The home shell with its stage-map screens on the game's own title data (zones, stages,
// milestones) and the game's own node templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/layout/Screen.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/CacheBookShelf.h"
#include "game/home/UIMainScreen.h"
#include "game/scenes/main/HomeScreen.h"
#include "game/stages/StagesManager.h"
#include "game/stages/UIMainStoryBattleStage.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "game/stages/UIMainStoryStoryStageEnding.h"
#include "game/stages/UINextZone.h"
#include "game/stages/UIQuestStage.h"
#include "game/stages/UIRestartProgress.h"
#include "game/stages/UIStageZone.h"
#include "tests/support/game/ContentTitleData.h"
#include "tests/support/EngineFixture.h"

namespace stagemap_test {

class StageMapFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"QVExampleBookshelf", [](engine::Scene& scene) {
                   auto& managers = scene.CreateObject("Managers");
                   // The translations, so that texts read as the player sees them.
                   auto& language = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
                   language.dataCsv = engine::Resources::LoadText("TranslationTable").value_or("");
                   managers.AddComponent<SystemController>();
                   managers.AddComponent<PlayFabUserDataManager>();
                   managers.AddComponent<PlayFabTitleDataManager>();
                   managers.AddComponent<InternetManager>().noInternetPopupWindow = &managers.CreateChild("NoInternet");
                   game::BuildHomeShell(scene);
                   scene.CreateObject("CacheBookshelfController").AddComponent<CacheBookshelfController>();
               }}});
        RunFrames(1);
        ASSERT_TRUE(PlayFabTitleDataManager::instance->ProcessTitleData(testing_support::ContentTitleData()));
    }

    static StagesManager& stages() { return *StagesManager::instance; }
    static UIMainScreen& home() { return *UIMainScreen::instance; }
    static bool Shows(const engine::Ref<engine::GameObject>& view) { return view && view->activeInHierarchy(); }

    // Progress: the stages finished (and, for battles, their stars).
    static void Finish(const std::vector<std::string>& ids, int stars = 3) {
        for (const auto& id : ids) {
            stages().SetStageFinished(id, false);
            if (id.find("_battle") != std::string::npos) stages().SetBattleStageRating(id, stars, false);
        }
    }

    // The map's column as kinds in order: S story, E ending, B battle pair, L line (l: hidden
    // image), _ spacer (with its height), N next zone, R restart, Q quest row.
    static std::string Column() {
        std::string out;
        auto& column = stages().storyMapStagesParent->gameObject();
        for (int k = 0; k < column.childCount(); ++k) {
            auto& child = *column.GetChild(k);
            if (!child.activeSelf()) continue;  // discarded, destroyed at the frame's end
            if (!out.empty()) out += ' ';
            if (child.GetComponent<UIMainStoryStoryStageEnding>()) out += 'E';
            else if (child.GetComponent<UIMainStoryStoryStage>()) out += 'S';
            else if (child.GetComponent<UIMainStoryBattleStage>()) out += 'B';
            else if (child.GetComponent<UINextZone>()) out += 'N';
            else if (child.GetComponent<UIRestartProgress>()) out += 'R';
            else if (child.GetComponent<UIQuestStage>()) out += 'Q';
            else if (auto* image = child.GetComponent<engine::Image>()) out += image->enabled() ? 'L' : 'l';
            else out += "_" + std::to_string(static_cast<int>(child.GetComponent<engine::LayoutElement>()->preferredHeight()));
        }
        return out;
    }
    static std::vector<std::string> StoryNodeIds() {
        std::vector<std::string> ids;
        for (const auto& node : stages().mainStoryStoryStageList) ids.push_back(node->stageID());
        return ids;
    }
    static float MapScroll() { return stages().storyMapScrollRect->verticalNormalizedPosition(); }
    // How far the column is scrolled up (0: its top at the viewport's top).
    static float MapOffset() { return stages().storyMapStagesParent->anchoredPosition().y; }
};

}  // namespace stagemap_test
