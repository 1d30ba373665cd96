// Backend player events written after the login in their field order, the analytics queue and
// property cache flushed after the login with the player id, and the rewarded-ad receivers.
#include <gtest/gtest.h>

#include "game/services/AdRewardReceivers.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "platform/cloud/Analytics.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace {

using platform::cloud::Analytics;
using platform::cloud::AnalyticsRecordKind;

// Boots both analytics services in a Title scene and compares what reaches the far side: the local
// backend's player event list and the platform Analytics records. Tests call events() or
// firebase() first, step frames, log in, then poll the receiving list, so the expectations cover
// timing as well as order. The backend list stays empty until a login gives a player id, which is
// how the tests tell held events from written ones. The last test leaves the services alone and
// drives the static reward receiver table, which is keyed by callback number and owner.
class AnalyticsFixture : public PlayerDataFixture {
protected:
    // Calls EngineFixture::SetUp by name, which bypasses any SetUp in PlayerDataFixture, so the
    // scene booted here is the one the tests run in.
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) {
                   BuildPlayerScene(scene);
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
                   // debug has to be off here, because a set flag suppresses player events, as the
                   // second test shows.
                   scene.CreateObject("PlayFabAnalyticsManager").AddComponent<PlayFabAnalyticsManager>().debug = false;
               }}});
        // A frame passes before a test body uses the static instance pointers, which the accessors
        // below dereference without a null check.
        RunFrames(1);
    }
    static PlayFabAnalyticsManager& events() { return *PlayFabAnalyticsManager::instance; }
    static FirebaseManager& firebase() { return *FirebaseManager::instance; }
    // The player's events as the backend holds them: name and body, oldest first.
    std::vector<std::string> BackendEvents() {
        std::vector<std::string> written;
        // Without a player id there is nothing to read yet; returning an empty list lets RunUntil
        // poll this before the login has finished.
        if (backend().playFabId().empty()) return written;
        // Cloud script entries are skipped, since they would shift a list that is compared by
        // position and length. The others become one string of name, space and JSON body, such as
        // DailyReward {"Day":7,"Resign":false}.
        for (const auto& event : backend().local()->ReadPlayerEvents(backend().playFabId()))
            if (event.EventName != "player_executed_cloudscript") written.push_back(event.EventName + " " + event.Body.dump());
        return written;
    }
};

TEST_F(AnalyticsFixture, PlayerEventsRaisedBeforeLoginAreWrittenAfterItWithTheirFieldsInOrder) {
    events().Languages("English", true);
    // The third card is left blank on purpose: an unfilled slot in a full call still writes Card3
    // as an empty string and Card3Level as 0, so later cards keep their numbers.
    events().Battle("stage_battle_main_normal_001", "Victory", 3, "card_001", 5, "card_002", 6, "", 0, "card_004", 8,
                    "card_005", 9);
    // The short form writes only BattleID and Action; the star and card fields are absent rather
    // than zero.
    events().Battle("stage_battle_main_normal_001", "Start");
    events().Milestone(2, true);
    // The list is spread over Cards1 to Cards3 in draw order, and the repeated card_010 keeps both
    // of its places.
    events().Gacha(3, {"card_010", "card_011", "card_010"}, "Normal Gacha Pool");
    // The call passes the new level and rank (11, 1) before the old ones (9, 0), while the body
    // writes the old pair first. Swapping either side would still compile, as the values are plain
    // numbers.
    events().CardGlow("card_003", 11, 1, 9, 0, 450, "LevelUp");
    events().WatchAD("AppOpen", "null");
    events().AIChatGift("Sera", "English", 30, 2, "gift_rose", 3);
    events().AIChat("Sera", "English", 31, 2);
    events().Closet("Player", "Hair", 4, "Buy");
    events().Error("Battle", "no team");
    events().Test();
    events().DailyReward(7, false);
    // This call and the three after it have no line in the expected list, so the exact comparison
    // also proves that they write no player event.
    events().EarnResource("currency_diamonds", 5, 0, 5, "Battle");
    events().SpendResource("currency_diamonds", 5, 5, 0, "Battle");
    events().Tutorial("LevelUp", "begin");
    events().Story("stage_story_main_001", "done");
    RunFrames(5);

    LogIn();
    // Seventeen calls give thirteen entries, in call order. The strings are compared whole, so a
    // change in field order, key spelling or number format fails the test.
    const std::vector<std::string> expected = {
        R"(LanguagesUsed {"Languages":"English","FirstOpen":true})",
        R"(Battle {"BattleID":"stage_battle_main_normal_001","Action":"Victory","Star":3,"Card1":"card_001","Card1Level":5,)"
        R"("Card2":"card_002","Card2Level":6,"Card3":"","Card3Level":0,"Card4":"card_004","Card4Level":8,"Card5":"card_005",)"
        R"("Card5Level":9})",
        R"(Battle {"BattleID":"stage_battle_main_normal_001","Action":"Start"})",
        R"(Milestone {"Milestone":2,"RewardTaked":true})",
        R"(Gacha {"GachaPool":"Normal Gacha Pool","GachaTime":3,"Cards1":"card_010","Cards2":"card_011","Cards3":"card_010"})",
        R"(CardGlow {"CardID":"card_003","PreviousLevel":9,"PreviousRank":0,"NowLevel":11,"NowRank":1,"UsedEXP":450,"Action":"LevelUp"})",
        R"(WatchAD {"ADType":"AppOpen","CurrencyType":"null"})",
        R"(AIChat {"Charater":"Sera","Languages":"English","Action":"Gift","LovePoint":30,"LoveLevel":2,"Gift":"gift_rose","GiftCount":3})",
        R"(AIChat {"Charater":"Sera","Languages":"English","Action":"Chat","LovePoint":31,"LoveLevel":2})",
        R"(CharaterCloths {"Charater":"Player","Part":"Hair","ItemIndex":4,"Action":"Buy"})",
        R"(ErrorLog {"ErrorType":"Battle","ErrorInfo":"no team"})",
        R"(TEST {"TestString":"test","TestBool":true,"TestInt":1})",
        R"(DailyReward {"Day":7,"Resign":false})",
    };
    ASSERT_TRUE(RunUntil([&] { return BackendEvents().size() >= expected.size(); }));
    // The wait above ends at thirteen entries; these extra frames give a surplus or repeated event
    // the chance to appear before the exact comparison.
    RunFrames(5);
    EXPECT_EQ(BackendEvents(), expected);
    EXPECT_TRUE(logs().Contains("Successfully logged gacha pull ✨"));
}

TEST_F(AnalyticsFixture, WithDebugSetNoPlayerEventIsWritten) {
    events().debug = true;
    LogIn();
    events().WatchAD("Rewarded", "Energy");
    events().Test();
    // Absence has no condition to poll for, so a fixed second is given in which an event would
    // have had time to arrive.
    RunFor(1);
    EXPECT_TRUE(BackendEvents().empty());
}

TEST_F(AnalyticsFixture, QueuedEventsAndCachedPropertiesReachAnalyticsAfterLoginWithThePlayerId) {
    // False means the event was queued and not sent; it is not lost, as A and B turn up after the
    // login.
    EXPECT_FALSE(firebase().LogEvent("A"));
    EXPECT_FALSE(firebase().LogEvent("B", {{"value", 2}}));
    EXPECT_FALSE(firebase().SetUserProperty("Diamond_Now_Amount", "10"));
    // The second value replaces the first under the same name, so a single record with 12 is
    // expected later and none with 10.
    EXPECT_FALSE(firebase().SetUserProperty("Diamond_Now_Amount", "12"));
    EXPECT_TRUE(logs().Contains("Diamond_Now_Amount12 cannot be set now because Firebase is initializing."));

    // Online: the services initialise before the login has been started.
    InternetManager::instance->CheckInternetConnection(false);
    ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->isInitialized(); }));
    // Once initialised, a new event goes straight out even without a login, so it overtakes A and
    // B, which stay in the queue.
    EXPECT_TRUE(firebase().LogEvent("C"));
    RunFor(2);
    EXPECT_EQ(firebase().QueuedEventCount(), 2u) << "held until the login";

    LogIn();
    ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->QueuedEventCount() == 0; }));
    const std::string id = data().playFabID;
    ASSERT_FALSE(id.empty());
    std::vector<std::string> seen;
    // Each record is flattened to one string so that a single comparison covers kind, content and
    // order. An event shows its user after the @, with - where no user id was set.
    for (const auto& record : Analytics::Instance().Records()) {
        switch (record.Kind) {
            case AnalyticsRecordKind::Event: seen.push_back(record.Name + "@" + record.UserId.value_or("-")); break;
            case AnalyticsRecordKind::UserProperty: seen.push_back(record.Name + "=" + record.Value.value_or("")); break;
            case AnalyticsRecordKind::UserId: seen.push_back("id " + record.Value.value_or("")); break;
        }
    }
    // C left before the login and has no user. The id must be set before the cached property and
    // the queued events, otherwise A and B would be recorded without their player.
    EXPECT_EQ(seen, (std::vector<std::string>{"C@-", "id " + id, "Diamond_Now_Amount=12", "A@" + id, "B@" + id}));
    EXPECT_TRUE(firebase().SetUserProperty("Ticket_Now_Amount", "3"));
}

struct Payer : engine::Component {
    int paid = 0;
};

TEST_F(AnalyticsFixture, RewardsReachTheLiveReceiverOfTheirNumberOnly) {
    auto& shop = engine::CreateGameObject("Shop").AddComponent<Payer>();
    auto& gift = engine::CreateGameObject("GiftShop").AddComponent<Payer>();
    // Each lambda copies its own id and adds that number, so the total in paid tells which
    // receivers ran.
    for (int id : {AdRewardCallback::ShopEnergy, AdRewardCallback::ShopDiamonds, AdRewardCallback::ShopShards})
        AdRewardReceivers::Register(id, shop, [&shop, id] { shop.paid += id; });
    AdRewardReceivers::Register(AdRewardCallback::ChatGift, gift, [&gift] { ++gift.paid; });
    // The receiver fails the test if it runs, so 9 must be turned away at Register or at Dispatch;
    // the false result below confirms it.
    AdRewardReceivers::Register(9, shop, [] { FAIL() << "no such number"; });

    EXPECT_TRUE(AdRewardReceivers::Dispatch(AdRewardCallback::ShopDiamonds));
    EXPECT_TRUE(AdRewardReceivers::Dispatch(AdRewardCallback::ShopShards));
    // The total is the diamonds number plus the shards number, each added once.
    EXPECT_EQ(shop.paid, 6);
    // A valid number that has no receiver registered reports false.
    EXPECT_FALSE(AdRewardReceivers::Dispatch(AdRewardCallback::DailyLogin));
    EXPECT_FALSE(AdRewardReceivers::Dispatch(9));

    // Only its owner takes a receiver off; a destroyed owner's reward is dropped with a line.
    AdRewardReceivers::Unregister(AdRewardCallback::ChatGift, shop);
    // The shop's Unregister named a number held by the gift shop, so the gift receiver is still in
    // place and pays once.
    EXPECT_TRUE(AdRewardReceivers::Dispatch(AdRewardCallback::ChatGift));
    EXPECT_EQ(gift.paid, 1);
    engine::Destroy(&gift.gameObject());
    RunFrames(1);
    // The lambda holds a reference to the destroyed component, so Dispatch has to check the owner
    // and return false without calling it.
    EXPECT_FALSE(AdRewardReceivers::Dispatch(AdRewardCallback::ChatGift));
    EXPECT_TRUE(logs().Contains("Rewarded ad reward for callback 5 dropped: no receiver is alive"));
}

}  // namespace
