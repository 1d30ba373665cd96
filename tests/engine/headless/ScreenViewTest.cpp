// The text view's layout of multi-line texts and of sliders the player cannot move.
#include <gtest/gtest.h>

#include "engine/headless/ScreenView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using ScreenView = UiTest;

TEST_F(ScreenView, LineBreaksKeepTheIndentAndALockedSliderIsABarNotAControl) {
    Box(*canvas, "Tips", {0, 1700, 1080, 100}, false).AddComponent<engine::Text>().text = "First tip\nSecond tip";
    auto& button = Box(*canvas, "Go", {340, 1400, 400, 120});
    button.AddComponent<engine::Button>();
    Box(button, "Label", {0, 0, 400, 120}, false).AddComponent<engine::Text>().text = "Start\nthe story";
    auto& loading = Box(*canvas, "Loading", {100, 1000, 880, 40}).AddComponent<engine::Slider>();
    loading.SetValue(0.25f);
    loading.interactable = false;
    auto& volume = Box(*canvas, "Volume", {100, 600, 880, 40});
    volume.AddComponent<engine::Slider>().SetValue(0.5f);
    RunFrames(1);

    auto sections = engine::ScreenView::Capture();
    EXPECT_EQ(engine::ScreenView::Render(sections),
              "=== Test (1080x1920) ===\n"
              "-- Canvas --\n"
              "  First tip\n"
              "  Second tip\n"
              "  [1] Start\n"
              "      the story\n"
              "  bar 0.25\n"
              "  [2] slider 0.5\n");
    EXPECT_EQ(engine::ScreenView::FindControl(sections, "2"), &volume);
    EXPECT_EQ(engine::ScreenView::FindControl(sections, "3"), nullptr);
}

}  // namespace
