// The mailbox over the sample messages: listing order and expiry, the detail view, a claim that
// grants and records once (greyed at once, destroyable ones gone after closing, still claimed
// after a relaunch), refused claims that stay claimable, and ids that are not numbers.
#include <gtest/gtest.h>

#include "engine/core/time/DateTime.h"
#include "game/economy/MessageBoxManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace mailbox_test {
namespace {

class MailboxTest : public EconomyFixture {
protected:
    static MessageBoxManager& mail() { return *MessageBoxManager::instance; }
    // The list as its items stand: "id" ("-" when not tappable).
    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        auto& contact = mail().Contact->transform();
        for (int k = 0; k < contact.childCount(); ++k) {
            auto& item = contact.GetChild(k)->gameObject();
            if (item.isDestroying()) continue;
            std::string id = item.name().substr(std::string("Message_").size());
            if (!item.GetComponent<engine::Button>()->interactable) id += "-";
            ids.push_back(id);
        }
        return ids;
    }
    void Open() {
        mail().EnableContainer(true);
        RunFrames(2);
    }
    void OpenMessage(const std::string& id) {
        ASSERT_TRUE(mail().existingMessages.count(id)) << id;
        Tap(mail().existingMessages[id]->GetComponent<engine::Button>());
    }
    void ClaimOpened() {
        Tap(mail().Claim);
        WaitForCalls();
    }
    static MessageBoxManager::MessageData& Row(const std::string& id) {
        return *PlayFabTitleDataManager::instance->ReadMessageData(id);
    }
};

TEST_F(MailboxTest, MessagesAreListedByNumberWithoutExpiredGifts) {
    Open();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "3", "5", "6", "7", "10"})) << "4 ended in 2024";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info, "Message 4 destroyed due to expiration."));
    OpenMessage("3");
    EXPECT_EQ(std::string(mail().TitleNameText->text), "Launch Celebration");
    EXPECT_EQ(std::string(mail().iconText->text), "20");
    EXPECT_TRUE(mail().TimeObject->activeSelf());
    EXPECT_EQ(std::string(mail().timeText->text), "Until 12/31/2030 23:59:59");
    EXPECT_EQ(std::string(mail().ButtonText->text), "Claim");
    const std::string screen = Screen();
    EXPECT_NE(screen.find("Launch Celebration"), std::string::npos) << screen;
    mail().OnClick_CloseBtn();
    Open();
    OpenMessage("1");
    EXPECT_FALSE(mail().TimeObject->activeSelf()) << "no end date";
}

// A gift whose end date passes while the mailbox is open leaves within a minute.
TEST_F(MailboxTest, AGiftLeavesWhenItsEndDatePasses) {
    Row("7").EndDate = engine::DateTime::Now().AddSeconds(30).ToString("MM/dd/yyyy HH:mm:ss");
    Open();
    EXPECT_EQ(mail().existingMessages.count("7"), 1u);
    RunFor(61);
    EXPECT_EQ(mail().existingMessages.count("7"), 0u);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "3", "5", "6", "10"}));
}

TEST_F(MailboxTest, AClaimGrantsAndRecordsOnceAndStaysClaimed) {
    const int diamonds = BackendBalance("DM"), energy = BackendBalance("EN");
    Open();
    OpenMessage("1");
    ClaimOpened();
    EXPECT_EQ(BackendBalance("DM"), diamonds + 50);
    EXPECT_EQ(BackendBalance("EN"), energy + 20);
    const std::string stamp = BackendUserData("ClaimedMessage_1");
    EXPECT_EQ(stamp.size(), std::string("2026-06-15T12:00:00.0000000Z").size()) << stamp;
    EXPECT_EQ(stamp.back(), 'Z');
    EXPECT_FALSE(mail().Claim->interactable);
    EXPECT_EQ(std::string(mail().ButtonText->text), "Claimed");
    EXPECT_EQ(Listed().front(), "1-");
    mail().OnClick_CloseBtn();
    Open();
    EXPECT_EQ(Listed().front(), "1-");
    RelaunchAndLogIn();
    Open();
    EXPECT_EQ(Listed().front(), "1-");
    EXPECT_EQ(BackendBalance("DM"), diamonds + 50);
}

TEST_F(MailboxTest, ADestroyableGiftLeavesOnceClaimedAndClosed) {
    Open();
    OpenMessage("3");
    ClaimOpened();
    EXPECT_EQ(Listed()[2], "3-") << "grey at once";
    mail().OnClick_CloseBtn();
    RunFrames(1);
    Open();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "5", "6", "7", "10"}));
    RelaunchAndLogIn();
    Open();
    EXPECT_EQ(mail().existingMessages.count("3"), 0u);
}

// A refused claim grants nothing, writes no flag and leaves the message claimable; a refresh
// while a claim is on its way never makes the item tappable again.
TEST_F(MailboxTest, ARefusedClaimStaysClaimableAndARefreshMidClaimKeepsItLocked) {
    const int diamonds = BackendBalance("DM");
    Open();
    OpenMessage("7");
    FailGrants();
    Tap(mail().Claim);
    mail().RefreshMessageList();
    EXPECT_EQ(Listed()[5], "7-");
    WaitForCalls();
    ASSERT_TRUE(RunUntil([] { return !MessageBoxManager::instance->claiming(); }, 10));
    EXPECT_EQ(BackendBalance("DM"), diamonds);
    EXPECT_EQ(BackendUserData("ClaimedMessage_7"), "<none>");
    EXPECT_EQ(Listed()[5], "7");
    EXPECT_TRUE(mail().Claim->interactable);
    EXPECT_TRUE(errorPopupShown());
    ClaimOpened();
    EXPECT_EQ(BackendBalance("DM"), diamonds + 10);
    EXPECT_NE(BackendUserData("ClaimedMessage_7"), "<none>");
}

TEST_F(MailboxTest, UnknownRewardsAreSkippedAndIdsThatAreNotNumbersAreNotListed) {
    auto& list = PlayFabTitleDataManager::instance->messageSO->MessageDataList;
    auto odd = Row("2");
    odd.MessageID = "1e3";
    list.push_back(odd);
    const int potions = Balance("item_energypotion");
    Open();
    EXPECT_EQ(mail().existingMessages.count("1e3"), 0u);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Message id 1e3 is not a decimal number"));
    OpenMessage("5");
    ClaimOpened();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Unknown reward type: stardust. Skipping."));
    EXPECT_EQ(Balance("item_energypotion"), potions + 2);
    EXPECT_NE(BackendUserData("ClaimedMessage_5"), "<none>");
}

}  // namespace
}  // namespace mailbox_test
