#pragma once
// The stage map's node templates on a canvas of the home scene, over the logged-in player's data,
// the sample title data and content, the book popups and the story list. Nodes are made as the
// map makes them: copies of the templates, filled by their Init.
#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/scenes/stagemap/StageMapNodes.h"
#include "game/stages/StagesManager.h"
#include "tests/game/catalogue/BookFixture.h"

class StageNodeFixture : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        auto& manager = stages();
        manager.questZones = {"zone_universalmaterial"};
        manager.endingStagesID = {"stage_story_main_030", "stage_story_main_031", "stage_story_main_032",
                                  "stage_story_main_033"};
        auto& scene = engine::SceneManager::GetActiveScene();
        auto& canvas = engine::CreateCanvas(scene, "StageMapCanvas", 5);
        auto& holder = engine::CreateUIObject(canvas, "Templates");
        game::BuildStageMapTemplates(holder, manager);
        column_ = &engine::CreateUIObject(canvas, "Column");
        engine::RectTransformOf(*column_)->SetAnchors({0, 0}, {1, 1});
        engine::RectTransformOf(*column_)->SetSizeDelta({0, 0});
        // Screens the nodes open, as plain objects.
        manager.storyMapContainer = &engine::CreateUIObject(canvas, "StoryMap");
        manager.unlockEndingPopupContainer = &engine::CreateUIObject(canvas, "UnlockEndingPopup");
        manager.claimStoryStageRewardPopupContainer = &engine::CreateUIObject(canvas, "ClaimStoryStageRewardPopup");
        manager.enterBattlePageContainer = &engine::CreateUIObject(canvas, "EnterBattlePage");
        for (auto* screen : {manager.storyMapContainer.get(), manager.unlockEndingPopupContainer.get(),
                             manager.claimStoryStageRewardPopupContainer.get(), manager.enterBattlePageContainer.get()})
            screen->SetActive(false);
    }

    static StagesManager& stages() { return *StagesManager::instance; }

    // A copy of the template in a band of the column (fractions of the screen's height, from the
    // bottom), shown; Init is the caller's.
    template <class T>
    T& Make(const engine::Ref<engine::GameObject>& templ, float bottom = 0.4f, float top = 0.6f) {
        auto& go = engine::Instantiate(*templ, column_);
        auto* rect = engine::RectTransformOf(go);
        rect->SetAnchors({0, bottom}, {1, top});
        rect->SetSizeDelta({0, 0});
        go.SetActive(true);
        return *go.GetComponent<T>();
    }
    // Pictures load from the content system over a few frames.
    void WaitForPictures() { RunFor(0.5); }
    bool TapOn(engine::GameObject& target) {
        if (!engine::InputSimulator::Tap(target)) return false;
        RunFrames(2);
        return true;
    }
    template <class T>
    bool TapOn(const engine::Ref<T>& target) {
        return TapOn(target->gameObject());
    }
    static std::string Screen() { return engine::ScreenView::Describe(); }
    static void Finish(std::initializer_list<const char*> ids) {
        for (const char* id : ids) stages().SetStageFinished(id, false);
    }

    engine::GameObject* column_ = nullptr;
};
