/*
 * Builds small UI trees, lets the layout run and compares the resulting rectangles with sums
 * worked out by hand. The layout runs either at once through ForceRebuildLayoutImmediate or at the
 * end of a frame through RunFrames, and the tests cover both ways. Rectangles are x, y, width and
 * height with y growing upward, so the first row of a vertical list has the highest y. One test
 * also counts layout passes, to show that idle frames cost none and that no change is missed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/media/images/Sprite.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RatioFitter.h"
#include "engine/ui/layout/Screen.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMetrics.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Rect;
using engine::TextAnchor;

class LayoutTest : public UiTest {
protected:
    // Makes a child whose preferred size differs from its own 200 x 30 rectangle, so a result
    // shows which of the two the group used. The name comes from the parent's child count, giving
    // Item0, Item1 and so on.
    engine::GameObject& Child(engine::GameObject& parent, float prefWidth, float prefHeight, float width = 200,
                              float height = 30) {
        auto& go = Box(parent, "Item" + std::to_string(parent.childCount()), {0, 0, width, height});
        auto& le = go.AddComponent<engine::LayoutElement>();
        le.SetPreferredWidth(prefWidth);
        le.SetPreferredHeight(prefHeight);
        return go;
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenInsideThePadding) {
    struct Case {
        const char* what;
        TextAnchor alignment;
        bool controlWidth, forceExpandHeight;
        Rect first, second;
    };
    // The list is 400 x 1000 with padding 10 at the sides and 20 above and below. From the top:
    // 1000 - 20 - 100 = 880, then 880 - 5 - 50 = 825. From the bottom: the second row sits at 20
    // and the first at 20 + 50 + 5 = 75, centred at (400 - 200) / 2 = 100. Expanded: the spare 960
    // - 155 = 805 is split evenly, so the heights grow by 402.5 to 502.5 and 452.5.
    const Case cases[] = {
        {"controlled, top", TextAnchor::UpperLeft, true, false, {10, 880, 380, 100}, {10, 825, 380, 50}},
        {"own widths, bottom centre", TextAnchor::LowerCenter, false, false, {100, 75, 200, 100}, {100, 20, 200, 50}},
        {"expanded to fill", TextAnchor::UpperLeft, true, true, {10, 477.5f, 380, 502.5f}, {10, 20, 380, 452.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& list = Box(*canvas, c.what, {0, 0, 400, 1000}, false);
        auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
        group.padding = {10, 10, 20, 20};
        group.spacing = 5;
        group.childAlignment = c.alignment;
        group.childControlWidth = c.controlWidth;
        group.childForceExpandHeight = c.forceExpandHeight;
        auto& a = Child(list, 150, 100);
        auto& b = Child(list, 150, 50);
        auto& hidden = Child(list, 150, 70);
        // An inactive child takes neither height nor spacing, so its 70 must not show up in the
        // preferred height below.
        hidden.SetActive(false);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
        ExpectRect(RT(a).worldRect(), c.first);
        ExpectRect(RT(b).worldRect(), c.second);
        EXPECT_FLOAT_EQ(group.preferredHeight(), 20 + 20 + 100 + 5 + 50);
    }
}

TEST_F(LayoutTest, AHorizontalGroupGivesTheSurplusToFlexibleChildren) {
    auto& row = Box(*canvas, "Row", {0, 0, 400, 80}, false);
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.spacing = 10;
    group.childForceExpandWidth = false;
    auto& fixed = Child(row, 100, 20);
    auto& flexible = Child(row, 0, 20);
    // The flexible child prefers 0 and takes all that is left: 400 - 100 - 10 = 290, starting at
    // 100 + 10 = 110.
    flexible.GetComponent<engine::LayoutElement>()->SetFlexibleWidth(1);
    auto& ignored = Child(row, 100, 20);
    // An ignored child uses up neither width nor spacing; counted in, it would leave the flexible
    // one 110 less.
    ignored.GetComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(row));
    ExpectRect(RT(fixed).worldRect(), {0, 0, 100, 80});
    ExpectRect(RT(flexible).worldRect(), {110, 0, 290, 80});
    ExpectRect(RT(ignored).worldRect(), {0, 0, 200, 30});  // left where it was
}

TEST_F(LayoutTest, AGridWithFixedColumnsFillsRowsAndItsFitterTakesTheirHeight) {
    auto& grid = Box(*canvas, "Grid", {0, 0, 400, 10}, false);
    // With the pivot at the top left, the fitter's new height extends downward and the top edge
    // stays at y 1000, which the cell positions below rely on.
    RT(grid).SetPivot({0, 1});
    RT(grid).SetAnchoredPosition({0, 1000});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.cellSize = {100, 50};
    layout.spacing = {10, 5};
    layout.padding = {5, 0, 5, 0};
    grid.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    std::vector<engine::GameObject*> cells;
    // Seven cells in three columns need three rows, the last holding one cell. They start at 1 x
    // 1, so their final size can only come from cellSize.
    for (int i = 0; i < 7; ++i) cells.push_back(&Box(grid, "Cell" + std::to_string(i), {0, 0, 1, 1}));

    RunFrames(1);  // laid out after LateUpdate

    // Top padding 5, three rows of 50 and two gaps of 5 make 165.
    EXPECT_FLOAT_EQ(RT(grid).rect().height, 5 + 3 * 55 - 5);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        // Cell 4 is in column 1, row 1: x is 5 + 110 = 115 and y is 1000 - 5 - 55 - 50 = 890.
        ExpectRect(RT(*cells[static_cast<size_t>(i)]).worldRect(), {5 + 110 * col, 1000 - 5 - 55 * row - 50, 100, 50});
    }
}

TEST_F(LayoutTest, LayoutsFollowChangesByTheEndOfTheFrame) {
    auto& list = Box(*canvas, "List", {0, 0, 300, 10}, false);
    RT(list).SetPivot({0, 1});
    RT(list).SetAnchoredPosition({0, 1000});
    auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    list.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // Text rows take their wrapped heights at the list's width.
    auto& shortRow = engine::CreateUIObject(list, "Short");
    shortRow.AddComponent<engine::Text>().text = "One line";
    auto& longRow = engine::CreateUIObject(list, "Long");
    auto& longText = longRow.AddComponent<engine::Text>();
    longText.text = "This row has enough words to wrap onto several lines at this width";
    longText.fontSize = 30;
    RunFrames(1);
    EXPECT_FLOAT_EQ(RT(longRow).rect().width, 300);
    // The height must match the text wrapped at the width the group has just set, so widths have
    // to be settled before heights.
    EXPECT_FLOAT_EQ(RT(longRow).rect().height, longText.GetPreferredHeight(300));
    EXPECT_GT(longText.Layout().lines.size(), 1u);
    float before = RT(list).rect().height;

    Child(list, 100, 40);
    RunFrames(1);
    // Exactly 40 more, as the group's spacing was left at its default and adds nothing.
    EXPECT_FLOAT_EQ(RT(list).rect().height, before + 40);
    shortRow.SetActive(false);
    RunFrames(1);
    // The short row is one line at the default font size of 14, so hiding it removes one line
    // height.
    EXPECT_FLOAT_EQ(RT(list).rect().height, before + 40 - engine::TextMetrics::LineHeight(14));
}

// Counts the layout passes over its object.
struct PassCounter : engine::Component, engine::ILayoutSelfController {
    // Raised by the horizontal step alone, so a pass that runs both steps counts once.
    int passes = 0;
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
};

TEST_F(LayoutTest, IdleFramesPassNoLayoutAndEveryKindOfChangeIsLaidOut) {
    auto& list = engine::CreateUIObject(*canvas, "List");
    // Anchored across the top of the canvas, so the list's width follows the canvas. The "screen
    // size" case depends on this.
    RT(list).SetAnchors({0, 1}, {1, 1});
    RT(list).SetPivot({0.5f, 1});
    RT(list).SetSizeDelta({-100, 10});
    auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    list.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& counter = list.AddComponent<PassCounter>();
    auto& text = engine::CreateUIObject(list, "Text").AddComponent<engine::Text>();
    text.text = "A few words that wrap at the width of the list once they are long enough to";
    text.fontSize = 40;
    auto& picture = engine::CreateUIObject(list, "Picture");
    auto& image = picture.AddComponent<engine::Image>();
    auto& sized = Child(list, 100, 40);
    auto& element = *sized.GetComponent<engine::LayoutElement>();
    auto& bare = engine::CreateUIObject(list, "Bare");

    // The list's own size, then the position and size of its children. Positions are included
    // because reordering may change nothing else.
    auto snapshot = [&] {
        std::vector<Rect> out{RT(list).rect()};
        for (auto& c : list.children()) {
            auto& rt = RT(*c);
            out.push_back({rt.anchoredPosition().x, rt.anchoredPosition().y, rt.rect().width, rt.rect().height});
        }
        return out;
    };
    RunFrames(2);
    int settled = counter.passes;
    RunFrames(3);
    EXPECT_EQ(counter.passes, settled) << "an idle frame passed the layout";

    struct Case {
        const char* what;
        std::function<void()> change;
        // Frames until the change must show. Destroy is deferred, so the destroyed child gets two.
        int frames;
    };
    // The cases run in order on one list and build on each other: "child reactivated" needs the
    // deactivation before it, and the empty child's removal shows through the spacing of 12 set
    // earlier.
    const Case cases[] = {
        {"text", [&] { text.text = "Short"; }, 1},
        {"font size", [&] { text.fontSize = 90; }, 1},
        {"spacing", [&] { group.spacing = 12; }, 1},
        {"padding", [&] { group.padding = {5, 5, 20, 30}; }, 1},
        {"sprite", [&] { image.sprite = std::make_shared<engine::Sprite>("s", Rect{0, 0, 50, 77}); }, 1},
        {"element setter", [&] { element.SetPreferredHeight(90); }, 1},
        {"sibling order", [&] { picture.SetAsLastSibling(); }, 1},
        {"child deactivated", [&] { sized.SetActive(false); }, 1},
        {"child reactivated", [&] { sized.SetActive(true); }, 1},
        {"component disabled", [&] { element.SetEnabled(false); }, 1},
        {"child added", [&] { Child(list, 100, 55); }, 1},
        {"child destroyed", [&] { engine::Destroy(bare); }, 2},
        {"screen size",
         [&] {
             // Matching by height makes a taller screen change the canvas's width in its own
             // units, which in turn rewraps the text.
             canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
             engine::Screen::SetResolution(1080, 2400);
         },
         1},
        {"changed while inactive", [&] {
             // The text changes and a whole frame passes while the list is inactive, so the change
             // has to be noticed on reactivation.
             list.SetActive(false);
             text.text = "Words enough to wrap onto more than one line at this width";
             RunFrames(1);
             list.SetActive(true);
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFrames(1);  // settles what the last change moved
        int passes = counter.passes;
        RunFrames(1);
        ASSERT_EQ(counter.passes, passes) << "an idle frame passed the layout";
        auto before = snapshot();
        c.change();
        RunFrames(c.frames);
        auto after = snapshot();
        EXPECT_GT(counter.passes, passes);
        EXPECT_NE(after, before);
        // A forced rebuild must change nothing if the frame's own pass was complete.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
        EXPECT_EQ(snapshot(), after) << "the frame left the layout stale";
    }
}

TEST_F(LayoutTest, AnAspectFitterKeepsTheRatio) {
    using Mode = engine::AspectRatioFitter::AspectMode;
    // The child starts at 200 x 80. Its width gives a height of 200 / 2 = 100; its height gives a
    // width of 80 * 2 = 160. Fitting inside 400 x 300 gives 400 x 200, with 50 spare above and
    // below when centred. Enveloping needs the full height of 300, so the width is 600 and x is
    // (400 - 600) / 2 = -100.
    struct Case {
        Mode mode;
        float pivot;
        Rect world;
    };
    // Parent 400 x 300 at the origin, ratio 2; the fitted rectangle sits about its pivot.
    const Case cases[] = {
        {Mode::WidthControlsHeight, 0, {0, 0, 200, 100}},
        {Mode::HeightControlsWidth, 0, {0, 0, 160, 80}},
        {Mode::FitInParent, 0.5f, {0, 50, 400, 200}},
        {Mode::FitInParent, 0, {0, 0, 400, 200}},
        {Mode::EnvelopeParent, 0.5f, {-100, 0, 600, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& parent = Box(*canvas, "Parent", {0, 0, 400, 300}, false);
        auto& child = Box(parent, "Picture", {0, 0, 200, 80});
        RT(child).SetPivot({c.pivot, c.pivot});
        // Places the pivot on the anchor after the pivot has been changed, so the expected
        // rectangles follow from pivot and size.
        RT(child).SetAnchoredPosition({0, 0});
        auto& fitter = child.AddComponent<engine::AspectRatioFitter>();
        fitter.aspectMode = c.mode;
        fitter.aspectRatio = 2;
        RunFrames(1);
        ExpectRect(RT(child).worldRect(), c.world);
        engine::DestroyImmediate(&parent);
    }
}

}  // namespace
