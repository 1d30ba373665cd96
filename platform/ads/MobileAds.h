#pragma once
// The ad network: rewarded, interstitial and app-open ads loaded by unit identifier, shown full
// screen, with their paid, impression, click, open, close and failure events. Every answer comes
// on a later frame on the main thread. An ad on screen stays until the player closes it
// (CloseShowing), which pays a rewarded ad's reward first. A load made while the consent given
// on the device withholds purpose 1 (storage) finds no fill.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/tasks/Event.h"

namespace platform::ads {

enum class AdFormat { Rewarded, Interstitial, AppOpen };
const char* ToString(AdFormat format);
constexpr int kAdFormats = 3;

struct AdError {
    int Code = 0;
    std::string Message{};
    std::string Domain = "com.google.android.gms.ads";
    std::string ToString() const;
};
// The ad network's "no fill" answer: it had no ad for the request.
AdError NoFill();

struct AdValue {
    int64_t Value = 0;  // in micros of the currency
    std::string CurrencyCode = "USD";
    int Precision = 1;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

struct Reward {
    std::string Type = "Reward";
    double Amount = 1;
};

struct AdapterStatus {
    bool Ready = true;
    std::string Description{};
};
// Mediation adapters by class name.
using InitializationStatus = std::map<std::string, AdapterStatus>;

class MobileAds;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // Loaded, not destroyed and not shown yet.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // The reward callback is used by rewarded ads only.
    void Show(std::function<void(const Reward&)> onUserEarnedReward = {});
    void Destroy();
    std::string GetResponseInfo() const;

    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;

    FullScreenAd(AdFormat format, std::string unitId, std::string responseId, std::weak_ptr<MobileAds> network);

private:
    friend class MobileAds;
    AdFormat format_;
    std::string unitId_;
    std::string responseId_;
    std::weak_ptr<MobileAds> network_;
    std::function<void(const Reward&)> onReward_;
    bool shown_ = false;
    bool destroyed_ = false;
};

using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

struct MobileAdsOptions {
    int loadFrames = 3;  // frames from a load request to its answer
    AdValue paidPerImpression{};
    InitializationStatus adapters = {{"com.google.android.gms.ads.MobileAds", {true, "Ready"}}};
};

class MobileAds : public std::enable_shared_from_this<MobileAds> {
public:
    explicit MobileAds(MobileAdsOptions options = {});

    // The service of the running engine, made on first use and ended with the engine.
    static MobileAds& Instance();
    static MobileAds& Install(MobileAdsOptions options);

    void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    bool initialized() const { return initialized_; }
    // Ad events come on the main thread whatever the setting; kept for the call.
    void SetiOSAppPauseOnBackground(bool) {}
    void RaiseAdEventsOnUnityMainThread(bool value) { raiseOnMainThread_ = value; }

    void Load(AdFormat format, const std::string& unitId, LoadCallback callback);

    // The ad on screen, or null; the player closing it.
    std::shared_ptr<FullScreenAd> Showing() const { return showing_; }
    bool CloseShowing();

    // Settings for tests.
    void FailNextLoad(AdFormat format, AdError error = NoFill());
    void FailNextShow(AdFormat format, AdError error);
    MobileAdsOptions& options() { return options_; }
    int LoadRequests(AdFormat format) const { return loadRequests_[static_cast<int>(format)]; }
    int Shows(AdFormat format) const { return shows_[static_cast<int>(format)]; }

private:
    friend class FullScreenAd;
    void Show(const std::shared_ptr<FullScreenAd>& ad);

    MobileAdsOptions options_;
    bool initialized_ = false;
    bool raiseOnMainThread_ = false;
    int nextResponse_ = 1;
    int loadRequests_[kAdFormats] = {};
    int shows_[kAdFormats] = {};
    std::map<AdFormat, std::vector<AdError>> loadFailures_;
    std::map<AdFormat, std::vector<AdError>> showFailures_;
    std::shared_ptr<FullScreenAd> showing_;
};

}  // namespace platform::ads
