// Ads with consent against the ad network and consent stand-ins: every consent path closes the
// consent job, no ad is requested without consent, rewarded ads pay the receiver of their number at
// the end of the frame, expiry, cool-down, revenue totals, the app-open ad on resume and the
// interstitial that ends a chapter.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/core/time/WallClock.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/services/AdMobManager.h"
#include "game/services/AdRewardReceivers.h"
#include "game/services/AdScreens.h"
#include "game/services/FacebookAnalyticsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/story/engine/dispatch/Plot.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/ads/MobileAds.h"
#include "platform/cloud/Analytics.h"
#include "platform/social/AppsFlyer.h"
#include "platform/social/Facebook.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace {

using platform::ads::AdFormat;
using Tavrek::Story::StoryHandler;
using platform::ads::ConsentInformation;
using platform::ads::MobileAds;

// Puts AdMobManager through consent, loading, showing, closing and rewards against in-process
// consent and ad networks. Ads boots a small scene with the managers that ads talk to; a test sets
// up ConsentInformation where it needs to, opens a consent job with StartConsent and then plays
// ads, with CloseShowing or the overlay's button in the player's place. Effects can arrive on a
// later frame, so tests run frames or wait before they check. Outcomes are read from the network's
// counts, the event lists, the preferences and the logs. Payer is a plain component that counts
// payments to a reward receiver.
struct Payer : engine::Component {
    int paid = 0;
};

// BootAds can run again within a test and replaces the scene, so the static accessors look their
// instance up on each call. job_ and popups_ belong to the fixture and are not cleared by a new
// boot; job_ is valid only after StartConsent, and popups_ gathers one flag per refusal that
// raised the popup.
class Ads : public PlayerDataFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootAds();
    }
    void BootAds() {
        Boot({{"Title",
               [this](engine::Scene& scene) {
                   BuildPlayerScene(scene);
                   auto& controllerObject = scene.CreateObject("SceneController");
                   auto& controller = controllerObject.AddComponent<SceneController>();
                   controller.loadingScreen = &controllerObject.CreateChild("LoadingScreen");
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
                   scene.CreateObject("PlayFabAnalyticsManager").AddComponent<PlayFabAnalyticsManager>().debug = false;
                   scene.CreateObject("FacebookAnalyticsManager").AddComponent<FacebookAnalyticsManager>();
                   scene.CreateObject("SystemController").AddComponent<SystemController>();
                   auto& adsObject = scene.CreateObject("AdMobManager");
                   auto& ads = adsObject.AddComponent<AdMobManager>();
                   ads.backgroundCoverUp = &adsObject.CreateChild("Cover");
                   // Takes the popup's place and records its flag. It captures the fixture, which
                   // therefore has to outlive the scene.
                   ads.adLoadFailedPopup = [this](bool consentIssue) { popups_.push_back(consentIssue); };
                   AdScreens::Build(adsObject);
               }},
              {"QVExampleBookshelf", [](engine::Scene&) {}},
              {"QVExampleChapter",
               [](engine::Scene& scene) { scene.CreateObject("StoryHandler").AddComponent<StoryHandler>(); }}});
        RunFrames(1);
    }
    static AdMobManager& ads() { return *AdMobManager::instance; }
    static MobileAds& network() { return MobileAds::Instance(); }
    static ConsentInformation& consent() { return ConsentInformation::Instance(); }
    static SystemController& system() { return *SystemController::instance; }

    // Opens a consent job and starts the consent step into it.
    void StartConsent() {
        job_ = SceneController::instance->StartNewLoadingJob();
        // The job must exist and be handed over before InitializeConsent, because the consent step
        // reports its progress to this ID and closes the job at its end.
        ads().consentJobID = job_;
        ads().InitializeConsent();
    }
    bool ConsentJobOpen() const { return SceneController::instance->IsJobExist(job_); }
    float ConsentJobProgress() const { return SceneController::instance->ReadJobProgress(job_); }
    // Where the form is required: the form shows, the player answers and the consent step ends.
    void AnswerTheFirstConsentForm(bool consent) {
        // Installed before StartConsent, so that the consent step already finds the form required.
        // As ASSERT_ returns only from this helper, a failure here does not stop the calling test.
        ConsentInformation::Install({.formRequired = true});
        StartConsent();
        ASSERT_TRUE(RunUntil([] { return ConsentInformation::Instance().IsFormShowing(); }));
        ConsentInformation::Instance().AnswerForm(consent);
        ASSERT_TRUE(RunUntil([this] { return !ConsentJobOpen(); }));
    }
    // Consent given on this run (no form needed), every ad loaded, the services initialised.
    void StartWithAdsLoaded() {
        StartConsent();
        // Every format is waited for, so a test can play whichever it needs at once. Firebase is
        // part of the wait so that counts read from Analytics do not miss events still queued in
        // FirebaseManager.
        ASSERT_TRUE(RunUntil([] {
            return AdMobManager::instance->rewardedAd && AdMobManager::instance->appOpenAd &&
                   AdMobManager::instance->IsInterstitialAdReady(0) &&
                   AdMobManager::instance->IsInterstitialAdReady(1) && FirebaseManager::instance->isInitialized();
        }));
    }
    int AllLoadRequests() const {
        return network().LoadRequests(AdFormat::Rewarded) + network().LoadRequests(AdFormat::Interstitial) +
               network().LoadRequests(AdFormat::AppOpen);
    }
    // Without a logged-in player the list is empty, so a test that counts these needs LogIn first.
    // Bodies are compared as dumped text, which makes key order and spacing part of the
    // expectation.
    std::vector<std::string> BackendEvents(const std::string& name) {
        std::vector<std::string> bodies;
        if (backend().playFabId().empty()) return bodies;
        for (const auto& event : backend().local()->ReadPlayerEvents(backend().playFabId()))
            if (event.EventName == name) bodies.push_back(event.Body.dump());
        return bodies;
    }
    size_t AnalyticsEvents(const std::string& name) {
        return platform::cloud::Analytics::Instance().Events(name).size();
    }

    int job_ = -1;
    std::vector<bool> popups_;
};

TEST_F(Ads, EveryConsentPathClosesTheConsentJobAndStartsAdsOnlyWithConsent) {
    enum class Answer { None, Consent, Decline };
    struct Case {
        const char* name;
        bool formRequired;
        std::function<void(ConsentInformation&)> fault;
        Answer answer;
        bool adsStarted;
        const char* log;
    };
    const Case cases[] = {
        {"no form needed", false, {}, Answer::None, true, "Initialize AdMob after consent is approved."},
        {"form answered with consent", true, {}, Answer::Consent, true, "Initialize AdMob after consent is approved."},
        {"form answered without consent", true, {}, Answer::Decline, true, "IABTCF_PurposeConsents: 00000000000"},
        {"information update fails", true,
         [](ConsentInformation& c) {
             c.FailNextUpdate({1, "Consent update failed"});
         },
         Answer::None, false, "Consent update failed"},
        {"form fails", true,
         [](ConsentInformation& c) {
             c.FailNextForm({2, "Consent form failed"});
         },
         Answer::None, false, "Consent form failed"},
        {"form throws", true, [](ConsentInformation& c) { c.ThrowOnNextForm("Consent form threw"); }, Answer::None,
         false, "Consent form threw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BootAds();
        // Reset drops the consent stored by an earlier case; kept, it would let ads start at once,
        // as the next test shows, and the failing cases would see requests.
        ConsentInformation::Install({.formRequired = c.formRequired}).Reset();
        if (c.fault) c.fault(consent());
        StartConsent();
        if (c.answer != Answer::None) {
            ASSERT_TRUE(RunUntil([] { return ConsentInformation::Instance().IsFormShowing(); }));
            RunFrames(3);
            EXPECT_TRUE(ConsentJobOpen()) << "the form holds the loading";
            EXPECT_FLOAT_EQ(ConsentJobProgress(), 0.75f);
            auto* form = ads().gameObject().Find("ConsentFormCanvas");
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->activeInHierarchy());
            // Declining still ends with ads started and four requests: the answer affects what the
            // network fills, not whether it is asked. Only the three failing cases leave AdMob
            // unstarted.
            consent().AnswerForm(c.answer == Answer::Consent);
        }
        ASSERT_TRUE(RunUntil([this] { return !ConsentJobOpen(); }));
        RunFrames(10);
        EXPECT_EQ(ads().mobileAdsStartedInit, c.adsStarted);
        EXPECT_TRUE(logs().Contains(c.log));
        if (!c.adsStarted) {
            // Neither a failed show nor another screen's preload asks the network for an ad.
            RunFor(5);
            EXPECT_FALSE(ads().PlayRewardedAD(AdRewardCallback::ShopDiamonds));
            ads().CreateAndLoadInterstitialAd(1);
            ads().CreateAndLoadRewardedAd();
            RunFrames(10);
            EXPECT_EQ(AllLoadRequests(), 0);
        } else {
            EXPECT_EQ(AllLoadRequests(), 4) << "rewarded, both placements, app open";
        }
    }
}

TEST_F(Ads, ConsentFromAnEarlierRunStartsAdsBeforeTheInformationArrives) {
    AnswerTheFirstConsentForm(true);

    Relaunch();
    ConsentInformation::Install({.formRequired = true});
    StartConsent();
    // A single frame, so the start can only come from the consent kept across Relaunch and not
    // from the information that is still on its way.
    RunFrames(1);
    EXPECT_TRUE(ads().mobileAdsStartedInit);
    EXPECT_TRUE(logs().Contains("Initialize AdMob in Update, because consent is already approved before."));
    ASSERT_TRUE(RunUntil([this] { return !ConsentJobOpen(); }));
    EXPECT_FALSE(consent().IsFormShowing());
}

TEST_F(Ads, ARewardedAdPaysTheReceiverOfItsNumberAtTheEndOfTheFrameThenReloads) {
    StartWithAdsLoaded();
    auto& shop = engine::CreateGameObject("Shop").AddComponent<Payer>();
    // Ties the payment to the component: PlayRewardedAD is given only the number ShopDiamonds, and
    // a live receiver for it is needed when the reward falls due.
    AdRewardReceivers::Register(AdRewardCallback::ShopDiamonds, shop, [&shop] { ++shop.paid; });
    int closes = 0;
    ads().onRewardedAdClosed.Add([&closes] { ++closes; });

    ASSERT_TRUE(ads().PlayRewardedAD(AdRewardCallback::ShopDiamonds));
    EXPECT_TRUE(ads().rewardedAdIsShowing);
    EXPECT_TRUE(ads().backgroundCoverUp->activeSelf());
    // The overlay's Close shows after a few seconds, and a tap on it closes the ad.
    RunFrames(2);
    auto* close = ads().gameObject().Find("AdvertisementCanvas/Page/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(ads().gameObject().Find("AdvertisementCanvas")->activeSelf());
    EXPECT_FALSE(close->activeSelf());
    RunFor(AdScreens::kCloseAfterSeconds + 0.1);
    ASSERT_TRUE(close->activeSelf());
    close->GetComponent<engine::Button>()->onClick.Invoke();
    // The click only closes the ad; the payment follows at the end of a frame, so it is awaited
    // and then counted to make sure it came once.
    ASSERT_TRUE(RunUntil([&shop] { return shop.paid > 0; }));
    EXPECT_EQ(shop.paid, 1);
    EXPECT_TRUE(logs().Contains("Rewarded ad rewarded the user. Type: Reward, amount: 1."));
    EXPECT_FALSE(ads().rewardedAdIsShowing);
    EXPECT_FALSE(ads().backgroundCoverUp->activeSelf());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(network().LoadRequests(AdFormat::Rewarded), 2) << "a new ad loads at once";
    // Facebook events are held until the SDK is ready, hence the wait; the check for an empty list
    // has to come before back().
    ASSERT_TRUE(RunUntil([] {
        return !platform::social::Facebook::Instance().AppEvents().empty() &&
               platform::social::Facebook::Instance().AppEvents().back() == "AD_Diamond";
    }));
    EXPECT_EQ(platform::social::AppsFlyer::Instance().Events(), std::vector<std::string>{"evt_RewardedAdImpression"});
}

TEST_F(Ads, ARewardForAGoneReceiverIsDroppedWithALine) {
    StartWithAdsLoaded();
    // This test registers no receiver for DailyLogin, whose number is the 3 in the log line. The
    // ad still shows and closes, and only the payment and its AD_DailyReward event drop out.
    ASSERT_TRUE(ads().PlayRewardedAD(AdRewardCallback::DailyLogin));
    RunFrames(2);
    network().CloseShowing();
    RunFrames(3);
    EXPECT_TRUE(logs().Contains("Rewarded ad reward for callback 3 dropped: no receiver is alive"));
    EXPECT_TRUE(platform::social::Facebook::Instance().AppEvents().empty() ||
                platform::social::Facebook::Instance().AppEvents().back() != "AD_DailyReward");
}

TEST_F(Ads, AnExpiredRewardedAdGivesThePopupAndAReloadAndACoolDown) {
    StartWithAdsLoaded();
    auto held = ads().rewardedAd;
    // Only the wall clock moves; the loaded ad is still in place but has become too old to show,
    // so the refusal is about age. The popup's flag stays false, as consent is not the reason.
    engine::WallClock::SetUtcNow(engine::WallClock::UtcNow().AddMinutes(61));
    EXPECT_FALSE(ads().PlayRewardedAD(AdRewardCallback::ShopEnergy));
    EXPECT_EQ(popups_, std::vector<bool>{false});
    EXPECT_TRUE(logs().Contains("Rewarded ad not loaded"));
    EXPECT_EQ(network().LoadRequests(AdFormat::Rewarded), 2);
    EXPECT_FALSE(held->CanShowAd()) << "the old ad is destroyed";
    ASSERT_TRUE(RunUntil([] { return AdMobManager::instance->rewardedAd != nullptr; }));

    // Within 4 s of a failed attempt: refused without a popup, though an ad is there now.
    EXPECT_FALSE(ads().PlayRewardedAD(AdRewardCallback::ShopEnergy));
    EXPECT_EQ(popups_.size(), 1u);
    EXPECT_TRUE(logs().Contains("Rewarded ad load failed in cool down"));
    RunFor(AdMobManager::loadAdFailedCoolDown);
    EXPECT_TRUE(ads().PlayRewardedAD(AdRewardCallback::ShopEnergy));
}

TEST_F(Ads, ThePopupsConsentFlagFollowsTheConsentStrings) {
    AnswerTheFirstConsentForm(false);
    RunFrames(10);
    EXPECT_EQ(ads().rewardedAd, nullptr) << "no fill without consent to purpose 1";
    EXPECT_FALSE(ads().PlayRewardedAD(AdRewardCallback::ShopEnergy));
    EXPECT_EQ(popups_, std::vector<bool>{true});
    // This test does not wait for Firebase, so the event may have been sent already or still sit
    // in the queue.
    EXPECT_TRUE(AnalyticsEvents("AdLoadFail") > 0 || FirebaseManager::instance->QueuedEventCount() > 0);

    struct Case {
        // Each string has one character per purpose or vendor, counted from 1, with '1' for yes:
        // 11000010110 sets 1, 2, 7, 9 and 10. Purpose 1 needs consent itself, while 2, 7, 9 and 10
        // may also rest on legitimate interest, if the vendor string for that interest agrees.
        std::string purposes, vendors, purposeLI, vendorLI;
        bool can;
    };
    const std::string v755(755, '1');
    // One character short, so position 755 does not exist; that has to read as a no instead of
    // running past the end.
    const std::string v754(754, '1');
    const Case cases[] = {
        {"11111111111", v755, "", "", true},
        {"11000010110", v755, "", "", true},                // exactly purposes 1, 2, 7, 9, 10
        {"11000000110", v755, "", "", false},               // purpose 7 neither consented nor by interest
        {"10000000000", v755, "01000010110", v755, true},   // 2, 7, 9, 10 by legitimate interest
        {"10000000000", v755, "01000010110", v754, false},  // the vendor string stops before 755
        {"11111111111", "", "11111111111", v755, false},    // no vendor consent string
        {"01111111111", v755, "", "", false},               // no purpose 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purposes + " / " + std::to_string(c.vendors.size()) + " / " + c.purposeLI);
        consent().WriteStrings({{platform::ads::kPurposeConsents, c.purposes},
                                {platform::ads::kVendorConsents, c.vendors},
                                {platform::ads::kPurposeLegitimateInterests, c.purposeLI},
                                {platform::ads::kVendorLegitimateInterests, c.vendorLI}});
        EXPECT_EQ(AdMobManager::ConsentFormCanRequestSuccessfulAds(), c.can);
    }
}

TEST_F(Ads, ThreeImpressionsOfFourTenthsOfACentGiveOneTotalEvent) {
    StartWithAdsLoaded();
    // The value is in millionths of a dollar: 4000 is 0.004. The running total goes 0.004, 0.008,
    // 0.012, and only the third passes the mark that sends the total event.
    network().options().paidPerImpression = {4000, "USD", 1};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunUntil([] { return AdMobManager::instance->IsInterstitialAdReady(0); }));
        ASSERT_TRUE(ads().PlayInterstitialAD(0));
        RunFrames(2);
        network().CloseShowing();
        RunFrames(2);
        EXPECT_EQ(AnalyticsEvents("Total_Ads_Revenue_001"), i == 2 ? 1u : 0u);
    }
    EXPECT_EQ(AnalyticsEvents("Ad_Impression_Revenue"), 3u);
    const auto total = platform::cloud::Analytics::Instance().Events("Total_Ads_Revenue_001").at(0);
    // The event carries the whole sum and the cache then goes back to 0, so nothing above the mark
    // is carried over. The default of -1 tells a stored 0 from a missing key.
    EXPECT_NEAR(std::get<double>(total.Parameters.at(0).Value), 0.012, 1e-6);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TroasCache", -1), 0);

    // Counted as dollars this would bring 0.009 into the cache; it must stay at 0.
    network().options().paidPerImpression = {9000, "EUR", 1};
    ASSERT_TRUE(RunUntil([] { return AdMobManager::instance->IsInterstitialAdReady(0); }));
    ASSERT_TRUE(ads().PlayInterstitialAD(0));
    RunFrames(2);
    EXPECT_EQ(AnalyticsEvents("Ad_Impression_Revenue"), 3u) << "other currencies are not reported";
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TroasCache", -1), 0);
}

TEST_F(Ads, TheAppOpenAdShowsOnResumeAfterChapterThreeNotTwo) {
    LogIn();
    StartWithAdsLoaded();
    auto resume = [this] {
        engine().SetApplicationPaused(true);
        engine().SetApplicationPaused(false);
        RunFrames(2);
    };
    engine::Prefs::SetInt("Offline1_MaximumFinishedChapter", 2);
    resume();
    EXPECT_FALSE(ads().appOpenAdIsShowing);
    EXPECT_EQ(network().Shows(AdFormat::AppOpen), 0);

    engine::Prefs::SetInt("Offline1_MaximumFinishedChapter", 3);
    // The chapter count now qualifies, so only this flag, and after it the open interstitial, can
    // hold the ad back.
    ads().dontShowAppOpenAd = true;
    resume();
    EXPECT_FALSE(ads().appOpenAdIsShowing);
    ads().dontShowAppOpenAd = false;
    ASSERT_TRUE(ads().PlayInterstitialAD(1));
    resume();
    EXPECT_EQ(network().Shows(AdFormat::AppOpen), 0) << "no ad over another";
    network().CloseShowing();
    RunFrames(2);

    resume();
    EXPECT_TRUE(ads().appOpenAdIsShowing);
    EXPECT_EQ(network().Shows(AdFormat::AppOpen), 1);
    ASSERT_TRUE(RunUntil([this] { return !BackendEvents("WatchAD").empty(); }));
    EXPECT_EQ(BackendEvents("WatchAD"), std::vector<std::string>{R"({"ADType":"AppOpen","CurrencyType":"null"})"});

    // Without an ad to show nothing is reported as watched.
    network().FailNextLoad(AdFormat::AppOpen);
    // Closing starts the next load, so the failure is armed before it; armed afterwards, it could
    // miss that load and appOpenAd would be filled.
    network().CloseShowing();
    RunFrames(10);
    ASSERT_EQ(ads().appOpenAd, nullptr);
    resume();
    RunFor(1);
    EXPECT_EQ(BackendEvents("WatchAD").size(), 1u);
}

TEST_F(Ads, AnInterstitialClosedOnAnEndsRowGoesHome) {
    StartWithAdsLoaded();
    system().AssignBookID("Offline1");
    system().AssignChapterID(1);
    engine::SceneManager::LoadScene("QVExampleChapter");
    RunFrames(2);
    auto* story = StoryHandler::Instance();
    auto start = story->StartStory("Offline1");
    ASSERT_TRUE(RunUntil([&start] { return start.IsCompleted(); }));
    const auto& rows = *story->m_story()->plots;
    int ends = -1, other = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string line = rows[i].Line;
        // Rows match in whatever case they are written. tolower is undefined for negative values
        // other than EOF, and char may be signed, hence the cast first.
        for (auto& ch : line) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (line == "ends" && ends < 0) ends = static_cast<int>(i);
        if (line != "ends" && other < 0) other = static_cast<int>(i);
    }
    ASSERT_GE(ends, 0);

    struct Case {
        int placement, row;
        bool home;
    };
    // Going home takes both placement 1 and an ends row, and the first two cases each lack one.
    // The case that goes home comes last, since it leaves the chapter scene that holds the story.
    for (const Case c : {Case{0, ends, false}, Case{1, other, false}, Case{1, ends, true}}) {
        SCOPED_TRACE(c.placement * 1000 + c.row);
        story->JumpStory(c.row);
        ASSERT_TRUE(RunUntil([&c] { return AdMobManager::instance->IsInterstitialAdReady(c.placement); }));
        ASSERT_TRUE(ads().PlayInterstitialAD(c.placement));
        RunFrames(2);
        network().CloseShowing();
        // Enough time for a scene change; in the first two cases it shows that none comes.
        RunFor(4);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.home ? "QVExampleBookshelf" : "QVExampleChapter");
    }
}

TEST_F(Ads, FacebookEventsWaitForTheSdkAndKeepThePlatformsNameForm) {
    // The apostrophe goes, and a run of dots loses one and turns the rest into spaces: the single
    // dot vanishes, two dots leave one space and three leave two.
    FacebookAnalyticsManager::BuyCG("Mira's. Kiss..Night...End");
    // Unlocking and buying report under the same name, so BuyOutfit_Mira_Clothes3 is expected
    // twice.
    FacebookAnalyticsManager::UnlockOutfit("Mira", "Clothes", 3);
    FacebookAnalyticsManager::BuyOutfit("Mira", "Clothes", 3);
    FacebookAnalyticsManager::EngagedUser();
    // The second call must add no event; FBEngagedUser set to 1 records that the first has been
    // made.
    FacebookAnalyticsManager::EngagedUser();
    ASSERT_TRUE(RunUntil([] { return platform::social::Facebook::Instance().AppEvents().size() >= 4; }));
    RunFrames(3);
    EXPECT_EQ(platform::social::Facebook::Instance().AppEvents(),
              (std::vector<std::string>{"BuyCG_Miras Kiss Night  End", "BuyOutfit_Mira_Clothes3",
                                        "BuyOutfit_Mira_Clothes3", "Engaged_User"}));
    EXPECT_EQ(engine::Prefs::GetInt("FBEngagedUser"), 1);
}

}  // namespace
