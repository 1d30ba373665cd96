// Layout rebuild and raycast over a 500-element UI tree: a scrolling list of 100 rows, each a
// horizontal group of an icon, a label, a value and a button.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

RectTransform& RT(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

class UiTree {
public:
    UiTree() {
        Debug::SetEchoToStderr(false);
        EngineConfig config;
        config.logToFile = false;
        engine_ = std::make_unique<Engine>(config);
        Scene& scene = engine_->activeScene();
        GameObject& canvas = CreateCanvas(scene, "Canvas");
        GameObject& view = CreateUIObject(canvas, "Scroll View");
        RT(view).SetAnchors({0, 0}, {1, 1});
        RT(view).SetSizeDelta({0, 0});
        view.AddComponent<Image>();
        view.AddComponent<Mask>();
        auto& scroll = view.AddComponent<ScrollRect>();
        GameObject& content = CreateUIObject(view, "Content");
        RT(content).SetAnchors({0, 1}, {1, 1});
        RT(content).SetPivot({0.5f, 1});
        auto& list = content.AddComponent<VerticalLayoutGroup>();
        list.spacing = 8;
        list.padding = {20, 20, 20, 20};
        list.childForceExpandHeight = false;
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &RT(content);
        scroll.horizontal = false;
        for (int i = 0; i < kRows; ++i) {
            GameObject& row = CreateUIObject(content, "Row" + std::to_string(i));
            auto& h = row.AddComponent<HorizontalLayoutGroup>();
            h.spacing = 12;
            h.childForceExpandWidth = false;
            row.AddComponent<LayoutElement>().SetPreferredHeight(120);
            GameObject& icon = CreateUIObject(row, "Icon");
            icon.AddComponent<Image>();
            icon.AddComponent<LayoutElement>().SetPreferredWidth(120);
            GameObject& label = CreateUIObject(row, "Label");
            auto& text = label.AddComponent<Text>();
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
        canvas.VisitTree([&](const GameObject&) {
            ++elements_;
            return true;
        });
        LayoutRebuilder::RebuildAll();
    }
    ~UiTree() { engine_.reset(); }

    static constexpr int kRows = 100;
    RectTransform& content() { return *content_; }
    int elements() const { return elements_; }
    Engine& engine() { return *engine_; }

private:
    std::unique_ptr<Engine> engine_;
    RectTransform* content_ = nullptr;
    int elements_ = 0;
};

void BM_LayoutRebuildImmediate(benchmark::State& state) {
    UiTree tree;
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(tree.content());
    state.counters["elements"] = tree.elements();
}
BENCHMARK(BM_LayoutRebuildImmediate)->Unit(benchmark::kMicrosecond);

void BM_LayoutPassAllRoots(benchmark::State& state) {
    UiTree tree;
    for (auto _ : state) LayoutRebuilder::RebuildAll();
    state.counters["elements"] = tree.elements();
}
BENCHMARK(BM_LayoutPassAllRoots)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
    UiTree tree;
    float y = 0;
    for (auto _ : state) {
        auto hits = EventSystem::current().RaycastAll({900, 1900 - y});
        benchmark::DoNotOptimize(hits);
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

}  // namespace
