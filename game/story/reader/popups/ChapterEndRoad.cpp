/*
 * Decides what comes between a finished chapter and the main screen, keeping no state of its own:
 * book and chapter come from SystemController, progress from the saved preferences.
 * InterstitialOrHome loads the main screen itself only when no ad is shown. OpenRateUs puts the
 * prompt in place of that load and falls back to it when the popup cannot be had.
 */
#include "game/story/reader/popups/ChapterEndRoad.h"

#include "engine/core/Prefs.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/UIMainScreen.h"
#include "game/home/UIPopupRateUs.h"
#include "game/services/AdMobManager.h"
#include "game/services/PlayFabAnalyticsManager.h"

namespace Tavrek::Story::UI::ChapterEndRoad {

constexpr int kInterstitialPlacement = 1;

// Without a controller the book is empty and the chapter 0, a pair that InterstitialAllowed lets
// through.
std::string Book() { return SystemController::instance ? SystemController::instance->bookID : std::string(); }

int ChapterNumber() { return SystemController::instance ? SystemController::instance->chapterID : 0; }

bool InterstitialAllowed(const std::string& book, int chapter) {
    // With 2 chapters finished, chapter 2 of "Offline1" gets no ad; once 3 are finished, a replay
    // of chapter 2 may show one. Chapter 3 is not held back in either case.
    return !(book == "Offline1" && engine::Prefs::GetInt("Offline1_MaximumFinishedChapter", 0) < 3 &&
             (chapter == 1 || chapter == 2));
}

bool TryInterstitial() {
    if (!InterstitialAllowed(Book(), ChapterNumber())) return false;
    // Reported before the ad is requested, so the event counts attempts, including those that show
    // nothing.
    if (PlayFabAnalyticsManager::instance) PlayFabAnalyticsManager::instance->WatchAD("Interstitial", "null");
    return AdMobManager::instance && AdMobManager::instance->PlayInterstitialAD(kInterstitialPlacement);
}

void InterstitialOrHome() {
    if (!TryInterstitial()) LoadMainScreen();
}

void LoadMainScreen() {
    if (SystemController::instance) SystemController::instance->SaveGameRecordAndLoadScene();
}

void MarkFirstTimeToHome() {
    // The key must exist as well as read 0, so a key that was not written does not count as a
    // first finish.
    if (engine::Prefs::HasKey("FinishChapter1Once") && engine::Prefs::GetInt("FinishChapter1Once") == 0)
        UIMainScreen::firstTimeToHome = true;
}

void OpenRateUs() {
    if (auto* popup = engine::Popups::GetNewInstance("UIPopupRateUs")) {
        if (auto* rateUs = popup->GetComponent<UIPopupRateUs>()) rateUs->insideStory = true;
        popup->Show();
    } else {
        // Without the prompt the road still ends at home.
        LoadMainScreen();
    }
    // Written even when the popup could not be opened. UIPopupEndChapter looks only at whether the
    // key exists, so the prompt is not tried again from there.
    SetBackedUpInt("FirstShowRateUs", 1);
}

void SetBackedUpInt(const std::string& key, int value) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt(key, value);
    else engine::Prefs::SetInt(key, value);
}

}  // namespace Tavrek::Story::UI::ChapterEndRoad
