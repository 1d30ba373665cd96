#pragma once
// Ads and their consent. For now only the consent step of the start-up, which closes the ad
// consent loading job.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <set>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"

class AdMobManager : public engine::Component {
public:
    static AdMobManager* instance;

    // Tests reachability in restart mode, waits for the network, then runs the consent step
    // into the start-up's ad consent job (0.25, 0.75 when the information arrives, then closed).
    void InitializeConsent();

    // Interstitials, per placement number. The least so far: loads are started and remembered;
    // no ad becomes ready until the ad service is wired.
    static constexpr int kInterstitialPlacements = 2;
    bool IsInterstitialAdReady(int placement) const;
    void CreateAndLoadInterstitialAd(int placement);
    // Shows the placement's ad when one is ready (never yet); otherwise warns, starts a load
    // and returns false.
    bool PlayInterstitialAD(int placement);
    // Shows a rewarded ad for the callback number when one is ready (never yet); otherwise
    // returns false.
    bool PlayRewardedAD(int callbackID);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::set<int> loadingInterstitials_;
    engine::Routine IEInitializeConsent();
};
