/*
 * Drives scroll views, scrollbars, sliders and toggles both through their setters and through
 * simulated touches, and checks the values they end up with and the change events they raise. A
 * setter takes effect at once, so its result is checked straight after the call. Simulated input
 * needs frames to arrive, so every drag or tap is followed by RunFrames before anything is
 * checked. The canvas is at scale 1, which lets touch points and widget rectangles share the same
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::InputSimulator;
using engine::Vector2;

class ScrollRectTest : public UiTest {
protected:
    // The base set-up has to run first, because it creates the canvas. The content is 2400 high in
    // a view of 600, which leaves 1800 to scroll. It hangs from the view's top edge by its own
    // top, so its anchored y is 0 at the top and 1800 at the bottom.
    void SetUp() override {
        UiTest::SetUp();
        auto& view = Box(*canvas, "Scroll View", {100, 100, 400, 600});
        scroll = &view.AddComponent<engine::ScrollRect>();
        auto& content = engine::CreateUIObject(view, "Content");
        auto& rt = RT(content);
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 2400});
        scroll->content = &rt;
        scroll->horizontal = false;
        scroll->onValueChanged.Add([this](Vector2 v) { changes.push_back(v); });
    }

    engine::ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, SettingTheNormalizedPositionRaisesTheEventAtOnceAndOnlyOnAChange) {
    RunFrames(2);
    // Laying out the view for the first time does not count as a change.
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top

    scroll->SetVerticalNormalizedPosition(0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].y, 0);
    // The normalized position runs from 1 at the top to 0 at the bottom, so y is (1 - n) * 1800:
    // 1800 here and 900 for 0.5.
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 1800);

    scroll->SetVerticalNormalizedPosition(0);
    scroll->SetNormalizedPosition({0, 0});
    // The frames would bring out an event raised late by an update for the repeated values.
    RunFrames(3);
    EXPECT_EQ(changes.size(), 1u);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 900);
}

TEST_F(ScrollRectTest, ADragScrollsTheContentAndElasticMovementSpringsBack) {
    // With inertia the content would glide on after the release, and its final place would not
    // follow from the drag alone.
    scroll->inertia = false;
    RunFrames(1);
    InputSimulator::Drag({300, 300}, {300, 700}, 8);
    RunFrames(10);
    // The drag begins at the first move, 50 pixels up.
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 350, 1e-3);
    EXPECT_FALSE(changes.empty());
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);

    // Dragged past the top, it returns to it once released.
    scroll->SetVerticalNormalizedPosition(1);
    InputSimulator::Drag({300, 600}, {300, 200}, 8);
    RunFrames(10);
    // Elastic movement lets the content go past the top, and after ten frames it has not yet come
    // back.
    EXPECT_LT(scroll->content->anchoredPosition().y, -1);
    RunFor(2);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 0.5f);

    // Clamped: never past the end.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    InputSimulator::Drag({300, 600}, {300, 200}, 8);
    RunFrames(10);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollRectTest, ALinkedScrollbarFollowsAndDrivesThePosition) {
    auto& barObject = Box(*canvas, "Scrollbar", {520, 100, 20, 600});
    auto& bar = barObject.AddComponent<engine::Scrollbar>();
    bar.direction = engine::Scrollbar::Direction::BottomToTop;
    // The link works both ways: moving the view sets the bar, and setting the bar moves the view.
    // Running bottom to top makes the bar's 1 mean the top, as it does for the view. The bar's
    // size is the visible share of the content, 600 / 2400 = 0.25.
    scroll->verticalScrollbar = &bar;
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    EXPECT_FLOAT_EQ(bar.size(), 600.f / 2400.f);
    bar.SetValue(0.75f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
}

class WidgetTest : public UiTest {};

TEST_F(WidgetTest, ASliderClampsRoundsAndReportsOnlyChanges) {
    auto& slider = Box(*canvas, "Slider", {0, 0, 1000, 40}).AddComponent<engine::Slider>();
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
    slider.SetMaxValue(10);
    slider.SetValue(3.4f);
    slider.SetValue(3.4f);
    slider.SetValue(42);
    slider.SetWholeNumbers(true);  // 10 stays 10
    slider.SetValue(6.6f);
    slider.SetValueWithoutNotify(2);
    // Three events come from all these calls: 3.4 once although it is set twice, 42 clamped to 10,
    // and 6.6 rounded to 7. Raising the maximum and asking for whole numbers leave the value as it
    // was, and the last setter is silent.
    EXPECT_EQ(seen, (std::vector<float>{3.4f, 10, 7}));
    EXPECT_FLOAT_EQ(slider.value(), 2);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.2f);

    // A press sets the value from where the finger lands.
    InputSimulator::TapAt({750, 20});
    RunFrames(2);
    // The press lands at 750 of 1000, which is 7.5 on a range of 0 to 10 and rounds to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    auto& group = canvas->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& t = Box(*canvas, "Toggle" + std::to_string(i), {static_cast<float>(i) * 200, 0, 100, 100})
                      .AddComponent<engine::Toggle>();
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    RunFrames(1);
    EXPECT_TRUE(toggles[0]->isOn());  // a group that may not be all off turns one on
    InputSimulator::Tap(toggles[2]->gameObject());
    RunFrames(2);
    // Turning the third toggle on must have turned the first one off.
    EXPECT_EQ(group.ActiveToggles(), (std::vector<engine::Toggle*>{toggles[2]}));
    InputSimulator::Tap(toggles[2]->gameObject());  // the one on stays on
    RunFrames(2);
    EXPECT_TRUE(toggles[2]->isOn());
    group.allowSwitchOff = true;
    InputSimulator::Tap(toggles[2]->gameObject());
    RunFrames(2);
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetTest, AToggleSwitchedOnSurvivesAnotherTogglesHandlerDestroyingIt) {
    auto& group = canvas->AddComponent<engine::ToggleGroup>();
    auto& first = Box(*canvas, "First", {0, 0, 100, 100}).AddComponent<engine::Toggle>();
    auto& second = Box(*canvas, "Second", {200, 0, 100, 100}).AddComponent<engine::Toggle>();
    first.SetGroup(&group);
    second.SetGroup(&group);
    first.SetIsOn(true);
    // Switching the first off (as the group does) rebuilds the page, second included.
    first.onValueChanged.Add([&second](bool on) {
        if (!on) engine::DestroyImmediate(&second.gameObject());
    });
    // The Ref turns false when its target is destroyed. After the next call the plain reference
    // dangles, and only the Ref may be read.
    engine::Ref<engine::Toggle> secondRef = &second;
    second.SetIsOn(true);
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(first.isOn());
}

}  // namespace
