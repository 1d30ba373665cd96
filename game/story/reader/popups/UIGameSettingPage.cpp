/*
 * Drives the settings page, where each switch is a pair of buttons and only the one that would
 * change the state is visible. A press hands the new state to AudioManager, swaps the pair and
 * saves the state as 1 or 0. Opening the page holds AutoPlayDialog and CloseSettingPage releases
 * it, so the two calls belong together. The way home saves the record, logs the exit and loads the
 * main screen.
 */
#include "game/story/reader/popups/UIGameSettingPage.h"

#include "engine/core/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/FirebaseManager.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/popups/ChapterEndRoad.h"

namespace Tavrek::Story::UI {

namespace road = ChapterEndRoad;

void UIGameSettingPage::Start() {
    if (enableMusicBtn) enableMusicBtn->onClick.Add([this] { ButtonToggleMusic(true); }, this);
    if (disableMusicBtn) disableMusicBtn->onClick.Add([this] { ButtonToggleMusic(false); }, this);
    if (enableSoundBtn) enableSoundBtn->onClick.Add([this] { ButtonToggleSFX(true); }, this);
    if (disableSoundBtn) disableSoundBtn->onClick.Add([this] { ButtonToggleSFX(false); }, this);
    if (okBtn) okBtn->onClick.Add([this] { OnClick_OkBtn(); }, this);
    if (backToHomeBtn) {
        backToHomeBtn->onClick.Add([this] { OnClick_BackToHome(); }, this);
        // A missing key reads as 0 and leaves the button unusable. The value is read once here, so
        // a chapter finished later does not enable the button until Start runs on a new page.
        backToHomeBtn->interactable = engine::Prefs::GetInt("Offline1_MaximumFinishedChapter", 0) > 0;
    }
    ShowSwitches();
}

// With music on, only the disable button shows, and the reverse with music off. The flags are
// static, so this works without an AudioManager instance.
void UIGameSettingPage::ShowSwitches() {
    if (enableMusicBtn) enableMusicBtn->gameObject().SetActive(!AudioManager::isBGMOn);
    if (disableMusicBtn) disableMusicBtn->gameObject().SetActive(AudioManager::isBGMOn);
    if (enableSoundBtn) enableSoundBtn->gameObject().SetActive(!AudioManager::isSFXOn);
    if (disableSoundBtn) disableSoundBtn->gameObject().SetActive(AudioManager::isSFXOn);
}

void UIGameSettingPage::ButtonToggleMusic(bool isEnableBGM) {
    AudioManager::PlayClick();
    // Without an instance the static flag is set directly, so the flag, the buttons and the saved
    // value still agree.
    if (AudioManager::instance) AudioManager::instance->ToggleBGM(isEnableBGM);
    else AudioManager::isBGMOn = isEnableBGM;
    if (enableMusicBtn) enableMusicBtn->gameObject().SetActive(!isEnableBGM);
    if (disableMusicBtn) disableMusicBtn->gameObject().SetActive(isEnableBGM);
    engine::Prefs::SetInt(staticMusicState, isEnableBGM ? 1 : 0);
}

void UIGameSettingPage::ButtonToggleSFX(bool isEnableSFX) {
    // The click is requested before the switch, while the old sound state still holds.
    AudioManager::PlayClick();
    if (AudioManager::instance) AudioManager::instance->ToggleSFX(isEnableSFX);
    else AudioManager::isSFXOn = isEnableSFX;
    if (enableSoundBtn) enableSoundBtn->gameObject().SetActive(!isEnableSFX);
    if (disableSoundBtn) disableSoundBtn->gameObject().SetActive(isEnableSFX);
    engine::Prefs::SetInt(staticSoundState, isEnableSFX ? 1 : 0);
}

void UIGameSettingPage::OnClick_SettingButton() {
    AudioManager::PlayClick();
    gameObject().SetActive(true);
    // Auto-play is held here so that the story does not run on behind the page.
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->SetCheckCanMoveOn(false);
}

void UIGameSettingPage::OnClick_OkBtn() {
    AudioManager::PlayClick();
    CloseSettingPage();
}

// Any new way of closing the page should go through here; hiding the object alone would leave
// auto-play held.
void UIGameSettingPage::CloseSettingPage() {
    gameObject().SetActive(false);
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->SetCheckCanMoveOn(true);
}

// Leaves without CloseSettingPage, so auto-play stays held while the main screen loads.
void UIGameSettingPage::OnClick_BackToHome() {
    AudioManager::PlayClick();
    auto* system = SystemController::instance;
    // Saved before anything else on the way out, and only while a StoryHandler exists.
    if (system && StoryHandler::Exists()) system->SaveRecord();
    const std::string book = road::Book();
    // "Offline1" reports its stage id; another book joins its id and chapter, so "BookX" at
    // chapter 3 gives "BookX_3". Without a controller the name comes out as "_0".
    const std::string level = book == "Offline1" && system ? system->storyStageID
                                                           : book + "_" + std::to_string(road::ChapterNumber());
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("level_end", {{"level_name", level}, {"success", "Exit"}});
    if (system) {
        // Both flags sit on the controller and are cleared before the load, so values set earlier
        // do not reach the main screen.
        system->ShowBackHomeBookDetails = false;
        system->ShowBackHomeStagePageStoryMap = false;
    }
    if (SceneController::instance) SceneController::instance->LoadScene(game::MainScreenIndex, -1);
}

}  // namespace Tavrek::Story::UI
