/*
 * Sends named app events to the social platform's SDK. The public event methods build a name and
 * pass it to Queue, which starts a routine on the kept instance; the routine waits for the SDK,
 * normalises the name and logs it. Starting the SDK is separate: Awake and each resume go through
 * InitOrActivate, and waiting events go out once that has worked.
 */
#include "game/services/FacebookAnalyticsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "platform/social/Facebook.h"

FacebookAnalyticsManager* FacebookAnalyticsManager::instance = nullptr;

namespace {

// Replaces from left to right and does not look at inserted text again. from must not be empty, or
// the position would never advance and the loop would not end.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    for (size_t at = 0;;) {
        const size_t found = text.find(from, at);
        if (found == std::string::npos) return out + text.substr(at);
        out += text.substr(at, found - at) + to;
        at = found + from.size();
    }
}

// Character "Leo", category "Hair" and index 3 give "BuyOutfit_Leo_Hair3"; there is no separator
// before the index.
std::string OutfitEvent(const std::string& character, const std::string& category, int index) {
    return engine::Format("BuyOutfit_{0}_{1}{2}", character, category, index);
}

}  // namespace

void FacebookAnalyticsManager::Awake() {
    // A later copy stops here, so it does not start the SDK from Awake.
    if (!ClaimPersistentInstance(instance, *this)) return;
    InitOrActivate();
}

void FacebookAnalyticsManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void FacebookAnalyticsManager::OnApplicationPause(bool paused) {
    if (!paused) InitOrActivate();
}

void FacebookAnalyticsManager::InitOrActivate() {
    auto& facebook = platform::social::Facebook::Instance();
    // The first call has to initialise, and activation then waits for the callback. The callback
    // fetches the SDK again instead of capturing this, so it does not depend on the manager still
    // existing.
    if (facebook.IsInitialized()) facebook.ActivateApp();
    else facebook.Init([] { platform::social::Facebook::Instance().ActivateApp(); });
}

std::string FacebookAnalyticsManager::NormalizeEventName(const std::string& name) {
    // The order matters: turning dots into spaces can create double spaces, which the last step
    // then closes. "Mr. Lee's Day" becomes "Mr. Lees Day", then "Mr  Lees Day", then "Mr Lees
    // Day". It is a single pass, so four spaces become two.
    return ReplaceAll(ReplaceAll(ReplaceAll(name, "'", ""), ".", " "), "  ", " ");
}

void FacebookAnalyticsManager::Queue(const std::string& name, float count) {
    if (!instance) {
        engine::Debug::LogWarning("Facebook app event " + name + " dropped: no Facebook manager");
        return;
    }
    engine::Debug::Log(engine::Format("Facebook app event {0} queued with value {1}", name, count));
    // The routine runs on the kept instance, which is why an event needs a manager at all.
    instance->StartRoutine(instance->IEQueueAppEvent(name, count));
}

// The name is taken by value because the routine runs on after the caller's string may have gone.
// Even with the SDK ready, the event waits for the next frame.
engine::Routine FacebookAnalyticsManager::IEQueueAppEvent(std::string _eventName, float _eventCount) {
    co_await engine::WaitUntil([] { return platform::social::Facebook::Instance().IsInitialized(); });
    co_await engine::NextFrame{};
    const std::string name = NormalizeEventName(_eventName);
    platform::social::Facebook::Instance().LogAppEvent(name, _eventCount);
    engine::Debug::Log("Facebook app event " + name + " logged");
}

void FacebookAnalyticsManager::GameLogoLogin() { Queue("GameLogo_Page"); }
void FacebookAnalyticsManager::GameStartClick() { Queue("GameStart_Click"); }
void FacebookAnalyticsManager::RateUs() { Queue("RateUs"); }

void FacebookAnalyticsManager::EngagedUser() {
    // Only the presence of the key counts; its value is not read.
    if (engine::Prefs::HasKey("FBEngagedUser")) return;
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt("FBEngagedUser", 1);
    else engine::Prefs::SetInt("FBEngagedUser", 1);
    Queue("Engaged_User");
}

void FacebookAnalyticsManager::BuyOutfit(const std::string& character, const std::string& category, int index) {
    Queue(OutfitEvent(character, category, index));
}

void FacebookAnalyticsManager::UnlockOutfit(const std::string& character, const std::string& category, int index) {
    Queue(OutfitEvent(character, category, index));
}

void FacebookAnalyticsManager::BuyCG(const std::string& name) { Queue("BuyCG_" + name); }

void FacebookAnalyticsManager::StartBookChapter(const std::string& bookName, int bookChapter) {
    // The name is built raw and cleaned just before sending: book "Mr. X" and chapter 2 go out as
    // "Mr X Chapter 2 Start".
    Queue(bookName + " Chapter " + std::to_string(bookChapter) + " Start");
}

void FacebookAnalyticsManager::CompleteBookChapter(const std::string& bookName, int bookChapter) {
    Queue(bookName + " Chapter " + std::to_string(bookChapter) + " Complete");
}

void FacebookAnalyticsManager::AD_Ticket() { Queue("AD_Ticket"); }
void FacebookAnalyticsManager::AD_Diamond() { Queue("AD_Diamond"); }
void FacebookAnalyticsManager::AD_DailyReward() { Queue("AD_DailyReward"); }
void FacebookAnalyticsManager::AD_Star() { Queue("AD_Star"); }
void FacebookAnalyticsManager::AD_AIChatGift() { Queue("AD_AIChatGift"); }
