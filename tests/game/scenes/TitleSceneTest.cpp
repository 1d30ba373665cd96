// The title scene as the game starts it: managers, loading screen, music, connectivity, the
// version check and the language switch, driven through taps on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/startup/VersionManager.h"
#include "game/home/PopupError.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace titlescene_test {
namespace {

// Boots the title scene through the shared fixture, drives it with taps on object paths, and reads
// the outcome from the singletons, texts, preferences and logs. Whatever the start depends on,
// such as the app version, the reachability, the system language or a served minimum version, has
// to be in place before BootGame. Calling BootGame again inside a test plays the next launch:
// preferences survive it, and the tests then read `instance` afresh, since references taken
// earlier belong to the previous boot.
class TitleScene : public GameSceneFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        config.app.version = "1.4.0";
    }
    // Must run before BootGame. The directory comes first because an ofstream does not create
    // missing folders and would only fail silently, leaving no minimum to compare with. The
    // version goes into the JSON unescaped, so it must hold no quotes or backslashes.
    void ServeMinimum(const std::string& version) {
        std::filesystem::create_directories(dataPath() + "/cloud");
        std::ofstream(dataPath() + "/cloud/remote-config.json") << "{\"Min_Version_Android\": \"" << version << "\"}";
    }
    SceneController& loading() { return *SceneController::instance; }
    // Button clicks played so far (each logs the one-shot).
    int Clicks() { return logs().Count("PlayOneShot button_click"); }
};

// The minimum 1.5.0 lies above the app's 1.4.0, so the check must end with versionSupported false
// and the update popup on.
TEST_F(TitleScene, StartsWithTheHomeMusicAndTheLogoAndChecksTheVersionOnTheFirstActivation) {
    ServeMinimum("1.5.0");
    BootGame();
    // Nothing loads before Start.
    EXPECT_FALSE(loading().GetLoadingState());
    EXPECT_TRUE(AudioManager::instance->IsPlaying("vornbg"));
    EXPECT_TRUE(loading().companyGameLogoAnimator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_EQ(TextOf("TitleCanvas/Version"), "Version 1.4.0");
    EXPECT_FALSE(engine::Application::multiTouchEnabled());

    // The check finishes some time after the boot, and its log line marks that it ran; reading the
    // flag before that would show only its starting value.
    ASSERT_TRUE(RunUntil([this] { return logs().Contains("check build version"); }, 3));
    EXPECT_FALSE(VersionManager::instance->versionSupported);
    EXPECT_TRUE(VersionManager::instance->forceUpdatePopup->enabled());
}

TEST_F(TitleScene, OfflineStartShowsTheNoInternetPopupAndRetryRelaunchesOnceOnline) {
    config.app.reachability = engine::NetworkReachability::NotReachable;
    BootGame();
    auto& internet = *InternetManager::instance;
    EXPECT_TRUE(internet.isPopupShown());
    EXPECT_TRUE(internet.canvas_NoInternetPopup->enabled());
    EXPECT_EQ(TextOf("InternetManager/NoInternetPopup/Window/Popup/Panel/Title"), "No connection");

    Tap("InternetManager/NoInternetPopup/Window/Popup/Panel/RetryButton");
    RunFor(0.6);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(internet.isPopupShown());
    EXPECT_FALSE(engine::Application::relaunchRequested());
    // Start offline only brings the popup back: no job opens.
    internet.ButtonRetry();
    RunFor(0.6);
    MainGameFlow::instance->ButtonPressToStart();  // the popup covers the button
    RunFrames(3);
    EXPECT_TRUE(internet.isPopupShown());
    EXPECT_FALSE(loading().GetLoadingState());
    // A long stretch of virtual time lets a loading timeout run out, had one been started; without
    // an open job the error popup must stay away.
    RunFor(100);
    EXPECT_FALSE(PopupError::instance->isPopupShown());

    SetReachable(true);
    Tap("InternetManager/NoInternetPopup/Window/Popup/Panel/RetryButton");
    RunFor(0.6);
    EXPECT_TRUE(engine::Application::relaunchRequested());

    // The host starts the game afresh: online now, nothing blocks.
    config.app.reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // A relaunch request is only a flag for the host to act on, so the test boots again itself and
    // expects the new run to start with the flag down.
    BootGame();
    EXPECT_FALSE(InternetManager::instance->isPopupShown());
    EXPECT_FALSE(engine::Application::relaunchRequested());
}

// The job with the recorded size is already at 1 while the one without a size is at 0.5, so the
// wording follows the size and not whichever job is still moving.
TEST_F(TitleScene, StatusLineSaysDownloadingWhileTheShowingHasRecordedASize) {
    BootGame();
    const int download = loading().StartNewLoadingJob();
    const int other = loading().StartNewLoadingJob();
    loading().SetTotalDownloadSize(download, 12.f);
    loading().UpdateJobProgress(download, 1.f);
    loading().UpdateJobProgress(other, 0.5f);
    RunFrames(1);
    // Read after a frame and used for both checks, so the test holds however the jobs are
    // weighted. P1 prints a fraction as a percentage with one decimal: 0.75 gives 75.0 percent.
    const float shown = loading().currentTotalProgress;
    EXPECT_EQ(TextOf("SceneController/LoadingScreen/Status"), engine::Format("Downloading... {0:P1}", shown));
    EXPECT_FLOAT_EQ(loading().progressBar->value(), shown);
}

TEST_F(TitleScene, GeneralErrorRestartButtonRelaunches) {
    BootGame();
    PopupError::instance->EnableGeneralErrorPopup(true);
    RunFrames(1);
    Tap("PopupError/Canvas/GeneralErrorPopup/Window/Panel/RestartButton");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(engine::Application::relaunchRequested());
}

TEST_F(TitleScene, LanguagePanelSwitchesEveryDisplay) {
    BootGame();
    auto& language = *MultiLanguageManager::instance;
    EXPECT_FALSE(language.langSettingCanvas->activeSelf());
    Tap("TitleCanvas/StartButton");
    ASSERT_TRUE(language.langSettingCanvas->activeSelf());  // first run: Start offers the panel
    std::vector<LanguageDisplay*> displays;
    // Raw pointers into the current scene: they are good until the second BootGame below and must
    // not be used after it.
    for (auto& ref : language.displayObjectList) displays.push_back(ref.get());
    ASSERT_GE(displays.size(), 8u);

    const int clicksBefore = Clicks();  // the Start press clicks too
    Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_3");
    EXPECT_EQ(Clicks() - clicksBefore, 2);  // the choice, then the panel closing
    EXPECT_EQ(language.ReadLangIndex(), 3);
    EXPECT_FALSE(language.langSettingCanvas->activeSelf());
    // This key only records that a choice was made: it is 1 although the chosen index is 3.
    EXPECT_EQ(engine::Prefs::GetInt("SelectedLanguage"), 1);
    EXPECT_EQ(TextOf("InternetManager/NoInternetPopup/Window/Popup/Panel/Title"), "Pas de connexion");
    EXPECT_EQ(TextOf("TitleCanvas/StartButton/StartText"), "Touchez pour commencer");
    for (auto* display : displays) {
        SCOPED_TRACE(display->queryKey);
        // The expected text is looked up with the index 3 spelled out, so a display that missed
        // the switch can't agree with it through a stale current language.
        EXPECT_EQ(display->displayText->text, language.ReadContentInLanguage(display->queryKey, 3));
    }

    // Right to left: the panel's marks follow, and the texts read right to left.
    language.EnableLanguageSelectionPanel(true);
    // Index 14 is the sole entry of RTLLangIndex, so choosing it has to turn on isRightToLeftText
    // as well.
    Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_14");
    EXPECT_TRUE(Find("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_14/Selected").activeSelf());
    EXPECT_FALSE(Find("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_3/Selected").activeSelf());
    EXPECT_TRUE(Find("TitleCanvas/StartButton/StartText").GetComponent<engine::Text>()->isRightToLeftText);
    EXPECT_EQ(TextOf("TitleCanvas/StartButton/StartText"), "انقر للبدء");

    BootGame();  // the choice is kept, the panel is not offered again
    EXPECT_EQ(MultiLanguageManager::instance->ReadLangIndex(), 14);
    Tap("TitleCanvas/StartButton");
    EXPECT_FALSE(MultiLanguageManager::instance->langSettingCanvas->activeSelf());
    EXPECT_TRUE(loading().GetLoadingState());
}

// German maps to index 4 on the first boot. Closing without a choice must leave that index and
// still set SelectedLanguage to 1, or Start would offer the panel again on the next launch. It
// plays one click, where choosing a language plays two.
TEST_F(TitleScene, ClosingTheLanguagePanelKeepsTheLanguageAndCountsAsChosen) {
    config.app.systemLanguage = "German";
    BootGame();
    auto& language = *MultiLanguageManager::instance;
    Tap("TitleCanvas/StartButton");
    ASSERT_TRUE(language.langSettingCanvas->activeSelf());
    EXPECT_EQ(TextOf("MultiLanguageManager/LangSettingCanvas/Window/Panel/CloseButton/Text"), "Schließen");
    const int clicksBefore = Clicks();
    Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/CloseButton");
    EXPECT_EQ(Clicks() - clicksBefore, 1);
    EXPECT_FALSE(language.langSettingCanvas->activeSelf());
    EXPECT_EQ(language.ReadLangIndex(), 4);
    EXPECT_EQ(engine::Prefs::GetInt("SelectedLanguage"), 1);

    BootGame();
    Tap("TitleCanvas/StartButton");
    EXPECT_FALSE(MultiLanguageManager::instance->langSettingCanvas->activeSelf());
}

TEST_F(TitleScene, ShippedContentCoversEveryOfferedLanguage) {
    BootGame();
    auto& language = *MultiLanguageManager::instance;
    EXPECT_EQ(language.numOfLanguages, 15);
    EXPECT_EQ(language.RTLLangIndex, std::vector<int>{14});
    std::vector<std::string> keys{"Login_LoadingScreen_Loading", "Login_LoadingScreen_Downloading"};
    // The displays supply their own keys, so a new display is covered without a change here; the
    // two loading texts are added by hand.
    for (auto& ref : language.displayObjectList) keys.push_back(ref->queryKey);
    for (int index : {0, 1, 2, 3, 4, 14}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(language.ReadContentInLanguage("Login_DebugCurrentLang", index).empty());
        for (const auto& key : keys) EXPECT_FALSE(language.ReadContentInLanguage(key, index).empty()) << key;
        // The progress is formatted into {0}; a translation without it would show no figure.
        EXPECT_TRUE(engine::Contains(language.ReadContentInLanguage("Login_LoadingScreen_Downloading", index), "{0}"));
    }
    ASSERT_EQ(loading().tipTextContent.size(), 15u);
    for (const auto& list : loading().tipTextContent) {
        EXPECT_FALSE(list.tipsText.empty());
        for (const auto& tip : list.tipsText) EXPECT_FALSE(tip.empty());
    }
    for (const char* name : {"button_click", "adorable", "bg3", "cardlevelup", "cardrankup", "drawCard", "flipCard",
                             "throwCard", "xpbar", "vornbg"})
        EXPECT_GT(AudioManager::instance->GetDuration(name), 0.f) << name;
    EXPECT_FALSE(logs().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace titlescene_test
