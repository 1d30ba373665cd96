// Summoning on the home shell over the local backend: which currency pays, the conversion popup
// and its failure, the shortage popup, the pity counter stored and loaded, a one-time pool
// closing, a grant that fails after the payment and is completed later without a second grant,
// the spend analytics, the reveal with one new card, share rewards, rates and the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/time/DateTime.h"
#include "engine/core/Application.h"
#include "engine/json/JsonParse.h"
#include "engine/ui/text/Text.h"
#include "game/cards/summon/GachaGrant.h"
#include "game/cards/summon/ProbabilityOfSummons.h"
#include "platform/cloud/Analytics.h"
#include "tests/game/cards/SummonFixture.h"

namespace summon_pull_test {
namespace {

using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;

class Summon : public SummonFixture {};

TEST_F(Summon, TheCurrencyThatPaysFollowsTheBalances) {
    struct Case {
        int ms, dm, pulls;
        int msAfter, dmAfter;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 0},         // exactly the count in moonstones
        {10, 600, 10, 0, 600},   // moonstones first
        {3, 600, 10, 3, 0},      // diamonds for all ten; the moonstones stay
        {0, 60, 1, 0, 0},        // one pull for 60 diamonds
    };
    auto& shown = Open();
    for (const auto& c : cases) {
        SetBalance("MS", c.ms);
        SetBalance("DM", c.dm);
        const auto before = Count(Cards());
        PullAndReveal(shown, c.pulls);
        EXPECT_EQ(Balance("MS"), c.msAfter) << c.ms << " MS, " << c.dm << " DM, " << c.pulls;
        EXPECT_EQ(Balance("DM"), c.dmAfter) << c.ms << " MS, " << c.dm << " DM, " << c.pulls;
        EXPECT_EQ(Count(Cards()), before + c.pulls);
        EXPECT_EQ(BackendUserData(summon::kPendingGrantKey), "<none>") << "the pending record stays";
    }
}

TEST_F(Summon, TheConversionTakesTheDiamondsWithTheMoonstonesOrNothing) {
    auto& shown = Open();
    SetBalance("MS", 3);
    SetBalance("DM", 420);
    shown.StartPull(10);
    ASSERT_TRUE(RunUntil([&] { return shown.NotEnoughMS->activeSelf(); }));
    EXPECT_NE(TextOf(shown.RechargeText).find("420"), std::string::npos) << TextOf(shown.RechargeText);
    EXPECT_EQ(TextOf(shown.MSText), "3");
    EXPECT_EQ(TextOf(shown.DMText), "420");

    // The backend refuses the exchange: no moonstone is added, no diamond taken, nothing drawn.
    backend().FailNext(BackendCall::GrantAndUpdateUserData, 3, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "down"));
    Click(shown.RechargeMSBotton);
    ASSERT_TRUE(RunUntil([&] { return !shown.pullRunning(); }, 30));
    EXPECT_EQ(Balance("MS"), 3);
    EXPECT_EQ(Balance("DM"), 420);
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(Interactable(shown.TenPull));

    // Cancelled: nothing changes and the screen is usable.
    shown.StartPull(10);
    ASSERT_TRUE(RunUntil([&] { return shown.NotEnoughMS->activeSelf(); }));
    Click(shown.CancelRechargeMSBotton);
    RunFrames(5);
    EXPECT_FALSE(shown.pullRunning());
    EXPECT_FALSE(shown.NotEnoughMS->activeSelf());
    EXPECT_TRUE(Interactable(shown.OnePull));
    EXPECT_EQ(Balance("MS"), 3);
    EXPECT_EQ(Balance("DM"), 420);

    // Confirmed: 420 diamonds and the 3 moonstones pay for the ten.
    shown.StartPull(10);
    ASSERT_TRUE(RunUntil([&] { return shown.NotEnoughMS->activeSelf(); }));
    Click(shown.RechargeMSBotton);
    Reveal(shown);
    EXPECT_EQ(Balance("MS"), 0);
    EXPECT_EQ(Balance("DM"), 0);
    EXPECT_EQ(Count(Cards()), 10);
    EXPECT_TRUE(logs().Contains("Converted 420 DM to 7 MS and deducted successfully!"));
}

TEST_F(Summon, ShortOfBothOpensTheNotEnoughPopupAndChangesNothing) {
    auto& shown = Open();
    SetBalance("MS", 0);
    SetBalance("DM", 59);
    IAPPackPopup::notEnoughType = 2;
    shown.StartPull(1);
    ASSERT_TRUE(RunUntil([] { return IAPPackPopup::instance->isShown; }));
    EXPECT_EQ(IAPPackPopup::notEnoughType, 0);
    RunFrames(5);
    EXPECT_FALSE(shown.pullRunning());
    EXPECT_FALSE(shown.Block->activeSelf());
    EXPECT_TRUE(Interactable(shown.OnePull));
    EXPECT_EQ(Balance("DM"), 59);
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(BackendUserData("GuaranteedPulls_Normal Gacha Pool"), "50");
}

TEST_F(Summon, SpendAnalyticsFollowAKnownPayment) {
    auto& shown = Open();
    ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->isInitialized(); }));
    auto spends = [] {
        int n = 0;
        for (const auto& record : platform::cloud::Analytics::Instance().Records())
            if (record.Name == "spend_virtual_currency") {
                for (const auto& parameter : record.Parameters)
                    if (parameter.Name == "virtual_currency_name" &&
                        std::get<std::string>(parameter.Value) == "MoonStones")
                        ++n;
            }
        return n;
    };
    SetBalance("MS", 1);
    backend().FailNext(BackendCall::GrantAndUpdateUserData, 3, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "down"));
    shown.StartPull(1);
    ASSERT_TRUE(RunUntil([&] { return !shown.pullRunning(); }, 30));
    EXPECT_EQ(spends(), 0) << "a pull that was not paid reports no spend";
    PullAndReveal(shown, 1);
    EXPECT_EQ(spends(), 1);
}

TEST_F(Summon, TheStoredCounterIsLoadedBeforeAnySave) {
    // A player who has pulled before: the counter stands at 7.
    platform::backend::UpdateUserDataRequest request;
    request.Data["CurrentPool"] = "Normal Gacha Pool";
    request.Data["GuaranteedPulls_Normal Gacha Pool"] = "7";
    backend().local()->UpdateUserData(backend().playFabId(), request);
    Relaunch();
    // Opening the page saves the counter: only once the stored one is loaded.
    screen().EnableContainer(true);
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        ASSERT_EQ(BackendUserData("GuaranteedPulls_Normal Gacha Pool"), "7") << "frame " << i;
    }
    auto& shown = page(0);
    ASSERT_TRUE(shown.stateLoaded());
    EXPECT_EQ(shown.guaranteedPullsRemaining, 7);
    EXPECT_NE(TextOf(shown.Guaranteed_Text).find("<b>7</b>"), std::string::npos) << TextOf(shown.Guaranteed_Text);

    // Each card counts it down, a 5-star restarts it.
    SetBalance("MS", 10);
    PullAndReveal(shown, 1);
    const int afterOne = shown.guaranteedPullsRemaining;
    EXPECT_TRUE(afterOne == 6 || afterOne == 50) << afterOne;
    EXPECT_EQ(BackendUserData("GuaranteedPulls_Normal Gacha Pool"), std::to_string(afterOne));
}

TEST(SummonDraw, PityForcesAFiveStarExactlyAtOne) {
    summon::GachaPoolData pool{"Test", {{"ItemId", "card_001", 90, 3, false},
                                        {"ItemId", "card_003", 10, 4, false},
                                        {"ItemId", "card_006", 0, 5, false}}};  // never drawn by weight
    struct Case {
        int counter;
        int fiveStarAt;  // index of the guaranteed card, -1 for none
        int after;
    };
    for (const Case& c : {Case{1, 0, 50 - 9}, Case{3, 2, 50 - 7}, Case{11, -1, 1}, Case{0, -1, -10}}) {
        summon::PityCounter counter{c.counter, 50, false};
        const auto cards = summon::PerformPull(10, pool, counter);
        ASSERT_EQ(cards.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(cards[static_cast<size_t>(i)] == "card_006", i == c.fiveStarAt) << c.counter << " card " << i;
        EXPECT_EQ(counter.remaining, c.after) << c.counter;
        EXPECT_EQ(counter.obtainedFiveStar, c.fiveStarAt >= 0);
    }
    // A natural 5-star restarts the counter at the reset value itself.
    summon::GachaPoolData five{"Five", {{"ItemId", "card_006", 1, 5, false}}};
    summon::PityCounter counter{9, 50, false};
    summon::PerformPull(1, five, counter);
    EXPECT_EQ(counter.remaining, 50);
    // Without any 5-star the draw at 1 is a weighted one, and still counts as the 5-star.
    summon::GachaPoolData none{"None", {{"ItemId", "card_001", 1, 3, false}}};
    counter = {1, 10, false};
    EXPECT_EQ(summon::PerformPull(1, none, counter), std::vector<std::string>{"card_001"});
    EXPECT_EQ(counter.remaining, 10);
    EXPECT_TRUE(counter.obtainedFiveStar);
    // Weights that sum to 0 draw nothing.
    summon::GachaPoolData empty{"Empty", {{"ItemId", "card_001", 0, 3, false}}};
    EXPECT_FALSE(summon::PerformSinglePull(empty));
}

TEST_F(Summon, AOneTimePoolClosesAfterItsFiveStarAndStaysClosed) {
    // The Beginners' pool has no 5-star: its tenth card is the guarantee that closes it.
    auto& shown = Open(2);
    ASSERT_TRUE(shown.OneTimePool);
    SetBalance("MS", 20);
    PullAndReveal(shown, 10);
    EXPECT_TRUE(shown.closed());
    EXPECT_FALSE(Interactable(shown.OnePull));
    EXPECT_FALSE(Interactable(shown.TenAgainPull));
    EXPECT_FALSE(shown.GachaPool->activeSelf());
    EXPECT_EQ(BackendUserData("PoolClosed_Beginners' Gacha Pool"), "true");
    EXPECT_EQ(Count(Cards()), 10);

    Relaunch();
    auto& again = Open(2);
    EXPECT_TRUE(again.closed());
    EXPECT_FALSE(Interactable(again.TenPull));
    again.StartPull(1);  // a disabled button's pull: nothing is paid
    RunFrames(30);
    EXPECT_EQ(Balance("MS"), 10);
}

TEST_F(Summon, AGrantThatFailsAfterThePaymentIsCompletedOnceAtTheNextLaunch) {
    auto& shown = Open();
    SetBalance("MS", 10);
    PullWithGrantsLost(shown, 10);
    EXPECT_EQ(backend().CallCount(BackendCall::ExecuteCloudScript), summon::kGrantAttempts);
    EXPECT_EQ(Balance("MS"), 0) << "paid";
    EXPECT_TRUE(Cards().empty());
    const auto pending = summon::PendingGrant::Parse(BackendUserData(summon::kPendingGrantKey));
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->items.size(), 10u);
    EXPECT_TRUE(errorPopupShown());
    EXPECT_TRUE(Interactable(shown.TenPull));

    // The grant reached the backend once after all (its answer was lost): the next launch asks
    // again under the same pull id and gets the first answer, granting nothing more.
    platform::backend::ExecuteCloudScriptRequest request;
    request.FunctionName = summon::kGrantFunction;
    request.FunctionParameter = {{"items", pending->items}, {"isGuaranteed", false}, {"pullId", pending->pullId}};
    backend().local()->ExecuteCloudScript(backend().playFabId(), request);
    const auto granted = Cards();
    EXPECT_EQ(Count(granted), 10);

    Relaunch();
    ASSERT_TRUE(RunUntil([this] { return BackendUserData(summon::kPendingGrantKey) == "<none>"; }, 20));
    EXPECT_TRUE(RunUntil([&] { return logs().Contains("Pending grant of pull " + pending->pullId + " completed"); }));
    EXPECT_EQ(Cards(), granted);
}

TEST_F(Summon, APendingGrantIsCompletedBeforeTheNextPullPays) {
    auto& shown = Open();
    SetBalance("MS", 20);
    PullWithGrantsLost(shown, 10);
    PopupError::instance->EnableGeneralErrorPopup(false);
    PullAndReveal(shown, 10);
    EXPECT_EQ(Count(Cards()), 20);
    EXPECT_EQ(Balance("MS"), 0);
    EXPECT_TRUE(BackendUserData(summon::kPendingGrantKey) == "<none>");
}

TEST_F(Summon, OneNewCardRevealEndsWithoutASecondPass) {
    auto& shown = Open();
    SetBalance("MS", 1);
    const auto tapped = PullAndReveal(shown, 1);
    ASSERT_EQ(tapped.size(), 1u) << "a new player's first card is new";
    EXPECT_TRUE(logs().Contains("All new cards have been revealed!"));
    EXPECT_FALSE(shown.revealRunning());
    EXPECT_FALSE(shown.CardParent->activeSelf());
    EXPECT_TRUE(Interactable(shown.OnePull));
    EXPECT_TRUE(Interactable(shown.OneOKButton));
    // The slot says which card, with its rarity and that it is new.
    const std::string caption = TextOf(shown.OneCardList[0]->GetComponentInChildren<engine::Text>(true));
    EXPECT_NE(caption.find("★"), std::string::npos) << caption;
    EXPECT_NE(caption.find("New!"), std::string::npos) << caption;
    RunFor(5);
    EXPECT_FALSE(shown.revealRunning());
}

TEST_F(Summon, ATenPullShowsEachNewCardOnceAndItsNewCardsAreTheBackendsNew) {
    auto& shown = Open();
    SetBalance("MS", 10);
    const auto tapped = PullAndReveal(shown, 10);
    std::vector<std::string> unique = tapped;
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "a panel shown twice";
    std::set<std::string> held;
    for (const auto& [id, n] : Cards()) held.insert(id);
    EXPECT_EQ(std::set<std::string>(tapped.begin(), tapped.end()), held) << "every card is new to a new player";
    EXPECT_EQ(shown.newCards, held);
    EXPECT_EQ(Count(Cards()), 10);
    // A second ten: only cards not held before are new.
    SetBalance("MS", 10);
    const auto before = Cards();
    PullAndReveal(shown, 10);
    for (const auto& id : shown.newCards) EXPECT_FALSE(before.contains(id)) << id;
}

TEST_F(Summon, ShareRewardsAMoonstoneOncePerDayThenCoins) {
    auto& shown = Open();
    SetBalance("MS", 1);
    PullAndReveal(shown, 1);
    EXPECT_EQ(TextOf(shown.OneShareRewardAmountText), "x1");
    screen().StartShare();
    EXPECT_TRUE(screen().SharePanel->activeSelf());
    screen().Share("X");
    ASSERT_TRUE(RunUntil([] { return !screen().shareRunning(); }));
    EXPECT_EQ(Balance("MS"), 1);
    EXPECT_TRUE(screen().shared);
    EXPECT_FALSE(Interactable(shown.OneShareButton));
    EXPECT_EQ(engine::Application::openedUrls().back(),
              "https://twitter.com/intent/tweet?text=test&url=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.tavrek.game");
    const auto record = engine::TryParseJson<nlohmann::json>(BackendUserData("GachaShare"));
    EXPECT_EQ(record.value("lastShareDate", ""), engine::DateTime::Today().ToString("MM/dd/yyyy HH:mm:ss"));
    screen().Share("X");  // the same result again: nothing
    RunFrames(10);
    EXPECT_EQ(Balance("MS"), 1);

    // The next result's share on the same day brings coins.
    PullAndReveal(shown, 1);
    EXPECT_EQ(TextOf(shown.OneShareRewardAmountText), "x1000");
    screen().Share("FB");
    ASSERT_TRUE(RunUntil([] { return !screen().shareRunning(); }));
    EXPECT_EQ(Balance("CN"), 1000);

    // A date in the future is not today: the next share is the day's first again.
    PlayFabUserDataManager::instance->SetUserData("GachaShare", R"({"lastShareDate":"01/01/2099 00:00:00","other":1})");
    RunFrames(10);
    EXPECT_TRUE(screen().ReadIsTodayFirstTimeShare());
}

TEST_F(Summon, RatesShowEachEntrysShareOfItsPool) {
    auto& shown = Open();
    auto* rates = shown.gameObject().GetComponent<ProbabilityOfSummons>();
    ASSERT_TRUE(rates && rates->isInitialized());
    Click(rates->CheckInfo);
    ASSERT_EQ(rates->rows().size(), 3u);
    const char* expected[][2] = {{"Crimson Vow", "50.00%"}, {"Stone Warden", "30.00%"}, {"Twin Flames", "20.00%"}};
    for (size_t i = 0; i < 3; ++i) {
        auto* row = rates->rows()[i].get();
        EXPECT_EQ(TextOf(row->Find("NameText - RTLTMP")->GetComponent<engine::Text>()), expected[i][0]);
        EXPECT_EQ(TextOf(row->Find("PercentText - RTLTMP")->GetComponent<engine::Text>()), expected[i][1]);
    }
    EXPECT_TRUE(rates->rows()[2]->Find("Rank/5")->activeSelf());
    EXPECT_FALSE(rates->rows()[0]->Find("Rank/4")->activeSelf());
    Click(rates->CloseButton);
    EXPECT_TRUE(rates->rows().empty());
    EXPECT_EQ(ProbabilityOfSummons::Percent(1, 3), "33.33%");
}

TEST_F(Summon, TheCountdownShowsTotalHoursAndIsHiddenOnceOver) {
    auto& event = Open(1);
    ASSERT_TRUE(event.CountdownText);
    EXPECT_FALSE(event.CountdownText->gameObject().activeSelf()) << "the event ended on 2024-10-31";
    event.StartCountdown(engine::DateTime::Now() + engine::TimeSpan(1, 2, 3, 4) + engine::TimeSpan::FromMilliseconds(500));
    RunFrames(1);
    EXPECT_EQ(TextOf(event.CountdownText), "26:03:04");  // total hours, minutes, seconds
}

}  // namespace
}  // namespace summon_pull_test
