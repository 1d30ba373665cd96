#include "platform/ads/MobileAds.h"

#include "engine/core/Debug.h"
#include "engine/core/tasks/MainThread.h"
#include "platform/EngineService.h"
#include "platform/ads/ConsentInformation.h"

namespace platform::ads {

const char* ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::AppOpen: return "AppOpen";
    }
    return "";
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(Code) + ", Message: " + Message + ", Domain: " + Domain;
}

AdError NoFill() { return {3, "No fill.", "com.google.android.gms.ads"}; }

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId, std::string responseId,
                           std::weak_ptr<MobileAds> network)
    : format_(format), unitId_(std::move(unitId)), responseId_(std::move(responseId)), network_(std::move(network)) {}

void FullScreenAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    auto network = network_.lock();
    if (!network || !CanShowAd()) return;
    onReward_ = std::move(onUserEarnedReward);
    shown_ = true;
    network->Show(shared_from_this());
}

void FullScreenAd::Destroy() { destroyed_ = true; }

std::string FullScreenAd::GetResponseInfo() const {
    return "{ \"Response ID\": \"" + responseId_ +
           "\", \"Mediation Adapter Class Name\": "
           "\"com.google.ads.mediation.admob.AdMobAdapter\" }";
}

MobileAds::MobileAds(MobileAdsOptions options) : options_(std::move(options)) {}

MobileAds& MobileAds::Instance() { return EngineService<MobileAds>::CurrentOrInstall(); }

MobileAds& MobileAds::Install(MobileAdsOptions options) {
    return EngineService<MobileAds>::Install(std::make_shared<MobileAds>(std::move(options)));
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    engine::MainThread::Post([weak = weak_from_this(), onInitialized = std::move(onInitialized)] {
        auto self = weak.lock();
        if (!self) return;
        self->initialized_ = true;
        if (onInitialized) onInitialized(self->options_.adapters);
    });
}

void MobileAds::Load(AdFormat format, const std::string& unitId, LoadCallback callback) {
    ++loadRequests_[static_cast<int>(format)];
    std::optional<AdError> failure;
    if (auto& queued = loadFailures_[format]; !queued.empty()) {
        failure = queued.front();
        queued.erase(queued.begin());
    } else if (!initialized_) {
        failure = AdError{0, "Internal error: the ads service has not been initialized.", "com.google.android.gms.ads"};
    } else {
        // The framework's purpose 1 (store and access information) is needed for any ad.
        const std::string purposes = ConsentInformation::Instance().ReadString(kPurposeConsents);
        if (!purposes.empty() && purposes[0] != '1') failure = NoFill();
    }
    std::shared_ptr<FullScreenAd> ad;
    if (!failure)
        ad = std::make_shared<FullScreenAd>(format, unitId, "stand-in-" + std::to_string(nextResponse_++),
                                            weak_from_this());
    engine::MainThread::PostAfterFrames(options_.loadFrames,
                                        [weak = weak_from_this(), ad, failure, callback = std::move(callback)] {
                                            if (!weak.lock()) return;
                                            callback(ad, failure);
                                        });
}

void MobileAds::FailNextLoad(AdFormat format, AdError error) { loadFailures_[format].push_back(std::move(error)); }

void MobileAds::FailNextShow(AdFormat format, AdError error) { showFailures_[format].push_back(std::move(error)); }

void MobileAds::Show(const std::shared_ptr<FullScreenAd>& ad) {
    ++shows_[static_cast<int>(ad->format())];
    std::optional<AdError> failure;
    if (auto& queued = showFailures_[ad->format()]; !queued.empty()) {
        failure = queued.front();
        queued.erase(queued.begin());
    } else if (showing_) {
        failure = AdError{1, "An ad is already showing.", "com.google.android.gms.ads"};
    }
    if (failure) {
        engine::MainThread::Post([ad, error = *failure] { ad->OnAdFullScreenContentFailed.Invoke(error); });
        return;
    }
    showing_ = ad;
    engine::MainThread::Post([weak = weak_from_this(), ad] {
        auto self = weak.lock();
        if (!self || self->showing_ != ad) return;
        ad->OnAdFullScreenContentOpened.Invoke();
        ad->OnAdImpressionRecorded.Invoke();
        ad->OnAdPaid.Invoke(self->options_.paidPerImpression);
    });
}

bool MobileAds::CloseShowing() {
    if (!showing_) return false;
    auto ad = std::exchange(showing_, nullptr);
    engine::MainThread::Post([ad] {
        if (ad->format() == AdFormat::Rewarded && ad->onReward_) ad->onReward_(Reward{});
        ad->OnAdFullScreenContentClosed.Invoke();
    });
    return true;
}

}  // namespace platform::ads
