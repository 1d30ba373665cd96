/*
 * Opens and closes popups and named views, and checks their states, events and effect on the page
 * beneath. The fixture registers a message popup by name and puts a counting button on the page;
 * the tests then fetch instances from Popups, show or hide them, and run time forward. A popup
 * passes from hidden through showing to visible and back through hiding, and its object is
 * inactive while hidden. The page button's count tells whether a tap got past the popup.
 */
#include <gtest/gtest.h>

#include "engine/core/time/Time.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "engine/ui/popups/UIView.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::InputSimulator;
using engine::Popups;
using engine::UIPopup;

// A message popup: a full-screen dimmer, a title label, an icon and a close button.
engine::Prefab MessagePopup() {
    // The function fills the root of a new instance, so each popup gets its own label, icon and
    // button.
    return {"UIPopupMessage", [](engine::GameObject& root) {
                root.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
                auto& title = engine::CreateUIObject(root, "Title");
                title.AddComponent<engine::Text>();
                engine::CreateUIObject(root, "Icon").AddComponent<engine::Image>();
                auto& close = engine::CreateUIObject(root, "Close");
                // Anchored to the top right corner, 100 inward on both axes.
                engine::RectTransformOf(close)->SetAnchors({1, 1}, {1, 1});
                engine::RectTransformOf(close)->SetAnchoredPosition({-100, -100});
                close.AddComponent<engine::Image>();
                // The popup component is looked up on the click, as this builder does not add it.
                // Capturing root by reference works because the button is a child of root and does
                // not outlive it.
                close.AddComponent<engine::Button>().onClick.Add([&root] { root.GetComponent<UIPopup>()->Hide(); });
            }};
}

class PopupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Needed before a test asks for the popup, since instances are made by registered name.
        Popups::Register(MessagePopup());
        pageButton = &Box(*canvas, "Play", {390, 900, 300, 120});
        pageButton->AddComponent<engine::Button>().onClick.Add([this] { ++pageClicks; });
    }
    engine::GameObject* pageButton = nullptr;
    int pageClicks = 0;
};

TEST_F(PopupTest, APopupOverAButtonTakesTheTapUntilItIsHidden) {
    InputSimulator::Tap(*pageButton);
    RunFrames(2);
    EXPECT_EQ(pageClicks, 1);

    UIPopup* popup = Popups::Get("UIPopupMessage");
    ASSERT_NE(popup, nullptr);
    popup->Show();
    // Tap returns false because the full-screen dimmer covers the button, even though the popup
    // has only begun to show.
    EXPECT_FALSE(InputSimulator::Tap(*pageButton));
    RunFrames(2);
    EXPECT_EQ(pageClicks, 1);

    // The popup's own button closes it; once hidden, the page takes taps again.
    InputSimulator::Tap(*popup->gameObject().Find("Close"));
    RunFrames(2);
    EXPECT_TRUE(popup->IsHiding());
    // Hiding takes time, so the page is tapped again only after the popup reports hidden.
    ASSERT_TRUE(RunUntil([&] { return popup->IsHidden(); }, 1.0));
    EXPECT_TRUE(InputSimulator::Tap(*pageButton));
    RunFrames(2);
    EXPECT_EQ(pageClicks, 2);
}

TEST_F(PopupTest, ShowAndHideLastTheTransitionTimeAndReportTheirEnd) {
    UIPopup* popup = Popups::GetNewInstance("UIPopupMessage");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    std::vector<std::string> journal;
    popup->onShown.Add([&] { journal.push_back("shown"); });
    popup->onHidden.Add([&] { journal.push_back("hidden"); });

    popup->Show();
    EXPECT_TRUE(popup->IsShowing());
    // A popup counts as visible from the start of showing, but no longer once hiding begins.
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(Popups::IsVisible("UIPopupMessage"));
    // The transition ends between 0.2 and 0.3 s: at 0.2 it is still showing with alpha past half,
    // and after 0.1 more it is done.
    RunFor(0.2);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_GT(popup->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    RunFor(0.1);
    EXPECT_EQ(popup->state(), UIPopup::State::Visible);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));

    popup->Hide();
    EXPECT_TRUE(popup->IsHiding());
    EXPECT_FALSE(popup->IsVisible());
    RunFor(0.3);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden"}));

    // The transition runs on real time, so a paused game still opens popups.
    engine::Time::SetTimeScale(0);
    popup->Show();
    RunFor(0.3);
    EXPECT_EQ(popup->state(), UIPopup::State::Visible);
}

TEST_F(PopupTest, InstancesByNameAndTheirSlots) {
    UIPopup* first = Popups::Get("UIPopupMessage");
    // Get reuses an existing instance, GetNewInstance makes another, and Find returns the newest.
    EXPECT_EQ(Popups::Get("UIPopupMessage"), first);
    UIPopup* second = Popups::GetNewInstance("UIPopupMessage");
    EXPECT_NE(second, first);
    EXPECT_EQ(Popups::Find("UIPopupMessage"), second);

    auto icon = std::make_shared<engine::Sprite>("icon_energy", engine::Rect{0, 0, 64, 64});
    EXPECT_TRUE(second->SetLabel("Title", "Not enough energy"));
    EXPECT_TRUE(second->SetImage("Icon", icon));
    EXPECT_EQ(second->GetLabel("Title")->text, "Not enough energy");
    EXPECT_EQ(second->GetImage("Icon")->sprite, icon);
    // Labels belong to one instance, so setting the second leaves the first empty.
    EXPECT_EQ(first->GetLabel("Title")->text, "");
    // An unknown slot returns false and logs a warning, while an unregistered popup name gives
    // null and logs an error.
    EXPECT_FALSE(second->SetLabel("Subtitle", "x"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "no label slot 'Subtitle'"));

    EXPECT_EQ(Popups::GetNewInstance("UIPopupMissing"), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "UIPopupMissing"));
}

TEST_F(PopupTest, ViewsAreShownAndHiddenByName) {
    auto& choices = engine::CreateUIObject(*canvas, "ChoicesView");
    choices.AddComponent<engine::UIView>();
    // ShowView must find a view by name even while its object is inactive.
    choices.SetActive(false);
    EXPECT_FALSE(engine::UIView::IsViewActive("ChoicesView"));
    EXPECT_TRUE(engine::UIView::ShowView("ChoicesView"));
    EXPECT_TRUE(engine::UIView::IsViewActive("ChoicesView"));
    EXPECT_TRUE(engine::UIView::HideView("ChoicesView"));
    EXPECT_FALSE(choices.activeSelf());
    EXPECT_FALSE(engine::UIView::ShowView("NoSuchView"));
}

}  // namespace
