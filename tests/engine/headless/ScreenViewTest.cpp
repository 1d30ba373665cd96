// The text view's layout of multi-line texts, of sliders the player cannot move, of the world's
// pictures that take taps, and of what hints add (labels, controls aside, lines being revealed).
#include <gtest/gtest.h>

#include "engine/core/scene/Transform.h"
#include "engine/headless/ScreenHint.h"
#include "engine/headless/ScreenView.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/media/Camera.h"
#include "engine/media/images/SpriteRenderer.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using ScreenView = UiTest;

// The boxes are created from y 1700 down to y 600, so the expected rows below are in creation
// order as well as in order down the screen.
TEST_F(ScreenView, LineBreaksKeepTheIndentAndALockedSliderIsABarNotAControl) {
    Box(*canvas, "Tips", {0, 1700, 1080, 100}, false).AddComponent<engine::Text>().text = "First tip\nSecond tip";
    auto& button = Box(*canvas, "Go", {340, 1400, 400, 120});
    button.AddComponent<engine::Button>();
    Box(button, "Label", {0, 0, 400, 120}, false).AddComponent<engine::Text>().text = "Start\nthe story";
    auto& loading = Box(*canvas, "Loading", {100, 1000, 880, 40}).AddComponent<engine::Slider>();
    loading.SetValue(0.25f);
    // A slider that is not interactable is drawn as "bar" and takes no number, so the slider after
    // it is control 2 and not 3.
    loading.interactable = false;
    auto& volume = Box(*canvas, "Volume", {100, 600, 880, 40});
    volume.AddComponent<engine::Slider>().SetValue(0.5f);
    RunFrames(1);

    auto sections = engine::ScreenView::Capture();
    // The second line of the plain text keeps the row's two spaces, while that of the button gets
    // six: the two of the row and four more, the width of "[1] ", so that it stands under the
    // first line's words.
    EXPECT_EQ(engine::ScreenView::Render(sections),
              "=== Test (1080x1920) ===\n"
              "-- Canvas --\n"
              "  First tip\n"
              "  Second tip\n"
              "  [1] Start\n"
              "      the story\n"
              "  bar 0.25\n"
              "  [2] slider 0.5\n");
    // A control is looked up by the number printed before it, passed as text. That "3" finds
    // nothing confirms that the locked bar was left out of the numbering.
    EXPECT_EQ(engine::ScreenView::FindControl(sections, "2"), &volume);
    EXPECT_EQ(engine::ScreenView::FindControl(sections, "3"), nullptr);
}

// A sprite with a collider is followed from its row in the view to the handler on the collider,
// first in the open, then under a UI box, then with the collider off.
TEST_F(ScreenView, AWorldPictureWithAColliderIsAControlThatATapReachesUnlessUiCoversIt) {
    // This camera has to exist, since Camera::main() is dereferenced further down to place the
    // cover. From z -10 it has the prop, at z 0, in front of it.
    engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>().transform().localPosition = {0, 0, -10};
    auto& prop = engine::CreateGameObject("Prop");
    prop.transform().localPosition = {1, 0, 0};
    prop.AddComponent<engine::SpriteRenderer>().sprite = std::make_shared<engine::Sprite>("letter");
    auto& collider = prop.AddComponent<engine::BoxCollider2D>();
    collider.size = {2, 2};
    int presses = 0;
    collider.onMouseDown.Add([&] { ++presses; });
    Box(*canvas, "Title", {0, 1800, 1080, 100}, false).AddComponent<engine::Text>().text = "Above";
    RunFrames(1);

    auto sections = engine::ScreenView::Capture();
    EXPECT_EQ(engine::ScreenView::Render(sections),
              "=== Test (1080x1920) ===\n"
              "-- World --\n"
              "  [1] <letter>\n"
              "-- Canvas --\n"
              "  Above\n");
    // A picture has no text of its own, so the sprite's name stands in: in angle brackets in the
    // view, without them in the lookup.
    ASSERT_EQ(engine::ScreenView::FindControl(sections, "letter"), &prop);
    EXPECT_TRUE(engine::InputSimulator::Tap(prop));
    // The press is counted after two frames have run, which leaves the simulated tap time to reach
    // the collider.
    RunFrames(2);
    EXPECT_EQ(presses, 1);

    // A picture over it takes the tap; a collider switched off takes none and is no control.
    const auto at = engine::Camera::main()->WorldToScreenPoint({1, 0, 0});
    // The cover is 100 by 100 with its corner 50 short of the prop's screen position on both axes,
    // so the prop's centre lies in the middle of it.
    Box(*canvas, "Cover", {at.x - 50, at.y - 50, 100, 100});
    RunFrames(1);
    // A covered picture keeps its number and gets a remark, unlike one whose collider is off,
    // which drops out of the controls below.
    EXPECT_NE(engine::ScreenView::Describe().find("[1] <letter>  (covered)"), std::string::npos) << engine::ScreenView::Describe();
    EXPECT_FALSE(engine::InputSimulator::Tap(prop));
    RunFrames(2);
    EXPECT_EQ(presses, 1);
    collider.SetEnabled(false);
    // The view is captured again because the earlier sections were taken while the collider was
    // still on.
    EXPECT_EQ(engine::ScreenView::FindControl(engine::ScreenView::Capture(), "letter"), nullptr);
}

TEST_F(ScreenView, HintsLabelATextlessControlAndAScreenWithOnlyControlsAsideSaysToWait) {
    auto& area = Box(*canvas, "TapArea", {0, 400, 1080, 1000});
    area.AddComponent<engine::Button>();
    // This button has no text child, so the label is both what the view prints and the name by
    // which the control is found.
    area.AddComponent<engine::ScreenHint>().label = "Continue";
    auto& settings = Box(*canvas, "SettingButton", {900, 1800, 180, 100});
    settings.AddComponent<engine::Button>();
    // An aside control is still listed and numbered, but it does not count as a way to go on. That
    // matters once the other button is gone.
    settings.AddComponent<engine::ScreenHint>().aside = true;
    Box(settings, "Label", {0, 0, 180, 100}, false).AddComponent<engine::Text>().text = "Settings";
    RunFrames(1);
    // Settings is created second but comes first: it starts at y 1800, while the tap area ends at
    // 400 + 1000 = 1400.
    EXPECT_EQ(engine::ScreenView::Describe(),
              "=== Test (1080x1920) ===\n"
              "-- Canvas --\n"
              "  [1] Settings\n"
              "  [2] Continue\n");
    EXPECT_EQ(engine::ScreenView::FindControl(engine::ScreenView::Capture(), "Continue"), &area);

    // With the tap area inactive just the aside control is left, so the waiting line appears
    // although [1] could still be tapped.
    area.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(engine::ScreenView::Describe(),
              "=== Test (1080x1920) ===\n"
              "-- Canvas --\n"
              "  [1] Settings\n"
              "  (nothing to tap now: wait to go on)\n");
    EXPECT_TRUE(engine::ScreenView::Shows(engine::ScreenView::Capture(), "wait to go on"));
}

TEST_F(ScreenView, ALineBeingRevealedShowsOnlyItsFullyShownLetters) {
    auto& text = Box(*canvas, "Line", {0, 1000, 1080, 100}, false).AddComponent<engine::Text>();
    // An alpha tag sets the opacity of the letters after it: "Hel" is at FF, the second "l" at 80,
    // about half, and "o" at 00.
    text.text = "<alpha=#FF>Hel<alpha=#FF><alpha=#80>l<alpha=#FF><alpha=#00>o<alpha=#FF>";
    auto& hint = text.gameObject().AddComponent<engine::ScreenHint>();
    hint.revealing = true;
    // The revealed part may carry tags of its own; the search below is for the bare letters.
    hint.revealed = "<b>Hel</b>";
    RunFrames(1);
    EXPECT_TRUE(engine::ScreenView::Shows(engine::ScreenView::Capture(), "Hel"));
    EXPECT_FALSE(engine::ScreenView::Shows(engine::ScreenView::Capture(), "Hell"));
    // Not revealing, a text at half opacity shows (a struck-through price, say).
    hint.revealing = false;
    // No frame runs after the flag changes, so the capture itself has to read the hint anew. The
    // half-opaque "l" now counts, while the "o" at 00 stays out.
    EXPECT_TRUE(engine::ScreenView::Shows(engine::ScreenView::Capture(), "Hell"));
    EXPECT_FALSE(engine::ScreenView::Shows(engine::ScreenView::Capture(), "Hello"));
}

}  // namespace
