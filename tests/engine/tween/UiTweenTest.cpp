/*
 * Steps engine time with RunFor and reads tweened values back from a single UI panel. The fixture
 * boots an empty scene before it makes the panel, since the panel is created in the active scene.
 * The tests then start tweens, disturb the same object halfway, and check what the tween left
 * alone and where it ended.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "tests/support/EngineFixture.h"

namespace {

class UiTweens : public EngineFixture {
protected:
    engine::GameObject* panel = nullptr;
    engine::RectTransform* rt = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        panel = &engine::CreateUIObject(engine().activeScene(), "Panel");
        rt = engine::RectTransformOf(*panel);
    }
};

TEST_F(UiTweens, OneAxisMovesLeaveTheOtherAxisToWhoeverElseMovesIt) {
    engine::TweenAnchorPosY(*rt, 70, 1).SetEase(engine::Ease::Linear);
    RunFor(0.5);
    // Writes x and passes the current y back, so the tween's half-way y survives and can still
    // reach 70.
    rt->SetAnchoredPosition({-2000, rt->anchoredPosition().y});
    RunFor(0.5);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{-2000, 70}));
}

TEST_F(UiTweens, FadesChangeAlphaAloneAndTheGroupStaysInRange) {
    auto& image = panel->AddComponent<engine::Image>();
    image.color = {0.2f, 0.4f, 0.6f, 0};
    auto& group = panel->AddComponent<engine::CanvasGroup>();
    engine::TweenFade(image, 1, 0.5f);
    // OutBack overshoots before it settles, so at half time an unclamped alpha would lie below 0.
    engine::TweenFade(group, 0, 0.5f).SetEase(engine::Ease::OutBack);
    RunFor(0.25);
    EXPECT_GE(group.alpha(), 0);
    EXPECT_LE(group.alpha(), 1);
    image.color.r = 1;  // someone else tints it meanwhile
    RunFor(0.25);
    EXPECT_EQ(image.color, (engine::Color{1, 0.4f, 0.6f, 1}));
    EXPECT_EQ(group.alpha(), 0);
}

TEST_F(UiTweens, SliderValueTweensRaiseTheChangeEventAndShakesReturnHome) {
    auto& slider = panel->AddComponent<engine::Slider>();
    int changes = 0;
    slider.onValueChanged.Add([&](float) { ++changes; });
    engine::TweenValue(slider, 1, 0.5f);
    RunFor(0.5);
    EXPECT_EQ(slider.value(), 1);
    // More than ten events shows that intermediate steps raise the event too.
    EXPECT_GT(changes, 10);

    // A fixed seed makes the shake repeatable.
    engine::Random::InitState(3);
    rt->SetAnchoredPosition({35, 0});
    engine::TweenShakeAnchorPos(*rt, 0.5f, 50);
    RunFor(0.2);
    EXPECT_NE(rt->anchoredPosition(), (engine::Vector2{35, 0}));
    // Ends at 0.6 s, past the shake's 0.5 s.
    RunFor(0.4);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{35, 0}));
}

}  // namespace
