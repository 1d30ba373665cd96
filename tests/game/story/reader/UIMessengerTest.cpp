// The in-story messenger: the command's chat and modes, the bubbles' typing and writing times
// and tap hint, taps that finish a bubble or step on, and answers, a paid one costing diamonds
// once per book and given only when the charge goes through.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Prefs.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/home/PopupError.h"
#include "game/scenes/story/StoryEndPopups.h"
#include "game/story/engine/phone/MessengerHandler.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/story/reader/dialogue/UIJumpEffect.h"
#include "game/story/reader/choices/UIMessenger.h"
#include "game/story/reader/dialogue/UIMsgDialog.h"
#include "platform/backend/BackendClient.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"
#include "tests/game/story/engine/PhoneSceneFixture.h"

namespace story_test {
namespace {

using engine::Prefs;
using Tavrek::Story::MessengerHandler;
using Tavrek::Story::UI::GameAndEndHandler;
using Tavrek::Story::UI::UIJumpEffect;
using Tavrek::Story::UI::UIMessenger;
using Tavrek::Story::UI::UIMsgDialog;
using Type = Tavrek::Story::DialogHandler::DialogType;

// Reads the live chat's parts and drives it with taps on its popup. The accessors look the chat up
// anew at each call, because a test may shut the engine down and boot again, which would leave a
// stored pointer dangling. popup() dereferences what Find returns, so the popup has to exist by
// then.
class Messenger : public PhoneSceneFixture {
protected:
    static UIMessenger& chat() { return *UIMessenger::Instance(); }
    static engine::UIPopup& popup() { return *engine::Popups::Find(MessengerHandler::kPopupName); }
    // Null until a UIMessenger exists, so a wait can poll it from the first frame. BubbleText()
    // and Dots() dereference the result and belong after WaitForBubble().
    static UIMsgDialog* bubble() { return UIMessenger::HasInstance() ? chat().m_currentMsg() : nullptr; }
    static std::string BubbleText() { return bubble()->m_msgLabel->text; }
    static bool HintShown() { return chat().m_touchToContinue->activeSelf(); }
    // The bubbles, "<" for others' and ">" for the player's, with their texts.
    static std::vector<std::string> Bubbles() {
        // Takes each label's present text, so a bubble still in its dots adds five blanks and not
        // its line.
        std::vector<std::string> out;
        for (auto* b : chat().m_msgViewTransform->GetComponentsInChildren<UIMsgDialog>())
            out.push_back(std::string(b->_isPlayer ? "> " : "< ") + std::string(b->m_msgLabel->text));
        return out;
    }
    bool TapChat() { return TapOn("UIPopupMessenger/Proceed"); }
    static std::vector<UIJumpEffect*> Dots() { return bubble()->gameObject().GetComponentsInChildren<UIJumpEffect>(); }
    void WaitForBubble(const std::string& line) {
        // Compares line(), not the label, which holds blanks while the dots play. The wait can
        // therefore end while the bubble is still typing, and timed checks can start from its
        // first frame. The ASSERT needs this function to return void.
        ASSERT_TRUE(RunUntil([&] { return bubble() && bubble()->line() == line; }, 5)) << line;
    }
};

struct ContactCase {
    std::string line, contact;
};

TEST_F(Messenger, TextsOpensTheChatWithItsContactAndEndsClosesIt) {
    // The verb is matched by case: "texts Jun Park" yields what follows the verb, while "Texts
    // Jun" is kept whole as the contact. The word unknown is matched in any case, so "UnKnown"
    // becomes "Unknown Number" too.
    for (const auto& [line, contact] : std::vector<ContactCase>{{"texts Jun Park", "Jun Park"},
                                                                 {"Texts Jun", "Texts Jun"},
                                                                 {"texts unknown", "Unknown Number"},
                                                                 {"texts UnKnown", "Unknown Number"}}) {
        SCOPED_TRACE(line);
        // From the second pass on, the engine of the case before is up and has to go down before
        // the next boot.
        if (running()) ShutDown();
        // Plot indices: 0 is the first narrator line, 1 opens the chat, 2 and 3 end it, 4 is a
        // verb the chat has no action for, 5 is the closing line and 6 the hold the story comes to
        // rest on.
        BootWith({Say("narrator", "before"), Cmd("@messenger", line), Cmd("@messenger", "ends"),
                  Cmd("@messenger", "ends"), Cmd("@messenger", "waves"), Say("narrator", "after"), Cmd("@hold", "WaitForInput")});
        Start();
        ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 1; }, 5));
        EXPECT_EQ(mode(), Type::MESSENGER);
        EXPECT_TRUE(system()._isMessage);
        EXPECT_EQ(MessengerHandler::Instance()->CurrentMessengerCharacter, contact);
        // The opening command keeps the index at 1 for at least 0.15 s and gives it up within a
        // further second. Checking both sides catches a step taken at once as well as one that
        // never comes.
        RunFor(0.15);
        EXPECT_EQ(story().plotIndex(), 1) << "the story waits for the chat to show";
        ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 2; }, 1));
        // Two shown lines, before and after, mean that 2, 3 and 4 have been passed, so the checks
        // below see the state after the second ends.
        ASSERT_TRUE(RunUntil([] { return shown.size() == 2; }, 2));
        EXPECT_TRUE(popup().IsHidden());
        EXPECT_EQ(mode(), Type::NORMAL);
        EXPECT_FALSE(system()._isMessage);
        EXPECT_EQ(MessengerHandler::Instance()->CurrentMessengerCharacter, "");
        EXPECT_EQ(shown.back(), "narrator: after") << "a second ends and another verb only step on";
    }
}

// One bubble with its timetable. The hint time counts from the bubble's appearance and so includes
// the typing: 40 letters type for 1.0 s and hint at 4.0 s, 3.0 s after the text is there.
struct BubbleCase {
    std::string contact, actor, line;
    double typing;  // seconds of dots; 0: none
    bool written;   // finished 0.05 s after the dots (else at once)
    double hint;    // seconds to the tap hint
};

TEST_F(Messenger, EachBubbleTypesWritesAndHintsAtItsOwnTimes) {
    const std::string forty(40, 'x');
    // Two letters type for 0.1 s, not the 0.05 s that 40 letters in 1.0 s would give in
    // proportion. The player's own bubble and notices have no dots. In the last row the contact is
    // Notification, which makes a line from Bank a notice as well.
    const std::vector<BubbleCase> cases{
        {"Jun", "Jun", forty, 1.0, true, 4.0},
        {"Jun", "Jun", "Hi", 0.1, true, 3.1},
        {"Jun", "Player", "On my way", 0, true, 3.0},
        {"Jun", "Notification", "Jun sent a photo", 0, false, 3.0},
        {"Notification", "Bank", "Your balance is low", 0, false, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actor + ": " + c.line);
        if (running()) ShutDown();
        BootWith({Cmd("@messenger", "texts " + c.contact), Say("Player", "first"), Say(c.actor, c.line),
                  Cmd("@messenger", "ends"), Cmd("@hold", "WaitForInput")});
        Start();
        WaitForBubble("first");
        // A tap on an unfinished bubble finishes it instead of stepping on, so the tap has to
        // wait.
        ASSERT_TRUE(RunUntil([] { return bubble()->isFinished(); }, 1));
        ASSERT_TRUE(TapChat());
        WaitForBubble(c.line);
        EXPECT_FALSE(HintShown()) << "the tap hid it";
        if (c.typing > 0) {
            EXPECT_EQ(BubbleText(), "     ");
            EXPECT_EQ(Dots().size(), 3u);
            // The time already spent on the dots, taken off the next wait. For 1.0 s of typing:
            // 0.4 s, then 1.0 - 0.05 - 0.4 = 0.55 s, so the blanks are checked at 0.95 s and the
            // text at 1.01 s. For 0.1 s the dots are too short to check the hops, and the waits
            // are 0.05 s and 0.06 s.
            double at = 0;
            if (c.typing >= 0.5) {
                RunFor(at = 0.4);
                for (auto* dot : Dots()) EXPECT_TRUE(dot->jumping()) << "each dot hops after its own delay";
            }
            RunFor(c.typing - 0.05 - at);
            EXPECT_EQ(BubbleText(), "     ");
            RunFor(0.06);
            EXPECT_EQ(BubbleText(), c.line);
        }
        // Having its text in the label does not yet finish a written bubble; that comes within the
        // next 0.06 s. Notices are finished as soon as they appear.
        EXPECT_EQ(bubble()->isFinished(), !c.written);
        RunFor(0.06);
        EXPECT_TRUE(bubble()->isFinished());
        EXPECT_EQ(BubbleText(), c.line);
        EXPECT_EQ(bubble()->_isPlayer, c.actor == "Player");
        EXPECT_TRUE(Dots().empty());
        // For the first case, 4.0 - 1.0 - 0.2 = 2.8 s on top of the 1.07 s already run leads to
        // 3.87 s, short of the 4.0 s hint; the 0.2 s after it lead to 4.07 s.
        RunFor(c.hint - c.typing - 0.2);
        EXPECT_FALSE(HintShown());
        RunFor(0.2);
        EXPECT_TRUE(HintShown());
        EXPECT_TRUE(Shows(c.line)) << engine::ScreenView::Describe();
    }
}

TEST_F(Messenger, ATapDuringTheDotsEndsThemEarlyAndATapOnAFinishedBubbleStepsOn) {
    BootWith({Cmd("@messenger", "texts Jun"), Say("Jun", std::string(40, 'y')), Say("Jun", "next"),
              Cmd("@messenger", "ends"), Cmd("@hold", "WaitForInput")});
    Start();
    WaitForBubble(std::string(40, 'y'));
    // Forty letters would type for 1.0 s, so at 0.3 s the tap falls well inside the dots.
    RunFor(0.3);
    ASSERT_TRUE(TapChat());
    EXPECT_EQ(BubbleText(), std::string(40, 'y')) << "the dots end at the tap";
    RunFor(0.1);
    EXPECT_TRUE(bubble()->isFinished());
    // The first tap was spent on the dots: the story is still at this bubble, and it takes a
    // second tap to reach index 2.
    EXPECT_EQ(story().plotIndex(), 1);
    ASSERT_TRUE(TapChat());
    WaitForBubble("next");
    // The first bubble stays in the view. The second has just appeared and is in its dots, so its
    // text is the five blanks, which follow the one blank of the "< " prefix.
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"< " + std::string(40, 'y'), "<      "}));
}

TEST_F(Messenger, AContinueWhileTheNextChatOpensDoesNotStepOnWithTheLastChatsBubble) {
    // Index 3 opens the second chat, 4 is its bubble and 5 ends it.
    BootWith({Cmd("@messenger", "texts Jun"), Say("Player", "one"), Cmd("@messenger", "ends"),
              Cmd("@messenger", "texts Ronin"), Say("Player", "two"), Cmd("@messenger", "ends"),
              Cmd("@hold", "WaitForInput")});
    Start();
    WaitForBubble("one");
    ASSERT_TRUE(RunUntil([] { return bubble()->isFinished(); }, 1));
    ASSERT_TRUE(TapChat());
    // Catches the moment in which the second chat is being opened, when "one", already finished,
    // may still be the current bubble. A continue taken then as a tap on that bubble would add a
    // step to the chat's own.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 3 && popup().IsShowing(); }, 2));
    chat().OnClicked();  // as auto-play taps
    WaitForBubble("two");
    // Leaves time for a second step to show: it would carry the index from 4 to 5, where the chat
    // ends, hence the checks that the popup is visible and the contact is still Ronin.
    RunFor(0.5);
    EXPECT_EQ(story().plotIndex(), 4) << "the chat's own step only";
    EXPECT_TRUE(popup().IsVisible());
    EXPECT_EQ(MessengerHandler::Instance()->CurrentMessengerCharacter, "Ronin");
}

// The chat with the player's data on the local backend, so answers can be paid for.
class MessengerAnswers : public Messenger {
protected:
    // The links go into the test's own content folder and have to be there before the boot.
    // create_directory_symlink throws when the name is taken, so the base set-up must leave these
    // three names free.
    void SetUp() override {
        Messenger::SetUp();
        // The login reads the title data and the backend's catalogue from the game's content.
        for (const char* folder : {"title-data", "backend", "cloud"})
            std::filesystem::create_directory_symlink(TAVREK_SOURCE_DIR "/content/" + std::string(folder),
                                                      content_.Path() + "/" + folder);
        // Kept by value, because beforeEngine is about to be replaced by a lambda that calls it;
        // reading the member inside that lambda would make it call itself. The player's objects
        // and the pack popup are built before the chat's scene.
        auto chatScene = beforeEngine;
        beforeEngine = [chatScene](engine::Scene& s) {
            PlayerDataFixture::BuildPlayerScene(s);
            s.CreateObject("IAPPackPopup").AddComponent<IAPPackPopup>();
            chatScene(s);
        };
    }
    // Boots the story, brings the balance to exactly the given number and plays on until the
    // answers are offered at index 4. A second call in one test shuts the engine down first; Prefs
    // saved before that are expected to remain, which the replay relies on.
    void PlayToTheAnswers(int diamonds) {
        if (running()) ShutDown();
        // A create line gives the answer's id, its cost and its text. After an answer the story
        // goes on at the @Choice line with that id: yes runs 5 to 7 and jumps to 10, past the gift
        // lines; gift runs 8 and 9 and falls through to the same tag.
        BootWith({
            Cmd("@messenger", "texts Jun"),              // 0
            Say("Jun", "Coming?"),                       // 1
            Cmd("@choice", "creates yes 0 Sure"),        // 2
            Cmd("@choice", "creates gift 10 Bring cake"),  // 3
            Cmd("@choice", "show answers"),              // 4
            Cmd("@Choice", "yes"),                       // 5
            Say("Player", "Sure"),                       // 6
            Cmd("@story", "jumps to done"),              // 7
            Cmd("@Choice", "gift"),                      // 8
            Say("Player", "I'll bring cake"),            // 9
            Cmd("@tag", "done"),                         // 10
            Cmd("@messenger", "ends"),                   // 11
            Say("narrator", "after"),                    // 12
            Cmd("@hold", "WaitForInput"),                // 13
        });
        game::BuildStoryEndPopups(engine::SceneManager::GetActiveScene());  // the in-story not-enough panel
        InternetManager::instance->CheckInternetConnection(false);
        PlayFabLogInManager::instance->Login();
        // The balance read below comes from the fetched player data, so the login has to be
        // complete first.
        ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
        // The difference may be negative: with 20 held and 9 wanted it is -11. With nothing to
        // change no call is made.
        const int change = diamonds - data().ReadRewardItemAmount("currency_diamonds");
        if (change != 0) {
            auto grant = data().ModifyRewardItem("currency_diamonds", change, false, "Debug");
            ASSERT_TRUE(RunUntil([&] { return grant.IsCompleted(); }, 5));
        }
        Start();
        WaitForBubble("Coming?");
        ASSERT_TRUE(RunUntil([] { return bubble()->isFinished(); }, 2));
        ASSERT_TRUE(TapChat());
        // The tap leads from index 1 past both create lines, which do not wait, to the line that
        // offers the answers.
        ASSERT_EQ(story().plotIndex(), 4);
    }
    static PlayFabUserDataManager& data() { return *PlayFabUserDataManager::instance; }
    static int Diamonds() { return data().ReadRewardItemAmount("currency_diamonds"); }
};

// Four tries at the same answer costing 10: with 9 diamonds, with 10 and a failing charge, with 10
// and a working one, and in a replay with none. The balance and the saved key carry over from one
// to the next.
TEST_F(MessengerAnswers, APaidAnswerIsChargedOnceAndOnlyWhenTheChargeGoesThrough) {
    PlayToTheAnswers(9);
    EXPECT_TRUE(chat().m_inputfieldButton->interactable);
    EXPECT_TRUE(Shows("Choose your answer")) << engine::ScreenView::Describe();
    EXPECT_TRUE(chat().m_touchChoiceTips->activeSelf());
    // The result of the tap is left aside, as what counts is that the index stays. The 5 s are
    // longer than the 3 s after which a finished bubble would give its hint.
    TapChat();
    RunFor(5);
    EXPECT_EQ(story().plotIndex(), 4) << "taps on the chat wait for an answer";
    EXPECT_FALSE(HintShown());

    ASSERT_TRUE(TapOn("UIPopupMessenger/InputField"));
    EXPECT_TRUE(Shows("Bring cake 10")) << engine::ScreenView::Describe();
    // The buttons follow the order of the create lines: 0 is yes, 1 is gift. These pointers serve
    // the next two tries as well, so a refused answer must leave the same buttons alive.
    auto answers = engine::Popups::canvas().Find("UIPopupMessenger/Choices")->GetComponentsInChildren<engine::Button>();
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(engine::InputSimulator::Tap(answers[1]->gameObject()));
    RunFrames(3);
    auto& notEnough = *GameAndEndHandler::instance->uINotEnoughGems;
    EXPECT_TRUE(notEnough.activeInHierarchy()) << "9 diamonds are short of 10: the in-story panel";
    EXPECT_FALSE(IAPPackPopup::instance->isShown);
    EXPECT_TRUE(chat().m_choicesView->IsActive()) << "the answers are offered again";
    auto* ok = notEnough.transform().Find("Panel/OkButton");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(engine::InputSimulator::Tap(ok->gameObject())) << "the panel is over the chat";
    RunFrames(3);
    EXPECT_FALSE(notEnough.activeSelf());
    // The key records that the answer is paid. Written before the charge went through, it would
    // make the next try free.
    EXPECT_FALSE(Prefs::HasKey("Offline1/MessageChoice_gift"));
    EXPECT_EQ(Diamonds(), 9);

    // One more diamond; the charge fails once at the backend: nothing is given.
    auto grant = data().ModifyRewardItem("currency_diamonds", 1, false, "Debug");
    ASSERT_TRUE(RunUntil([&] { return grant.IsCompleted(); }, 5));
    // Fails a single subtract call, so the try after this one is charged normally.
    platform::backend::BackendClient::Instance().FailNext(
        platform::backend::BackendCall::SubtractUserVirtualCurrency, 1,
        platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError, "down"));
    ASSERT_TRUE(engine::InputSimulator::Tap(answers[1]->gameObject()));
    ASSERT_TRUE(RunUntil([] { return PopupError::instance->isPopupShown(); }, 5));
    EXPECT_FALSE(Prefs::HasKey("Offline1/MessageChoice_gift"));
    EXPECT_EQ(story().plotIndex(), 4);
    EXPECT_TRUE(chat().m_choicesView->IsActive());
    EXPECT_EQ(Diamonds(), 10);

    PopupError::instance->EnableGeneralErrorPopup(false);
    // The failure was used up by the try before, so this charge reaches the backend and leaves 10
    // - 10 = 0.
    ASSERT_TRUE(engine::InputSimulator::Tap(answers[1]->gameObject()));
    WaitForBubble("I'll bring cake");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Prefs::GetInt("Offline1/MessageChoice_gift"), 1);
    EXPECT_FALSE(Prefs::HasKey("Offline1/ChoiceVar_gift")) << "answers save no choice variable";
    EXPECT_FALSE(chat().m_choicesView->IsActive());

    // A replay of the book: the answer shows its cost and the paid mark and costs nothing.
    PlayToTheAnswers(0);
    ASSERT_TRUE(TapOn("UIPopupMessenger/InputField"));
    EXPECT_TRUE(Shows("Bring cake 10 \xE2\x9C\x93")) << engine::ScreenView::Describe();
    // The old button pointers went with the scene that was shut down, so the buttons are fetched
    // again.
    answers = engine::Popups::canvas().Find("UIPopupMessenger/Choices")->GetComponentsInChildren<engine::Button>();
    ASSERT_TRUE(engine::InputSimulator::Tap(answers[1]->gameObject()));
    WaitForBubble("I'll bring cake");
    // With no diamonds held, a second charge would have met the shortage panel instead of the
    // bubble.
    EXPECT_EQ(Diamonds(), 0);
}

}  // namespace
}  // namespace story_test
