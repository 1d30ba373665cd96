// Layout, raycast and frame costs over a UI tree: a scrolling list of rows, each a horizontal
// group of an icon, a label, a value and a button (five elements a row). The scaled benchmarks run
// at 100, 1,000 and 10,000 rows, each beside a baseline that does the bare work of that size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// Each benchmark builds its own UI tree, which owns an engine and hands out references into its
// scene, and then times layout, raycast or frame calls on it. Building ends with a full layout, so
// the timed loops start from a tree that is already laid out. The first group of benchmarks uses
// the default row count and reports the number of elements; the scaled group takes its row count
// from the benchmark's argument and also reports the time per row, so that a cost growing faster
// than the tree shows up. The idle-frame benchmarks step the engine before timing, to keep
// first-frame work out of the result.
RectTransform& RT(GameObject& go) { return *RectTransformOf(go); }

// Owns the engine; content_ and labels_ are plain pointers to components in its scene, so they and
// the references handed out are valid only while the engine lives. The element count is taken once
// in the constructor and does not follow later changes to the tree.
class UiTree {
public:
    explicit UiTree(int rows = 100) {
        Debug::SetEchoToStderr(false);
        EngineConfig config;
        config.logToFile = false;
        engine_ = std::make_unique<Engine>(config);
        Scene& scene = engine_->activeScene();
        GameObject& canvas = CreateCanvas(scene, "Canvas");
        GameObject& view = CreateUIObject(canvas, "Scroll View");
        // Anchors at opposite corners with a zero size delta make the view fill the canvas.
        RT(view).SetAnchors({0, 0}, {1, 1});
        RT(view).SetSizeDelta({0, 0});
        view.AddComponent<Image>();
        view.AddComponent<Mask>();
        auto& scroll = view.AddComponent<ScrollRect>();
        GameObject& content = CreateUIObject(view, "Content");
        // The content is stretched across the top edge of the view and its pivot lies on its own
        // top edge, so it grows downwards as rows add height.
        RT(content).SetAnchors({0, 1}, {1, 1});
        RT(content).SetPivot({0.5f, 1});
        auto& list = content.AddComponent<VerticalLayoutGroup>();
        list.spacing = 8;
        list.padding = {20, 20, 20, 20};
        // Rows keep their preferred height of 120 and do not share out spare space. With the
        // fitter below, 100 rows ask for 100 * 120 + 99 * 8 of spacing + 40 of padding = 12832
        // units of height.
        list.childForceExpandHeight = false;
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &RT(content);
        scroll.horizontal = false;
        for (int i = 0; i < rows; ++i) {
            GameObject& row = CreateUIObject(content, "Row" + std::to_string(i));
            auto& h = row.AddComponent<HorizontalLayoutGroup>();
            h.spacing = 12;
            // The icon and the button ask for fixed widths of 120 and 200, and the label alone
            // sets a flexible width, so it takes up what is left of the row.
            h.childForceExpandWidth = false;
            row.AddComponent<LayoutElement>().SetPreferredHeight(120);
            GameObject& icon = CreateUIObject(row, "Icon");
            icon.AddComponent<Image>();
            icon.AddComponent<LayoutElement>().SetPreferredWidth(120);
            GameObject& label = CreateUIObject(row, "Label");
            auto& text = label.AddComponent<Text>();
            labels_.push_back(&text);
            text.text = "Chapter " + std::to_string(i + 1) + ": <b>The long road home</b>";
            text.fontSize = 36;
            label.AddComponent<LayoutElement>().SetFlexibleWidth(1);
            GameObject& value = CreateUIObject(row, "Value");
            value.AddComponent<Text>().text = std::to_string(i * 25) + " / 500";
            GameObject& button = CreateUIObject(row, "Play");
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            button.AddComponent<LayoutElement>().SetPreferredWidth(200);
        }
        content_ = &RT(content);
        elements_ = 0;
        // A row adds five elements, itself and its four children, so 100 rows add 500 to the
        // canvas, the view and the content.
        canvas.VisitTree([&](const GameObject&) {
            ++elements_;
            return true;
        });
        // The first layout of the new tree happens here, outside every timed loop.
        LayoutRebuilder::RebuildAll();
    }
    ~UiTree() { engine_.reset(); }

    RectTransform& content() { return *content_; }
    // The index is not checked, so it must be below rows().
    Text& label(size_t row) { return *labels_[row]; }
    size_t rows() const { return labels_.size(); }
    int elements() const { return elements_; }
    Engine& engine() { return *engine_; }

private:
    std::unique_ptr<Engine> engine_;
    RectTransform* content_ = nullptr;
    std::vector<Text*> labels_;
    int elements_ = 0;
};

void BM_LayoutRebuildImmediate(benchmark::State& state) {
    UiTree tree;
    // Nothing in the tree changes between iterations; the forced call does not wait for a change
    // or for the next frame.
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(tree.content());
    state.counters["elements"] = tree.elements();
}
BENCHMARK(BM_LayoutRebuildImmediate)->Unit(benchmark::kMicrosecond);

void BM_LayoutPassAllRoots(benchmark::State& state) {
    UiTree tree;
    for (auto _ : state) {
        UiChanges::MarkLayout();  // as after any change
        LayoutRebuilder::RebuildAll();
    }
    state.counters["elements"] = tree.elements();
}
BENCHMARK(BM_LayoutPassAllRoots)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
    UiTree tree;
    float y = 0;
    for (auto _ : state) {
        auto hits = EventSystem::current().RaycastAll({900, 1900 - y});
        benchmark::DoNotOptimize(hits);
        // The point moves down by 37 units per cast, so the casts meet different rows and gaps. y
        // runs 0, 37, ... 1776, 1813 and then starts again at 0, which gives 50 positions with
        // heights from 1900 down to 87.
        y = y >= 1800 ? 0 : y + 37;
    }
    state.counters["elements"] = tree.elements();
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

void BM_FrameWithUi(benchmark::State& state) {
    UiTree tree;
    for (auto _ : state) tree.engine().Step();
    state.counters["elements"] = tree.elements();
}
BENCHMARK(BM_FrameWithUi)->Unit(benchmark::kMicrosecond);

// ---- at 1x, 10x and 100x --------------------------------------------------------

void Sizes(benchmark::internal::Benchmark* b) {
    // The argument is the row count, which the benchmarks read back as state.range(0).
    b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

void Report(benchmark::State& state, const UiTree& tree) {
    state.counters["elements"] = tree.elements();
    // The rate flag divides iterations times rows by the elapsed time, and the invert flag turns
    // that into time per row. For example, 1,000 iterations over 100 rows in 0.01 s are 10,000,000
    // rows per second, inverted 0.0000001 s, which the console prints with a suffix as 100n.
    state.counters["ns_per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * tree.rows(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Baseline of the idle frame: a frame of an engine holding one empty canvas.
void BM_IdleFrameBaseline(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    EngineConfig config;
    config.logToFile = false;
    Engine engine(config);
    CreateCanvas(engine.activeScene(), "Canvas");
    // One untimed frame first, as in the benchmarks this is compared with, so that start-up work
    // is not counted.
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_IdleFrameBaseline)->Unit(benchmark::kMicrosecond);

// The UI's share of a frame in which nothing changed: its two frame hooks.
void BM_IdleUiWork(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    // Two frames pass before timing, so that work left over from building the tree is not taken
    // for the cost of an idle frame.
    tree.engine().Step();
    tree.engine().Step();
    for (auto _ : state) {
        // The hooks are called directly instead of through Step, which leaves the rest of the
        // frame out of the measurement.
        UiSystem::BeforeUpdate();
        UiSystem::AfterLateUpdate();
    }
    Report(state, tree);
}
BENCHMARK(BM_IdleUiWork)->Apply(Sizes);

// A whole frame in which nothing in the UI changed (it also visits every component's Update).
void BM_IdleFrameWithUiRows(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    tree.engine().Step();
    tree.engine().Step();
    for (auto _ : state) tree.engine().Step();
    Report(state, tree);
}
BENCHMARK(BM_IdleFrameWithUiRows)->Apply(Sizes);

// Baseline of the changed frame: one layout pass over the list, the work a change needs.
void BM_LayoutPassBaseline(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    // The rebuild starts at the list's content, so the canvas and the scroll view above it are not
    // the root of this pass.
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(tree.content());
    Report(state, tree);
}
BENCHMARK(BM_LayoutPassBaseline)->Apply(Sizes);

// A frame after one row's label changed (the list's layout depends on it).
void BM_FrameAfterOneRowChanged(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    tree.engine().Step();
    const std::string longer = "Chapter: <b>a much longer road home than before</b>", shorter = "Chapter";
    size_t row = 0;
    for (auto _ : state) {
        Text& label = tree.label(row);
        // The new text always differs from the one in place, so every iteration makes a real
        // change. A row's first visit turns its original text into the short one, the next visit
        // into the long one, and so on in turn.
        label.text = label.text == shorter ? longer : shorter;
        // Seven shares no factor with 100, 1,000 or 10,000, so every row is visited once before
        // one comes round again: with 100 rows the order is 0, 7, ... 98, 5, 12.
        row = (row + 7) % tree.rows();
        tree.engine().Step();
    }
    Report(state, tree);
}
BENCHMARK(BM_FrameAfterOneRowChanged)->Apply(Sizes);

// Baseline of the raycast: a walk over every object of the tree.
void BM_TreeWalkBaseline(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    // The walk starts from the scene's first root object, so the canvas has to stay first among
    // the roots for this to cover the whole tree.
    GameObject& root = *tree.engine().activeScene().rootObjects()[0];
    for (auto _ : state) {
        int visited = 0;
        root.VisitTree([&visited](const GameObject& go) {
            // Reading a flag makes the walk touch each object, and the sum passed to DoNotOptimize
            // keeps the compiler from dropping it.
            visited += go.activeSelf() ? 1 : 0;
            return true;
        });
        benchmark::DoNotOptimize(visited);
    }
    Report(state, tree);
}
BENCHMARK(BM_TreeWalkBaseline)->Apply(Sizes);

void BM_RaycastRows(benchmark::State& state) {
    UiTree tree(static_cast<int>(state.range(0)));
    float y = 0;
    for (auto _ : state) {
        // The same sweep of points is used at every size, so a rise in time comes from the larger
        // tree and not from other cast positions.
        auto hits = EventSystem::current().RaycastAll({900, 1900 - y});
        benchmark::DoNotOptimize(hits);
        y = y >= 1800 ? 0 : y + 37;
    }
    Report(state, tree);
}
BENCHMARK(BM_RaycastRows)->Apply(Sizes);

}  // namespace
