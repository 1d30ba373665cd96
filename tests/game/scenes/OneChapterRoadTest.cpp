// The one-chapter road in the game's own scenes: a later launch, the built-in book's tile on the
// main screen, the details of its chapter 2 (as the story map's node opens them), Play paying the energy once, the chapter read to
// its end, the chapter-end popup and the rate-us prompt back home, with the stage finished in
// the stage save and the settings backup uploaded five seconds after the last write.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Prefs.h"
#include "engine/core/scene/Transform.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIBookDetails.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/UIPopupRateUs.h"
#include "game/stages/StagesManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/local/LocalBackend.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace onechapter_test {
namespace {

using engine::Prefs;
using Tavrek::Story::UI::GameAndEndHandler;
using Tavrek::Story::UI::UICharDialogWindow;
using Tavrek::Story::UI::UINarratorDialogWindow;

class OneChapterRoad : public GameSceneFixture {
protected:
    static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    static bool Loading() { return SceneController::instance->GetLoadingState(); }
    static bool TapObject(engine::GameObject& go) { return engine::InputSimulator::Tap(go); }
    static int Energy() { return PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_energy"); }
    // The first launch runs into chapter 1; the next one starts after chapter 1 was finished, on the main screen.
    void LaunchAfterChapterOne() {
        BootGame();
        PressStart();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::StorySceneIndex && !Loading(); }, 30));
        Prefs::SetInt("FinishChapter1Once", 1);
        Prefs::SetInt("Offline1_ChapterIndex", 2);
        Prefs::SetInt("Offline1_MaximumFinishedChapter", 1);
        // The stage save agrees: chapter 1 and the battle after it are done, so chapter 2 leads on to 3.
        ASSERT_NE(StagesManager::instance, nullptr);
        StagesManager::instance->SetStageFinished("stage_story_main_001", false);
        StagesManager::instance->SetStageFinished("stage_battle_main_normal_001", true);
        RunFrames(5);
        BootGame();
        PressStart();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::MainScreenIndex && !Loading(); }, 30));
    }
    // The home popups of a later launch come one at a time over the page; each is closed.
    void CloseHomePopups() {
        for (const char* popup : {"InHouseAdPopup", "DailyRewardPopup"}) {
            const std::string path = std::string("CacheBookShelf/HomePopups/") + popup;
            if (RunUntil([&path] { return Find(path).activeSelf(); }, 2)) Tap(path + "/Window/Panel/CloseButton");
        }
    }
    static std::string BackendUserData(const std::string& key) {
        auto& backend = platform::backend::BackendClient::Instance();
        auto data = backend.local()->GetUserData(backend.playFabId(), {}).Data;
        auto it = data.find(key);
        return it == data.end() ? std::string() : it->second.Value;
    }
};

TEST_F(OneChapterRoad, FromTheBookTileThroughChapterTwoAndItsEndBackHome) {
    ASSERT_NO_FATAL_FAILURE(LaunchAfterChapterOne());
    const int energy = Energy();
    ASSERT_GT(energy, 0);
    ASSERT_NO_FATAL_FAILURE(CloseHomePopups());
    Tap("CacheBookShelf/HomeCanvas/Pages/HomePage/OfflineBookshelf/Offline1");
    ASSERT_TRUE(RunUntil([] { return engine::Popups::IsVisible("UIPopupStoryStageBookDetails"); }, 5));
    auto& page = *engine::Popups::Find("UIPopupStoryStageBookDetails")->GetComponent<UIBookDetails>();
    EXPECT_EQ(std::string(page.m_chapterTitleText->text), "Chapter 2");
    EXPECT_EQ(std::string(page.m_bookTitleText->text), "The Oath");
    EXPECT_EQ(std::string(page.playText->text), "Start Chapter");
    EXPECT_EQ(std::string(page.playTicketAmountText->text), "5");

    ASSERT_TRUE(TapObject(page.playButton->gameObject()));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::StorySceneIndex && !Loading(); }, 30));
    EXPECT_EQ(Energy(), energy - 5);

    // Read the chapter: every shown line is tapped on; the scene's handlers finish every other row.
    auto ended = [] {
        auto* end = GameAndEndHandler::instance;
        return end && end->uIPopupEndChapter && end->uIPopupEndChapter->gameObject().activeSelf();
    };
    auto& story = *Tavrek::Story::StoryHandler::Instance();
    auto tapWindow = [](auto* window) {
        auto* button = window ? window->nextPlotBtn.get() : nullptr;
        if (button && button->gameObject().activeInHierarchy() && button->interactable) TapObject(button->gameObject());
    };
    for (int frame = 0; frame < 3000 && !ended(); ++frame) {
        tapWindow(UINarratorDialogWindow::Instance());
        tapWindow(UICharDialogWindow::Instance());
        RunFrames(1);
    }
    ASSERT_TRUE(ended()) << "row " << story.plotIndex();
    RunFrames(2);
    auto& end = *GameAndEndHandler::instance->uIPopupEndChapter;
    EXPECT_EQ(std::string(end.titleText->text), "Chapter Completed");
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 3);
    EXPECT_FALSE(Prefs::HasKey("Offline1_Watching_Chapter2"));

    // Continue: chapter 2 asks for a rating once; its close goes home.
    end.OnClick_ContinueButton();
    RunFrames(3);
    // Unless the first chapter already asked, the rating prompt comes first.
    if (engine::Popups::IsVisible("UIPopupRateUs")) {
        engine::Popups::Find("UIPopupRateUs")->GetComponent<UIPopupRateUs>()->OnClick_Close();
    }
    EXPECT_EQ(Prefs::GetInt("FirstShowRateUs"), 1);
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::MainScreenIndex && !Loading(); }, 30));

    EXPECT_EQ(Energy(), energy - 5) << "the energy is spent once";
    const auto& finished = StagesManager::instance->stagesSave.finishedStages;
    EXPECT_NE(std::find(finished.begin(), finished.end(), "stage_story_main_002"), finished.end());
    EXPECT_NE(BackendUserData("StagesManager").find("stage_story_main_002"), std::string::npos);
    RunFor(6);
    EXPECT_NE(BackendUserData("PlayerPrefsBackup").find("FirstShowRateUs"), std::string::npos);
}

TEST_F(OneChapterRoad, WithTooLittleEnergyStartAndRestartOpenTheNotEnoughPopupAndSpendNothing) {
    ASSERT_NO_FATAL_FAILURE(LaunchAfterChapterOne());
    auto spend = PlayFabUserDataManager::instance->ModifyRewardItem("currency_energy", 2 - Energy(), false, "Debug");
    ASSERT_TRUE(RunUntil([&] { return spend.IsCompleted(); }, 5));
    ASSERT_EQ(Energy(), 2);
    ASSERT_NO_FATAL_FAILURE(CloseHomePopups());

    // A chapter not yet read offers Start; once its stage is finished, Restart.
    for (const std::string label : {"Start Chapter", "Restart Chapter"}) {
        SCOPED_TRACE(label);
        if (label == "Restart Chapter") StagesManager::instance->SetStageFinished("stage_story_main_002", false);
        Tap("CacheBookShelf/HomeCanvas/Pages/HomePage/OfflineBookshelf/Offline1");
        ASSERT_TRUE(RunUntil([] { return engine::Popups::IsVisible("UIPopupStoryStageBookDetails"); }, 5));
        const std::string view = engine::ScreenView::Describe();
        EXPECT_NE(view.find(label + " 5 Energy"), std::string::npos) << "the price reads as energy\n" << view;
        auto& page = *engine::Popups::Find("UIPopupStoryStageBookDetails")->GetComponent<UIBookDetails>();
        ASSERT_TRUE(TapObject(page.playButton->gameObject()));
        RunFrames(3);
        ASSERT_NE(IAPPackPopup::instance, nullptr) << "the main screen builds the popup";
        EXPECT_TRUE(IAPPackPopup::instance->isShown);
        EXPECT_TRUE(IAPPackPopup::instance->shortMessages[1]->activeInHierarchy()) << "short of energy";
        EXPECT_EQ(Energy(), 2);
        EXPECT_EQ(ActiveScene(), game::MainScreenIndex);
        EXPECT_TRUE(RunUntil([&page] { return page.GetComponent<engine::UIPopup>()->IsHidden(); }, 2))
            << "the details make way";
        ASSERT_TRUE(TapObject(IAPPackPopup::instance->closeButton->gameObject())) << "on top, and it closes";
        RunFrames(2);
        EXPECT_FALSE(IAPPackPopup::instance->isShown);
    }
}

}  // namespace
}  // namespace onechapter_test
