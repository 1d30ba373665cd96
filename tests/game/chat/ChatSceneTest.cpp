// The real chat scene against the chat endpoint stand-in: the start for a character, a line and
// its scripted three-piece reply shown and saved, contacts switching the character while endpoint
// lookups overlap, the endpoint table's failures, the pages, the header and the tutorial.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/chat/scene/ChatManager.h"
#include "game/chat/scene/ChatTutorialHandler.h"
#include "game/chat/scene/DialogPanel.h"
#include "game/chat/scene/UICanvasManager.h"
#include "tests/game/chat/ChatFixture.h"

namespace chatscene_test {
namespace {

using engine::Prefs;

class ChatScene : public ChatFixture {
protected:
    // Throws on a missing object, so a renamed path fails the test with that path in the message
    // instead of a null dereference.
    static engine::GameObject& Find(const std::string& path) {
        auto* found = engine::SceneManager::GetActiveScene().Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    static std::string TextOf(const std::string& path) { return Find(path).GetComponent<engine::Text>()->text; }
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on after a
    // failed tap. The frames afterwards let the scene react before anything is read.
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::InputSimulator::Tap(Find(path))) << path;
        RunFrames(3);
    }
    // Any part other than "LastChat" selects the time label. A missing row gives a marker text, so
    // it cannot be mistaken for a row whose label is empty.
    std::string RowText(const std::string& key, const char* part) {
        auto* row = ChatManager::instance->FindRow(key);
        if (!row) return "<no row>";
        const auto& label = std::string(part) == "LastChat" ? row->lastChatText : row->lastTimeText;
        return label ? std::string(label->text) : "";
    }
    // Returns once no chat is pending and a few more frames have run, so callers can read bubbles
    // and stored records straight away.
    void TypeAndSend(const std::string& line) {
        Find("ChatCanvas/DialogPanel/DownBar/InputField").GetComponent<engine::InputField>()->SetText(line);
        Tap("ChatCanvas/DialogPanel/DownBar/SendButton");
        ASSERT_TRUE(testing_support::PumpUntil([] { return !ChatBehaviour::isChatPending; }));
        RunFrames(3);
    }
};

TEST_F(ChatScene, ALineGetsItsScriptedThreePieceReplyCleanedShownAndSaved) {
    // Has to be set before the scene opens: without a chat language no greeting is sent, and the
    // bubble counts below would be three short.
    Prefs::SetString("AIChatLanguage", "English");
    save().ChangePlayerName("Sam");
    backend().local()->SetVirtualCurrency(backend().playFabId(), "SH", 5);
    ASSERT_TRUE(Await(data().FetchInventory()));
    OpenChat("Jun");
    // The greeting goes out once the lookup has ended; its reply is free and ends the first chat.
    ASSERT_TRUE(testing_support::PumpUntil([] { return !ChatBehaviour::isChatPending && !save().ReadFirstChat("Jun"); }));
    RunFrames(3);
    EXPECT_EQ(screen().BubbleTexts(),
              (std::vector<std::string>{"Hey, Sam!", "<i>waves from the pier</i>", "I was hoping you'd write."}));
    EXPECT_EQ(TextOf("ChatCanvas/DialogPanel/DialogTopBar/Name"), "Jun");
    EXPECT_EQ(controller().character_apiURL, server_->EndpointUrl("Jun"));

    TypeAndSend("test three pieces");
    const std::vector<std::string> reply = {"Welcome back, Sam.", "<i>Jun waves</i>", "Tell me about your day."};
    auto bubbles = screen().BubbleTexts();
    // Three greeting pieces, the typed line and three reply pieces make 7. The typed line is
    // therefore at index 3 and the reply starts at index 4.
    ASSERT_EQ(bubbles.size(), 7u);
    EXPECT_EQ(bubbles[3], "test three pieces");
    EXPECT_EQ(std::vector<std::string>(bubbles.begin() + 4, bubbles.end()), reply);
    const auto stored = RecordTexts(Stored(), "Jun");
    ASSERT_EQ(stored.size(), 7u);
    // Stored records match the bubbles one to one, with each reply piece as a record of its own.
    // The prefix tells the player's lines (P) from the character's (C).
    EXPECT_EQ(stored[3], "P: test three pieces");
    EXPECT_EQ(stored[6], "C: Tell me about your day.");
    // Two exchanges have taken place but only the typed one counts: one chat, one love point and
    // one shard, 5 - 1 = 4. The greeting adds to none of them.
    EXPECT_EQ(Stored().ReadChatTime("Jun"), 1);
    EXPECT_EQ(Stored().ReadLovePoint("Jun"), 1);
    EXPECT_TRUE(RunUntil([&] { return BackendBalance("SH") == 4; }, 3));
    EXPECT_EQ(RowText("Jun", "LastChat"), "Tell me about your day.");
    EXPECT_EQ(Find("ChatCanvas/MainNavigation/ChatPage/ContactList").transform().GetChild(0)->gameObject().name(), "Jun");
}

TEST_F(ChatScene, TheLatestLookupDecidesTheAddressWhicheverReadEndsFirst) {
    // Held reads let the test choose the order in which lookups end. The hold comes before the
    // scene loads, because opening the scene starts Jun's lookup.
    db_->HoldReads(true);
    FloatingAIChat::character = "Jun";
    engine::SceneManager::LoadScene("AIChatScene");
    ASSERT_TRUE(RunUntil([] { return LoadingBar::instance && LoadingBar::instance->started; }));
    EXPECT_TRUE(SendAndDisplayMessage::waitAILoading);
    // The player goes back to the contacts and picks Ronin while Jun's lookup is still out;
    // Ronin's answer comes first.
    UICanvasManager::instance->ExitDialog();
    RunFor(0.6);
    Tap("ChatCanvas/MainNavigation/ChatPage/ContactList/Ronin");
    // Picking Ronin starts a second lookup while the first stays out, so both answers will still
    // arrive.
    EXPECT_EQ(db_->HeldReads(), 2);
    ASSERT_TRUE(db_->ReleaseRead("API_URL/Ronin"));
    RunFrames(3);
    EXPECT_EQ(controller().character_apiURL, server_->EndpointUrl("Ronin"));
    // Waiting ends with the answer for the current character, even though Jun's older read is
    // still open.
    EXPECT_FALSE(SendAndDisplayMessage::waitAILoading);
    ASSERT_TRUE(db_->ReleaseRead("API_URL/Jun"));
    RunFrames(3);
    // Jun's late answer must be dropped. If it were stored, lines typed to Ronin would go to Jun's
    // endpoint.
    EXPECT_EQ(controller().character_apiURL, server_->EndpointUrl("Ronin"));
    EXPECT_EQ(save().nowCharNAme, "Ronin");
    EXPECT_EQ(FloatingAIChat::character, "Ronin");

    // A failed, cancelled or empty lookup leaves no address: nothing goes to the last one.
    db_->HoldReads(false);
    // Kind 0 fails the read, kind 1 cancels it, and kind 2 asks for a character without an
    // address.
    for (int kind = 0; kind < 3; ++kind) {
        // Each round first gets a real address again. Without that, the empty address of the round
        // before would satisfy the check and prove nothing.
        ChatEndpointTable::ChangeCharacter("Ronin");
        ASSERT_TRUE(RunUntil([] { return !SendAndDisplayMessage::waitAILoading; }));
        ASSERT_EQ(controller().character_apiURL, server_->EndpointUrl("Ronin"));
        // The failure is armed only after Ronin's lookup has ended, since it strikes whichever
        // read comes next.
        if (kind == 0) db_->FailNextRead();
        if (kind == 1) db_->CancelNextRead();
        ChatEndpointTable::ChangeCharacter(kind == 2 ? "Stranger" : "Aizen");
        // The waiting flag is already up when ChangeCharacter returns, so the wait below cannot
        // pass on the state left by the earlier lookup.
        EXPECT_TRUE(SendAndDisplayMessage::waitAILoading);
        ASSERT_TRUE(RunUntil([] { return !SendAndDisplayMessage::waitAILoading; })) << kind;
        EXPECT_EQ(controller().character_apiURL, "") << kind;
    }
    EXPECT_TRUE(logs().Contains("database null"));
    EXPECT_TRUE(logs().Contains("Stranger API_URL: "));
}

TEST_F(ChatScene, WithoutAChatLanguageTheSceneOpensWithoutAGreeting) {
    OpenChat("Aizen");
    // The extra frames give a greeting the chance to appear, so that its absence means something.
    RunFrames(10);
    EXPECT_FALSE(ChatBehaviour::isChatPending);
    EXPECT_TRUE(screen().BubbleTexts().empty());
    EXPECT_EQ(server_->Answered(200), 0);
    EXPECT_EQ(save().nowCharNAme, "Aizen");
}

TEST_F(ChatScene, ContactsShowTheNewestLineAndMoveByKey) {
    save().ChangePlayerName("Sam");
    // Saved before the scene opens, so the row has to be filled from the save. The word olvenargit
    // in the stored line is shown as the player's name: "olvenargit, hi" becomes "Sam, hi".
    save().SaveChatRecord("QueenK", false, "olvenargit, hi", "20260615103000");
    OpenChat("Jun");
    EXPECT_EQ(RowText("QueenK", "LastChat"), "Sam, hi");
    EXPECT_EQ(RowText("QueenK", "LastTime"), "20260615103000");
    // A character without records gets an inviting line and an empty time, not a blank row.
    EXPECT_EQ(RowText("Aizen", "LastChat"), "Lets talk with her/him.");
    EXPECT_EQ(RowText("Aizen", "LastTime"), "");
    EXPECT_EQ(TextOf("ChatCanvas/MainNavigation/ChatPage/ContactList/QueenK/Name"), "Queen K");
    // The row of a character whose shown name is not its key still comes to the top.
    save().ChangeNowChar("QueenK");
    // The row is looked up by the key QueenK while its label reads "Queen K", so a search by the
    // shown name would find nothing to move.
    DialogPanel::instance->UpdateContactItemQue();
    EXPECT_EQ(Find("ChatCanvas/MainNavigation/ChatPage/ContactList").transform().GetChild(0)->gameObject().name(), "QueenK");
}

TEST_F(ChatScene, PagesLightTheirTabAndMoveTheColourBar) {
    OpenChat("Jun");
    auto& pages = *UICanvasManager::instance;
    struct Case {
        void (UICanvasManager::*open)();
        int page;
        float x;
        const char* title;
    };
    for (const auto& c : std::vector<Case>{{&UICanvasManager::EnterSwipe, 1, -405, "Explore"},
                                           {&UICanvasManager::EnterContact, 2, -216, "Contact"},
                                           {&UICanvasManager::EnterChat, 3, -135, "Chat"},
                                           {&UICanvasManager::EnterSetting, 5, 405, "Setting"}}) {
        (pages.*c.open)();
        // The bar's position is compared only after this time has passed, when its move has ended.
        RunFor(0.7);
        EXPECT_EQ(pages.currentPage, c.page);
        EXPECT_FLOAT_EQ(pages.colorBar->anchoredPosition().x, c.x) << c.title;
        EXPECT_EQ(std::string(pages.navTopBarTitle->text), c.title);
        // Pages count from 1 and icons from 0, so page 5 lights icon 4. Entries without an icon
        // are skipped.
        for (int i = 0; i < 5; ++i) {
            if (!pages.navIconList[i]) continue;
            // Comparing the two conditions checks both directions: the current page's icon has the
            // lit colour and each other icon does not.
            EXPECT_EQ(pages.navIconList[i]->color == pages.onColor, i == c.page - 1) << c.title << " " << i;
        }
        EXPECT_TRUE(pages.settingPage->activeSelf() == (c.page == 5));
    }
    // Each call switches between two heights, so the third brings back the first. RunFor lets each
    // change finish before it is measured.
    for (float expected : {0.45f, 0.9f, 0.45f}) {
        pages.DialogPanelShowCharacter();
        RunFor(0.6);
        EXPECT_FLOAT_EQ(pages.conversationPanel->anchorMax().y, expected);
    }
}

TEST_F(ChatScene, TheLoveBarSpansTheCurrentLevelAndTheCounterFollowsShards) {
    save().AddLovePoint("Jun", 50);  // level 2 (45), 5 into its span of 45
    OpenChat("Jun");
    auto& header = *DialogPanel::instance;
    EXPECT_EQ(std::string(header.loveLevel->text), "2");
    // The slider runs over the current level only: level 3 begins at 90, so its span is 90 - 45 =
    // 45 and its value 50 - 45 = 5.
    EXPECT_FLOAT_EQ(header.loveSlider->maxValue(), 45);
    EXPECT_FLOAT_EQ(header.loveSlider->value(), 5);
    // The total of 550 is beyond the last threshold, 420. With no next level to measure against,
    // the bar stays full. The header follows the change without the scene being opened again.
    save().AddLovePoint("Jun", 500);
    EXPECT_EQ(std::string(header.loveLevel->text), "7");
    EXPECT_FLOAT_EQ(header.loveSlider->value(), header.loveSlider->maxValue());

    // A fetched balance is written at once.
    data().onShardsUpdated.Invoke(12, true);
    EXPECT_EQ(std::string(header.coinLabel->text), "12");
    data().onShardsUpdated.Invoke(11, false);
    // With false the label still shows 12 right after the event and reaches 11 only later, so it
    // is read both before and after the wait.
    EXPECT_EQ(std::string(header.coinLabel->text), "12");
    RunFor(3);
    EXPECT_EQ(std::string(header.coinLabel->text), "11");
}

TEST_F(ChatScene, TheFirstTypedLineShowsTheCostThenTheProfileAndRelationshipOverlays) {
    Prefs::SetString("AIChatLanguage", "English");
    OpenChat("Jun");
    ASSERT_TRUE(testing_support::PumpUntil([] { return !ChatBehaviour::isChatPending && !save().ReadFirstChat("Jun"); }));
    auto& tutorial = *ChatTutorialHandler::instance;
    // The greeting has already been answered here, so this shows that a reply alone does not start
    // the tutorial; it takes a typed line.
    EXPECT_FALSE(tutorial.IsChatTutorialShown());
    TypeAndSend("Hello");
    EXPECT_TRUE(tutorial.IsChatTutorialShown());
    // The shown mark is registered in the same key list as the save, so it travels with the
    // settings backup.
    EXPECT_TRUE(data().localPlayerPrefsKeys.Find("ChatTutorialShown"));
    EXPECT_TRUE(tutorial.sendMessageMinusStarPopup->activeSelf());
    // The popup cannot be closed at first. Its button unlocks after a delay that has ended by 5.1,
    // and a tap before then would not move the tutorial on.
    EXPECT_FALSE(tutorial.sendMessageMinusStarCloseBtn->interactable);
    RunFor(5.1);
    EXPECT_TRUE(tutorial.sendMessageMinusStarCloseBtn->interactable);
    Tap("ChatCanvas/SendMessageMinusStarPopup/Window/Panel/CloseButton");
    // Closing the popup brings up the cover, which stays until the character icon is tapped.
    EXPECT_TRUE(tutorial.coverUpObject->activeSelf());
    Tap("ChatCanvas/DialogPanel/DialogTopBar/CharacterIcon");
    EXPECT_FALSE(tutorial.coverUpObject->activeSelf());
    EXPECT_FALSE(tutorial.needShowRelationshipTutorial);  // the profile opened and started it
    EXPECT_TRUE(tutorial.relationshipContinueBtn->gameObject().activeSelf());
    // The continue button is visible but locked at first, so the overlay cannot be skipped before
    // the wait below.
    EXPECT_FALSE(tutorial.relationshipContinueBtn->interactable);
    RunFor(5.6);
    EXPECT_TRUE(tutorial.relationshipCoverUpBg->activeSelf());
    EXPECT_TRUE(tutorial.relationshipContinueBtn->interactable);
    Tap("ChatCanvas/RelationshipContinue");
    EXPECT_FALSE(tutorial.relationshipCoverUpBg->activeSelf());
    // A second line shows nothing more.
    Tap("ChatCanvas/ContactInfo/ProfilePanel/CloseButton");
    TypeAndSend("Hello again");
    // Both overlays are checked after a complete second exchange, when they would have appeared
    // again if the shown mark were ignored.
    EXPECT_FALSE(tutorial.sendMessageMinusStarPopup->activeSelf());
    EXPECT_FALSE(tutorial.coverUpObject->activeSelf());
}

}  // namespace
}  // namespace chatscene_test
