/*
 * Runs the consent step, then keeps each ad format loaded, shown, expired and reloaded through one
 * shared path. Load requests an ad, OnLoaded stores it with its expiry, event handlers and reload
 * timer, and OnClosed or OnFailed calls Load again for the next one. The formats differ only in
 * the Slot that SlotOf builds over the manager's fields, so a change to Load, OnLoaded or the
 * handlers affects them all. The Play methods set the showing flags and raise the cover, and the
 * close and failure handlers undo both. Answers that arrive later hold a Ref to the manager and do
 * nothing once it is gone.
 */
#include "game/services/AdMobManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/core/time/WallClock.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/UIMainScreen.h"
#include "game/services/AdRewardReceivers.h"
#include "game/services/FacebookAnalyticsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/social/AppsFlyer.h"

using platform::ads::AdFormat;
using platform::ads::ConsentInformation;
using platform::ads::FullScreenAd;
using platform::ads::MobileAds;

AdMobManager* AdMobManager::instance = nullptr;

// Gathers one ad's state and its texts so that the shared code need not branch on the format. The
// pointers aim at fields of the manager, so a Slot must not outlive it; callbacks build a new one
// instead of capturing one. SlotOf fills it by position, so the order of these members must match
// its lists.
struct AdMobManager::Slot {
    std::shared_ptr<FullScreenAd>* ad;
    bool* loading;
    bool* showing;
    engine::DateTime* expire;
    engine::RoutineHandle* reload;
    int hours;
    AdFormat format;
    const std::string* unitId;
    std::string name;       // "Rewarded ad", "Interstitial ad placement 1", "App open ad"
    std::string lowerName;  // as it reads inside a line
    std::string typeName;   // "Rewarded ad", "Interstitial ad", "App open ad"
    std::string appsFlyerImpression;
    std::string failedEvent;
};

namespace {

engine::DateTime Now() { return engine::WallClock::UtcNow(); }

// The cast parameter is unsigned char because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII text.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Events are dropped, not queued, while there is no FirebaseManager.
void LogAnalytics(const std::string& name, std::vector<platform::cloud::AnalyticsParameter> parameters = {}) {
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent(name, std::move(parameters));
}

// Tells whether the story stands on its closing row, whatever the letter case: "Ends" and "ENDS"
// both match. The scene is tested first, so the story handler is not consulted from any other
// scene, and a missing handler or row counts as no.
bool OnStoryEndsRow() {
    if (engine::SceneManager::GetActiveScene().name() != "QVExampleChapter") return false;
    using Tavrek::Story::StoryHandler;
    if (!StoryHandler::Exists()) return false;
    const Tavrek::Story::Plot* row = StoryHandler::Instance()->currentPlot();
    return row && Lowered(row->Line) == "ends";
}

}  // namespace

// The placement matters only for interstitials; the other kinds ignore it and callers pass 0. It
// is used as an array index without a check, so it must already be in range, which
// CreateAndLoadInterstitialAd and PlayInterstitialAD see to before they go further.
AdMobManager::Slot AdMobManager::SlotOf(Kind kind, int placement) {
    switch (kind) {
    case Kind::Rewarded:
        return {&rewardedAd,
                &isRewardedAdLoading,
                &rewardedAdIsShowing,
                &rewardedAdExpireTime,
                &rewardedReload_,
                rewardedAdExpireHours,
                AdFormat::Rewarded,
                &rewardedAdUnitId,
                "Rewarded ad",
                "rewarded ad",
                "Rewarded ad",
                "evt_RewardedAdImpression",
                "rewardedAd_FullScreenContentFailed"};
    case Kind::Interstitial: {
        const auto p = static_cast<size_t>(placement);
        const std::string name = "Interstitial ad placement " + std::to_string(placement);
        return {&interstitialAd[p],
                &isInterstitialAdLoading[p],
                &interstitialAdIsShowing[p],
                &interstitialAdExpireTime[p],
                &interstitialReload_[p],
                interstitialAdExpireHours,
                AdFormat::Interstitial,
                &interstitialAdUnitId[p],
                name,
                Lowered(name),
                "Interstitial ad",
                "evt_InterAdImpression",
                "interAd_FullScreenContentFailed"};
    }
    // Leaves the switch for the return below, which describes the app-open ad.
    case Kind::AppOpen: break;
    }
    return {&appOpenAd,
            &isAppOpenAdLoading,
            &appOpenAdIsShowing,
            &appOpenAdExpireTime,
            &appOpenReload_,
            appOpenAdExpireHours,
            AdFormat::AppOpen,
            &appOpenAdUnitId,
            "App open ad",
            "app open ad",
            "App open ad",
            "evt_AppOpenAdImpression",
            "appOpenAd_FullScreenContentFailed"};
}

void AdMobManager::Awake() {
    // A second copy leaves here, before it can touch the cover.
    if (!ClaimPersistentInstance(instance, *this, "AdMobManager already exists, destory object")) return;
    SetCover(false);
}

void AdMobManager::OnDestroy() {
    if (!isGameQuitting) appStateSubscribed_ = false;
    ReleasePersistentInstance(instance, *this);
}

// The cover is optional; without one, ads run with no backdrop.
void AdMobManager::SetCover(bool shown) {
    if (backgroundCoverUp) backgroundCoverUp->SetActive(shown);
}

// --- Consent ---

void AdMobManager::InitializeConsent() { StartRoutine(IEInitializeConsent()); }

void AdMobManager::ReportConsent(float progress) {
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(consentJobID, progress);
}

// Waits for the network without a time limit, so no consent progress is reported while offline.
// The job number is read only after that wait, just before the first progress report.
engine::Routine AdMobManager::IEInitializeConsent() {
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
    co_await engine::WaitUntil(
        [] { return InternetManager::instance && InternetManager::instance->internetConnected(); });
    if (MainGameFlow::instance) consentJobID = MainGameFlow::instance->adMobConsentJobID;
    // The ad handlers start routines and switch scene objects, which belong to the main thread, so
    // this is set before any ad is requested.
    MobileAds::Instance().RaiseAdEventsOnUnityMainThread(true);
    platform::ads::ConsentRequestParameters request;
    ReportConsent(0.25f);
    auto& consent = ConsentInformation::Instance();
    // The callback may come after the manager is destroyed, so it holds a Ref and tests it rather
    // than using a bare this.
    consent.Update(request, [self = engine::Ref<AdMobManager>(this)](std::optional<platform::ads::FormError> error) {
        if (self) self->OnConsentInfoUpdated(error ? std::optional(error->Message) : std::nullopt);
    });
    // Consent kept from an earlier session can allow ads at once, so loading need not wait for the
    // update's answer. OnConsentFormDismissed makes the same test later, and mobileAdsStartedInit
    // keeps the two from starting the service twice.
    if (!mobileAdsStartedInit && consent.CanRequestAds()) {
        engine::Debug::Log("Initialize AdMob in Update, because consent is already approved before.");
        InitializeMobileAds();
    }
}

// Every way out of the consent callbacks reports 1, errors included, so a failed consent request
// still brings the start-up job to its end. An error here does not stop ads that
// IEInitializeConsent has already started.
void AdMobManager::OnConsentInfoUpdated(std::optional<std::string> consentError) {
    ReportConsent(0.75f);
    if (consentError) {
        engine::Debug::LogError(*consentError);
        ReportConsent(1.f);
        return;
    }
    try {
        ConsentInformation::Instance().LoadAndShowConsentFormIfRequired(
            [self = engine::Ref<AdMobManager>(this)](std::optional<platform::ads::FormError> error) {
                if (self) self->OnConsentFormDismissed(error ? std::optional(error->Message) : std::nullopt);
            });
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        ReportConsent(1.f);
    }
}

// Reached once the form is dismissed, or straight away when no form is required. This is the
// second place that can start the ads service, for players whose consent was not yet known when
// the update was requested.
void AdMobManager::OnConsentFormDismissed(std::optional<std::string> formError) {
    if (formError) {
        engine::Debug::LogError(*formError);
        ReportConsent(1.f);
        return;
    }
    auto& consent = ConsentInformation::Instance();
    if (!mobileAdsStartedInit && consent.CanRequestAds()) {
        engine::Debug::Log("Initialize AdMob after consent is approved.");
        InitializeMobileAds();
    }
    // The status and the purpose string are only logged here; they decide nothing in this method.
    const auto status = consent.privacyOptionsRequirementStatus();
    engine::Debug::Log(
        engine::Format("ConsentInformation.PrivacyOptionsRequirementStatus: {0}", platform::ads::ToString(status)));
    if (status == platform::ads::PrivacyOptionsRequirementStatus::Required)
        engine::Debug::Log("IABTCF_PurposeConsents: " + consent.ReadString(platform::ads::kPurposeConsents));
    ReportConsent(1.f);
}

// Reads one flag from a string of '0' and '1' characters, counting from 1. With "1011", index 2
// looks at input[1], which is '0', and gives false; index 5 is past the end and also gives false,
// as does any index below 1.
bool AdMobManager::hasAttribute(const std::string& input, int index) {
    if (input.empty()) return false;
    engine::Debug::Log(engine::Format("attribute length: {0}, index: {1}", input.size(), index));
    return index >= 1 && input.size() >= static_cast<size_t>(index) && input[static_cast<size_t>(index - 1)] == '1';
}

// The vendor flag sits at position 755, so a shorter vendor string counts as no. For example,
// purpose consents "1000000000" with purpose interests "0100001011" pass when both vendor strings
// have '1' at 755: purpose 1 is consented, and 2, 7, 9 and 10 rest on legitimate interest. Without
// the vendor consent the same strings fail at purpose 1.
bool AdMobManager::ConsentFormCanRequestSuccessfulAds() {
    auto& consent = ConsentInformation::Instance();
    const std::string purposeConsent = consent.ReadString(platform::ads::kPurposeConsents);
    const std::string vendorConsent = consent.ReadString(platform::ads::kVendorConsents);
    const std::string purposeLI = consent.ReadString(platform::ads::kPurposeLegitimateInterests);
    const std::string vendorLI = consent.ReadString(platform::ads::kVendorLegitimateInterests);
    const bool hasVendorConsent = hasAttribute(vendorConsent, kGoogleVendor);
    const bool hasVendorLI = hasAttribute(vendorLI, kGoogleVendor);
    auto hasConsentFor = [&](std::initializer_list<int> purposes) {
        return std::all_of(purposes.begin(), purposes.end(),
                           [&](int p) { return hasAttribute(purposeConsent, p) && hasVendorConsent; });
    };
    auto hasConsentOrLegitimateInterestFor = [&](std::initializer_list<int> purposes) {
        return std::all_of(purposes.begin(), purposes.end(), [&](int p) {
            return (hasAttribute(purposeLI, p) && hasVendorLI) || (hasAttribute(purposeConsent, p) && hasVendorConsent);
        });
    };
    return hasConsentFor({1}) && hasConsentOrLegitimateInterestFor({2, 7, 9, 10});
}

// --- The ads service ---

void AdMobManager::InitializeMobileAds() {
    // Set before the call rather than in its callback, so that a second consent path cannot start
    // the service again while it is still initializing.
    mobileAdsStartedInit = true;
    engine::Debug::Log("Admob start initializing");
    MobileAds::Instance().Initialize(
        [self = engine::Ref<AdMobManager>(this)](const platform::ads::InitializationStatus& status) {
            if (!self) return;
            for (const auto& [className, adapter] : status) {
                // Reduces the class name to a short event suffix: the part after the last dot,
                // without "MediationAdapter" (16 characters). "a.b.SampleMediationAdapter" becomes
                // "Sample" and is logged as "AdMobAdptr_Suc_Sample" when ready. A name without a
                // dot is kept whole before the erase.
                std::string name =
                    className.substr(className.rfind('.') == std::string::npos ? 0 : className.rfind('.') + 1);
                for (size_t at; (at = name.find("MediationAdapter")) != std::string::npos;) name.erase(at, 16);
                if (!adapter.Ready) {
                    LogAnalytics("AdMobAdptr_Fail_" + name);
                    engine::Debug::Log("Adapter: " + className + " not ready.");
                } else {
                    LogAnalytics("AdMobAdptr_Suc_" + name);
                    engine::Debug::Log("Adapter: " + className + " is initialized.");
                }
            }
            // The expiry times start at the present moment, so until OnLoaded moves one forward
            // the Play methods treat that ad as expired.
            const auto now = Now();
            self->rewardedAdExpireTime = now;
            self->interstitialAdExpireTime.fill(now);
            self->appOpenAdExpireTime = now;
            self->CreateAndLoadRewardedAd();
            self->CreateAndLoadInterstitialAd(0);
            self->CreateAndLoadInterstitialAd(1);
            self->CreateAndLoadAppOpenAd();
            // From here on OnApplicationPause passes state changes along; earlier ones are
            // ignored.
            self->appStateSubscribed_ = true;
        });
}

void AdMobManager::CreateAndLoadRewardedAd() { Load(Kind::Rewarded, 0); }

void AdMobManager::CreateAndLoadInterstitialAd(int placement) {
    // The range must be tested before Load, because SlotOf indexes the placement arrays directly.
    if (placement < 0 || placement >= kInterstitialPlacements) {
        engine::Debug::LogWarning(engine::Format("No interstitial ad placement {0}", placement));
        return;
    }
    Load(Kind::Interstitial, placement);
}

void AdMobManager::CreateAndLoadAppOpenAd() { Load(Kind::AppOpen, 0); }

// Replaces whatever the slot holds with a new request. The loading flag is raised before the
// request and lowered only by its answer, so overlapping calls, say from the timer and a Play
// method, result in one request. When consent refuses, the method returns before touching the held
// ad.
void AdMobManager::Load(Kind kind, int placement) {
    Slot slot = SlotOf(kind, placement);
    engine::Debug::Log("Start loading " + slot.lowerName);
    if (*slot.loading) {
        engine::Debug::LogWarning(slot.name + " is already loading");
        return;
    }
    // No ad request leaves the device without the consent service's leave.
    if (!ConsentInformation::Instance().CanRequestAds()) {
        engine::Debug::LogWarning(slot.name + " not requested: the consent service does not allow ad requests");
        return;
    }
    *slot.loading = true;
    // The old ad is destroyed before the new request, so the slot is empty until the answer comes.
    if (*slot.ad) {
        (*slot.ad)->Destroy();
        slot.ad->reset();
        // The old ad's timer must go with it; left running, it would fire during the new ad's life
        // and throw that ad away early.
        if (*slot.reload) StopRoutine(*slot.reload);
        *slot.reload = {};
    }
    MobileAds::Instance().Load(
        slot.format, *slot.unitId,
        [self = engine::Ref<AdMobManager>(this), kind, placement](std::shared_ptr<FullScreenAd> ad,
                                                                  std::optional<platform::ads::AdError> error) {
            if (!self) return;
            // Built again from kind and placement after the manager is known to exist, since the
            // outer Slot is gone when the answer comes.
            Slot slot = self->SlotOf(kind, placement);
            // A missing ad counts as a failure even without an error; a default AdError then fills
            // the log and the event.
            if (!ad || error) {
                const auto failure = error.value_or(platform::ads::AdError{});
                engine::Debug::LogError(slot.typeName + " load error string: " + failure.ToString());
                // Keeps at most the first 100 characters of the message for the analytics
                // parameter.
                std::string message = failure.Message.size() > 100 ? failure.Message.substr(0, 100) : failure.Message;
                LogAnalytics("AdLoadFail", {{"ad_format", platform::ads::ToString(slot.format)},
                                            {"errorCode", failure.Code},
                                            {"errorMessage", message},
                                            {"errorDomain", failure.Domain}});
                *slot.loading = false;
                // No retry is scheduled. The slot stays empty until something calls Load again,
                // such as a Play method that finds no ad.
                return;
            }
            self->OnLoaded(kind, placement, std::move(ad));
        });
}

// Expiry and timer come from the same hours: an app-open ad loaded at 10:00 with 4 hours expires
// at 14:00, and its timer waits 14400 seconds. The Play methods compare the clock with the expiry
// themselves, so an ad past its time is not shown even if the timer runs late.
void AdMobManager::OnLoaded(Kind kind, int placement, std::shared_ptr<FullScreenAd> ad) {
    Slot slot = SlotOf(kind, placement);
    engine::Debug::Log(slot.name + " loaded with response : " + ad->GetResponseInfo());
    *slot.expire = Now().AddHours(slot.hours);
    engine::Debug::Log(slot.name + " will be expired in " + slot.expire->ToString());
    *slot.ad = std::move(ad);
    // Handlers belong to the ad object, not the slot, so every newly loaded ad needs its own set.
    Subscribe(kind, placement, **slot.ad);
    *slot.loading = false;
    *slot.reload = StartRoutine(IEReload(kind, placement, slot.hours));
}

engine::Routine AdMobManager::IEReload(Kind kind, int placement, int hours) {
    // Real time is used so that a changed or stopped game time scale does not stretch the wait.
    co_await engine::WaitForSecondsRealtime{static_cast<float>(hours) * 3600.f};
    // The handle is cleared before Load, because Load stops the routine it finds there, and that
    // would be this one.
    engine::Debug::Log("Reload " + SlotOf(kind, placement).lowerName + " because the expiration time has passed");
    *SlotOf(kind, placement).reload = {};
    Load(kind, placement);
}

void AdMobManager::Subscribe(Kind kind, int placement, FullScreenAd& ad) {
    auto self = engine::Ref<AdMobManager>(this);
    // Copied so that the click and open handlers can log without the manager.
    auto name = SlotOf(kind, placement).name;
    ad.OnAdPaid.Add([self, kind, placement](const platform::ads::AdValue& value) {
        if (self) self->OnPaid(kind, placement, value);
    });
    ad.OnAdImpressionRecorded.Add([self, kind, placement] {
        if (!self) return;
        Slot slot = self->SlotOf(kind, placement);
        engine::Debug::Log(slot.name + " recorded an impression.");
        // Both interstitial placements send the same event, so their impressions are not told
        // apart here.
        platform::social::AppsFlyer::Instance().sendEvent(slot.appsFlyerImpression);
    });
    ad.OnAdClicked.Add([name] { engine::Debug::Log(name + " was clicked."); });
    ad.OnAdFullScreenContentOpened.Add([name] { engine::Debug::Log(name + " full screen content opened."); });
    ad.OnAdFullScreenContentClosed.Add([self, kind, placement] {
        if (self) self->OnClosed(kind, placement);
    });
    ad.OnAdFullScreenContentFailed.Add([self, kind, placement](const platform::ads::AdError& error) {
        if (self) self->OnFailed(kind, placement, error);
    });
}

// Logs each payment and also gathers small ones in the saved TroasCache until they reach 0.01.
// With 0.008 cached, a payment of 4000 micros is 0.004, the total 0.012 is logged as
// Total_Ads_Revenue_001, and the cache returns to 0. With 0.002 cached, the total 0.006 is only
// stored.
void AdMobManager::OnPaid(Kind kind, int placement, const platform::ads::AdValue& value) {
    const double revenue = static_cast<double>(value.Value) / 1000000.0;
    engine::Debug::Log(engine::Format("{0} paid: {1}{2} Precision: {3}", SlotOf(kind, placement).name,
                                      value.CurrencyCode, revenue, value.Precision));
    // The cache is a single sum with no currency beside it, so other currencies are left out of
    // both events.
    if (value.CurrencyCode != "USD") return;
    LogAnalytics("Ad_Impression_Revenue", {{"value", revenue}, {"currency", value.CurrencyCode}});
    engine::Debug::Log(engine::Format("Firebase logged: Ad_Impression_Revenue {0}{1}", value.CurrencyCode, revenue));
    if (!engine::Prefs::HasKey("TroasCache")) {
        engine::Prefs::SetFloat("TroasCache", 0);
        engine::Debug::Log("No ad revenue cache yet: TroasCache set to 0");
    } else {
        engine::Debug::Log("Ad revenue cache read from TroasCache");
    }
    float total = static_cast<float>(revenue + static_cast<double>(engine::Prefs::GetFloat("TroasCache")));
    if (total >= 0.01f) {
        LogAnalytics("Total_Ads_Revenue_001",
                     {{"value", static_cast<double>(total)}, {"currency", value.CurrencyCode}});
        engine::Debug::Log(engine::Format("Firebase logged: Total_Ads_Revenue_001 {0}{1}", value.CurrencyCode, total));
        total = 0;
    }
    engine::Prefs::SetFloat("TroasCache", total);
    // Written out at once so that a partial sum survives the end of the session.
    engine::Prefs::Save();
}

// The cover and the showing flag are cleared before the next load and before listeners run, so
// code called from here no longer sees this ad as showing.
void AdMobManager::OnClosed(Kind kind, int placement) {
    Slot slot = SlotOf(kind, placement);
    engine::Debug::Log(slot.name + " full screen content closed.");
    SetCover(false);
    *slot.showing = false;
    Load(kind, placement);
    if (kind == Kind::Rewarded) onRewardedAdClosed.Invoke();
    // A chapter end that showed an interstitial goes home when it closes.
    if (kind == Kind::Interstitial && placement == 1 && OnStoryEndsRow()) {
        // The key must exist and hold 0; a missing key does not count as a first finish. The flag
        // is set before the call that saves and loads the next scene.
        if (engine::Prefs::HasKey("FinishChapter1Once") && engine::Prefs::GetInt("FinishChapter1Once") == 0)
            UIMainScreen::firstTimeToHome = true;
        if (SystemController::instance) SystemController::instance->SaveGameRecordAndLoadScene();
    }
}

// An ad that fails to open sends no close through this path, so the cover, the flag and the reload
// are handled here as well; otherwise the cover would stay up and IsAnyAdsShowing would stay true.
void AdMobManager::OnFailed(Kind kind, int placement, const platform::ads::AdError& error) {
    Slot slot = SlotOf(kind, placement);
    engine::Debug::LogError(slot.name + " failed to open full screen content with error : " + error.ToString());
    LogAnalytics(slot.failedEvent);
    SetCover(false);
    *slot.showing = false;
    Load(kind, placement);
    // The offers come back, as after a close.
    if (kind == Kind::Rewarded) onRewardedAdClosed.Invoke();
}

// --- Showing ---

bool AdMobManager::PlayRewardedAD(int _callbackID) {
    // A failure at 10 s refuses a call at 13 s (3 is less than 4) and lets one at 14 s through.
    // The initial value of minus the cool-down lets the first attempt pass even at time 0.
    if (engine::Time::realtimeSinceStartup() - static_cast<double>(lastLoadRewardedAdFailedTime) <
        static_cast<double>(loadAdFailedCoolDown)) {
        engine::Debug::LogWarning("Rewarded ad load failed in cool down");
        return false;
    }
    if (rewardedAd && rewardedAd->CanShowAd() && Now() < rewardedAdExpireTime) {
        SetCover(true);
        rewardedAd->Show([self = engine::Ref<AdMobManager>(this)](const platform::ads::Reward& reward) {
            if (self) self->OnUserEarnedReward(reward);
        });
        rewardedAdIsShowing = true;
        // Remembered for OnUserEarnedReward, since the network's reward does not say which offer
        // was played. There is one field, so it holds the number of the latest rewarded ad shown.
        callBackID = _callbackID;
        return true;
    }
    engine::Debug::LogWarning("Rewarded ad not loaded");
    // Starts the cool-down, which also limits how often the popup opens and a load is requested
    // from here.
    lastLoadRewardedAdFailedTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    const bool privacyRequired = ConsentInformation::Instance().privacyOptionsRequirementStatus() ==
                                 platform::ads::PrivacyOptionsRequirementStatus::Required;
    // The consent flag is raised only where privacy options are required and the stored choices
    // fail the test; elsewhere the popup reports a plain load failure.
    ShowAdLoadFailedPopup(privacyRequired && !ConsentFormCanRequestSuccessfulAds());
    SetCover(false);
    rewardedAdIsShowing = false;
    CreateAndLoadRewardedAd();
    return false;
}

void AdMobManager::OnUserEarnedReward(const platform::ads::Reward& reward) {
    engine::Debug::Log(
        engine::Format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.Type, reward.Amount));
    // The number is passed by value, so a later PlayRewardedAD that changes callBackID cannot
    // redirect this reward.
    StartRoutine(IERewardAtEndOfFrame(callBackID));
}

engine::Routine AdMobManager::IERewardAtEndOfFrame(int callbackID) {
    co_await engine::WaitForEndOfFrame{};
    // When the dispatch reports false, no analytics event is sent. Callback numbers outside the
    // cases below are dispatched but have no event of their own.
    if (!AdRewardReceivers::Dispatch(callbackID)) co_return;
    switch (callbackID) {
    case AdRewardCallback::ShopEnergy: FacebookAnalyticsManager::AD_Ticket(); break;
    case AdRewardCallback::ShopDiamonds: FacebookAnalyticsManager::AD_Diamond(); break;
    case AdRewardCallback::DailyLogin: FacebookAnalyticsManager::AD_DailyReward(); break;
    case AdRewardCallback::ShopShards: FacebookAnalyticsManager::AD_Star(); break;
    case AdRewardCallback::ChatGift: FacebookAnalyticsManager::AD_AIChatGift(); break;
    default: break;
    }
}

void AdMobManager::ShowAdLoadFailedPopup(bool consentIssue) {
    LogAnalytics("AdLoadFailedPopup_Shown");
    if (adLoadFailedPopup) adLoadFailedPopup(consentIssue);
}

// Does not look at the expiry, so PlayInterstitialAD can still refuse an ad that is ready here; it
// makes that check itself.
bool AdMobManager::IsInterstitialAdReady(int placement) const {
    if (placement < 0 || placement >= kInterstitialPlacements) return false;
    const auto& ad = interstitialAd[static_cast<size_t>(placement)];
    return ad && ad->CanShowAd();
}

// A missing or expired ad starts a load and gives false at once, with no popup and no cool-down.
// The caller must then carry on without waiting for a close.
bool AdMobManager::PlayInterstitialAD(int placement) {
    if (placement < 0 || placement >= kInterstitialPlacements) {
        engine::Debug::LogWarning(engine::Format("No interstitial ad placement {0}", placement));
        return false;
    }
    const auto p = static_cast<size_t>(placement);
    if (IsInterstitialAdReady(placement) && Now() < interstitialAdExpireTime[p]) {
        SetCover(true);
        interstitialAd[p]->Show();
        interstitialAdIsShowing[p] = true;
        return true;
    }
    engine::Debug::LogWarning(engine::Format("Interstitial ad placement {0} not loaded", placement));
    SetCover(false);
    interstitialAdIsShowing[p] = false;
    CreateAndLoadInterstitialAd(placement);
    return false;
}

// Works like PlayInterstitialAD: false means nothing was shown and a load was requested, for a
// later return to the foreground.
bool AdMobManager::PlayAppOpenAD() {
    if (appOpenAd && appOpenAd->CanShowAd() && Now() < appOpenAdExpireTime) {
        SetCover(true);
        appOpenAd->Show();
        appOpenAdIsShowing = true;
        return true;
    }
    engine::Debug::LogWarning("App open ad not loaded");
    SetCover(false);
    appOpenAdIsShowing = false;
    CreateAndLoadAppOpenAd();
    return false;
}

// The flags are set by the Play methods, not by the ad's opened event, so this is already true
// between the Show call and the ad's appearance.
bool AdMobManager::IsAnyAdsShowing() const {
    return rewardedAdIsShowing || appOpenAdIsShowing ||
           std::any_of(interstitialAdIsShowing.begin(), interstitialAdIsShowing.end(), [](bool s) { return s; });
}

// --- Foreground ---

void AdMobManager::OnApplicationPause(bool paused) {
    if (appStateSubscribed_) OnAppStateChanged(paused ? AppState::Background : AppState::Foreground);
}

void AdMobManager::OnAppStateChanged(AppState state) {
    engine::Debug::Log(std::string("App State changed to : ") +
                       (state == AppState::Foreground ? "Foreground" : "Background"));
    // Closing a full-screen ad can itself bring the app back to the foreground, so the showing
    // test keeps an app-open ad from following another ad directly.
    if (state != AppState::Foreground || dontShowAppOpenAd || IsAnyAdsShowing()) return;
    // A missing key reads as 0, so new players see no app-open ad; 3 is the first value that lets
    // one through.
    if (engine::Prefs::GetInt("Offline1_MaximumFinishedChapter", 0) <= 2) return;
    // Reported once the ad is on screen: an ad that could not be shown was not watched.
    if (PlayAppOpenAD() && PlayFabAnalyticsManager::instance)
        PlayFabAnalyticsManager::instance->WatchAD("AppOpen", "null");
}
