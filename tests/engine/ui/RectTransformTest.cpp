/*
 * Checks the layout arithmetic of RectTransform and of the canvases above it by setting anchors,
 * pivots, sizes and offsets and comparing the resulting rectangles with worked-out numbers. The
 * fixture's canvas starts on a 1080 by 1920 screen with its origin at the lower-left corner and y
 * pointing up. World rectangles are in screen pixels. Geometry set on a transform is read back
 * without running a frame, so it has to be current right after a setter. Tests that enable,
 * disable or reparent a canvas run frames in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Screen.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Rect;
using engine::Vector2;

class RectTransformTest : public UiTest {};

// The size is the anchor span in the parent plus sizeDelta, and the pivot lies at its own fraction
// of the anchor span, moved by the anchored position. For "stretched, inset" the width is 1080 -
// 40 = 1040 and the pivot is at 540 - 10 = 530, so the left edge is 530 - 520 = 10.
TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionGiveTheWorldRectangle) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect world;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {490, 910, 100, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, {10, 20, 1040, 1860}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {200, 50}, {15, -25}, {15, 1845, 200, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {-5, 5}, {995, 5, 80, 40}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}, {0, 1800, 1080, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& rt = RT(engine::CreateUIObject(*canvas, c.what));
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        ExpectRect(rt.worldRect(), c.world);
        EXPECT_EQ(rt.anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndKeepTheOtherCorner) {
    auto& rt = RT(engine::CreateUIObject(*canvas, "Panel"));
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    ExpectRect(rt.worldRect(), {10, 20, 1040, 1860});
    // The upper-right corner stays at (1050, 1880), so the width grows from 1040 to 1050 instead
    // of the whole rectangle shifting.
    rt.SetOffsetMin({0, 0});
    ExpectRect(rt.worldRect(), {0, 0, 1050, 1880});
    EXPECT_EQ(rt.offsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
    auto& bar = RT(engine::CreateUIObject(*canvas, "TopBar"));
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 100});
    auto& badge = RT(engine::CreateUIObject(bar.gameObject(), "Badge"));
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({40, 40});
    badge.SetAnchoredPosition({-10, -10});
    int changes = 0;
    engine::Screen::changed().Add([&] { ++changes; });

    engine::Screen::SetResolution(1080, 2400);

    EXPECT_EQ(changes, 1);
    // The bar hangs from the top edge, so its bottom is at 2400 - 100 = 2300. The badge's pivot is
    // 10 in from the bar's upper-right corner, at (1070, 2390), and its lower-left corner is 40
    // further in on both axes.
    ExpectRect(bar.worldRect(), {0, 2300, 1080, 100});
    ExpectRect(badge.worldRect(), {1030, 2350, 40, 40});
    // The plain transform reads the same place.
    EXPECT_NEAR(badge.position().y, 2390, 1e-3);
}

TEST_F(RectTransformTest, AWorldMoveIsTakenIntoTheAnchoredPosition) {
    auto& parent = RT(engine::CreateUIObject(*canvas, "Parent"));
    parent.SetAnchors({0, 0}, {1, 1});
    parent.SetSizeDelta({0, 0});
    auto& child = RT(engine::CreateUIObject(parent.gameObject(), "Child"));
    child.SetAnchors({1, 0}, {1, 0});
    child.SetSizeDelta({10, 10});

    // A world position places the pivot. The anchor is the parent's lower-right corner at (1080,
    // 0), so x is stored as 1000 - 1080 = -80.
    child.SetPosition({1000, 100, 0});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-80, 100}));

    // Anchored to the right edge, it moves with it.
    parent.SetOffsetMax({-100, 0});
    // The parent's right edge is now at 980, and 980 - 80 = 900.
    EXPECT_NEAR(child.position().x, 900, 1e-3);
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-80, 100}));
}

TEST_F(RectTransformTest, ANestedCanvasKeepsItsRectangleWhileItsParentCanvasIsOff) {
    auto& nested = RT(engine::CreateUIObject(*canvas, "Badge"));
    nested.SetSizeDelta({200, 80});
    nested.SetAnchoredPosition({300, 400});
    nested.gameObject().AddComponent<engine::Canvas>().overrideSorting = true;
    auto* root = canvas->GetComponent<engine::Canvas>();
    // With the parent canvas off, the nested one must not take itself for a root canvas, which
    // would be stretched over the screen and lose its 200 by 80 size. Switching its object off and
    // on makes it start up again in exactly that state.
    root->SetEnabled(false);
    RunFrames(1);
    nested.gameObject().SetActive(false);
    nested.gameObject().SetActive(true);
    RunFrames(1);
    root->SetEnabled(true);
    // Default anchors and pivot are centred: 540 + 300 - 100 = 740 and 960 + 400 - 40 = 1320.
    ExpectRect(nested.worldRect(), {740, 1320, 200, 80});
}

TEST_F(RectTransformTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // The reference is 1080 by 1920. Match 0 takes the width ratio, 540 / 1080 = 0.5, and match 1
    // the height ratio, 1920 / 1920 = 1. Halfway the ratios 1 and 2 blend geometrically to the
    // square root of 2, not to 1.5.
    const Case cases[] = {{540, 960, 0, 0.5f}, {2160, 1920, 0, 2.f}, {2160, 1920, 1, 1.f}, {1080, 3840, 0.5f, 1.41421356f}};
    auto& full = RT(engine::CreateUIObject(*canvas, "Full"));
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = c.match;
        engine::Screen::SetResolution(c.width, c.height);
        engine::Canvas::ForceUpdateCanvases();  // the scaler's fields are read on an update
        EXPECT_NEAR(canvas->GetComponent<engine::Canvas>()->scaleFactor(), c.scale, 1e-4);
        ExpectRect(full.worldRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        // worldRect() is in screen pixels, but rect() is in canvas units, so 540 pixels at scale
        // 0.5 are 1080 units.
        EXPECT_NEAR(full.rect().width, static_cast<float>(c.width) / c.scale, 1e-2);
    }
}

TEST_F(RectTransformTest, ACanvasMovedUnderAnotherWithItsPlainParentStopsFollowingTheScreen) {
    auto& holder = engine::CreateGameObject("Holder");
    auto& inner = engine::CreateUIObject(holder, "Inner");
    inner.AddComponent<engine::Canvas>();
    RunFrames(1);
    EXPECT_EQ(RT(inner).sizeDelta(), (Vector2{1080, 1920}));  // a root canvas covers the screen
    // Only the plain holder is reparented. The canvas inside it must still notice that it has
    // become nested, or the next frame would overwrite the size set below.
    holder.SetParent(canvas);
    RT(inner).SetSizeDelta({10, 10});
    RunFrames(1);
    EXPECT_EQ(RT(inner).sizeDelta(), (Vector2{10, 10}));
}

TEST_F(RectTransformTest, APointOnTheEdgeIsInside) {
    auto& box = Box(*canvas, "Box", {100, 200, 50, 40});
    struct Case {
        Vector2 point;
        bool inside;
    };
    // All four edges count as inside, the far ones at x 150 and y 240 included. The rectangle, the
    // transform and the event system's raycast must agree on that.
    const Case cases[] = {
        {{100, 200}, true}, {{150, 240}, true}, {{150, 200}, true}, {{125, 220}, true},
        {{99.9f, 220}, false}, {{150.1f, 220}, false}, {{125, 240.1f}, false}, {{125, 199.9f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ((Rect{100, 200, 50, 40}).Contains(c.point), c.inside);
        EXPECT_EQ(RT(box).ContainsScreenPoint(c.point), c.inside);
        EXPECT_EQ(engine::EventSystem::current().Raycast(c.point) == &box, c.inside);
    }
}

}  // namespace
