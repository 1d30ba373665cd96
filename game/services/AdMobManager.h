#pragma once
// Ads and their consent. At start-up the consent step runs into the start-up's ad consent job;
// the ads service starts only once the consent service allows ad requests. Then one rewarded ad,
// two interstitial placements and one app-open ad are kept loaded, each with an expiry and a
// timed reload. A rewarded ad's reward reaches the receiver of its callback number
// (AdRewardReceivers) at the end of the frame in which the network reported it. No ad is loaded
// while the consent service does not allow ad requests, whoever asks.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "platform/ads/MobileAds.h"

class AdMobManager : public engine::Component {
public:
    static AdMobManager* instance;
    static constexpr int kInterstitialPlacements = 2;
    // Seconds during which a new rewarded-ad attempt is refused after a failed one.
    static inline float loadAdFailedCoolDown = 4;
    // Google's vendor number in the consent framework's vendor strings.
    static constexpr int kGoogleVendor = 755;

    // Settings of the deployment.
    std::string rewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";
    std::array<std::string, kInterstitialPlacements> interstitialAdUnitId = {"ca-app-pub-3940256099942544/1033173712",
                                                                             "ca-app-pub-3940256099942544/8691691433"};
    std::string appOpenAdUnitId = "ca-app-pub-3940256099942544/9257395921";
    int rewardedAdExpireHours = 1;
    int interstitialAdExpireHours = 1;
    int appOpenAdExpireHours = 4;

    // Shown while an ad is on screen; hidden when the manager is created.
    engine::Ref<engine::GameObject> backgroundCoverUp;
    // Opens the ad-not-loaded popup (creating it the first time), with the consent flag.
    std::function<void(bool consentIssue)> adLoadFailedPopup;

    bool mobileAdsStartedInit = false;
    int callBackID = 0;
    int consentJobID = 0;
    bool isGameQuitting = false;
    bool dontShowAppOpenAd = false;
    float lastLoadRewardedAdFailedTime = -loadAdFailedCoolDown;

    std::shared_ptr<platform::ads::FullScreenAd> rewardedAd;
    std::array<std::shared_ptr<platform::ads::FullScreenAd>, kInterstitialPlacements> interstitialAd;
    std::shared_ptr<platform::ads::FullScreenAd> appOpenAd;
    bool isRewardedAdLoading = false;
    std::array<bool, kInterstitialPlacements> isInterstitialAdLoading = {};
    bool isAppOpenAdLoading = false;
    bool rewardedAdIsShowing = false;
    std::array<bool, kInterstitialPlacements> interstitialAdIsShowing = {};
    bool appOpenAdIsShowing = false;
    engine::DateTime rewardedAdExpireTime{};
    std::array<engine::DateTime, kInterstitialPlacements> interstitialAdExpireTime{};
    engine::DateTime appOpenAdExpireTime{};

    // Raised when a rewarded ad's full-screen content closed or failed: the screens that offer
    // ads refresh their offers (the shop) and turn their ad button back on (the chat gift shop).
    engine::Event<> onRewardedAdClosed;

    // Tests reachability in restart mode, waits for the network, then runs the consent step
    // into the start-up's ad consent job (0.25, 0.75 when the information arrives, then closed).
    void InitializeConsent();
    void InitializeMobileAds();

    // True when the ad is now on screen. A rewarded ad refused within the cool-down after a
    // failed attempt gives false without a popup; otherwise a missing or expired one opens the
    // ad-not-loaded popup and starts a load.
    bool PlayRewardedAD(int _callbackID);
    void ButtonPlayRewardedAD(int adUnitId) { PlayRewardedAD(adUnitId); }
    bool PlayInterstitialAD(int placement);
    bool PlayAppOpenAD();

    void CreateAndLoadRewardedAd();
    void CreateAndLoadInterstitialAd(int placement);
    void CreateAndLoadAppOpenAd();
    // A placement's ad is held and can be shown.
    bool IsInterstitialAdReady(int placement) const;
    bool IsAnyAdsShowing() const;

    // The consent test behind the ad-not-loaded popup's consent flag: purpose 1 consented with
    // Google's vendor consent, and purposes 2, 7, 9, 10 each consented or by legitimate interest.
    static bool ConsentFormCanRequestSuccessfulAds();
    static bool hasAttribute(const std::string& input, int index);
    void ShowAdLoadFailedPopup(bool consentIssue);

    // The application-state notifier: the foreground shows the app-open ad past chapter 2.
    enum class AppState { Foreground, Background };
    void OnAppStateChanged(AppState state);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { isGameQuitting = true; }
    void OnApplicationPause(bool paused) override;

private:
    enum class Kind { Rewarded, Interstitial, AppOpen };
    struct Slot;
    Slot SlotOf(Kind kind, int placement);
    void Load(Kind kind, int placement);
    void OnLoaded(Kind kind, int placement, std::shared_ptr<platform::ads::FullScreenAd> ad);
    void Subscribe(Kind kind, int placement, platform::ads::FullScreenAd& ad);
    void OnPaid(Kind kind, int placement, const platform::ads::AdValue& value);
    void OnClosed(Kind kind, int placement);
    void OnFailed(Kind kind, int placement, const platform::ads::AdError& error);
    void OnUserEarnedReward(const platform::ads::Reward& reward);
    void SetCover(bool shown);
    engine::Routine IEInitializeConsent();
    engine::Routine IEReload(Kind kind, int placement, int hours);
    engine::Routine IERewardAtEndOfFrame(int callbackID);
    void OnConsentInfoUpdated(std::optional<std::string> consentError);
    void OnConsentFormDismissed(std::optional<std::string> formError);
    void ReportConsent(float progress);

    engine::RoutineHandle rewardedReload_;
    std::array<engine::RoutineHandle, kInterstitialPlacements> interstitialReload_;
    engine::RoutineHandle appOpenReload_;
    bool appStateSubscribed_ = false;
};
