// Command scripts of the headless front end, run against a small screen of buttons and text.
// Each input may run a bounded number of frames, then the game counts as ended.
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/headless/CommandReader.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

constexpr int kFrameBudget = 2000;

// A child filling the part of its parent between the anchor corners (fractions of the parent).
engine::GameObject& Area(engine::GameObject& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max) {
    auto& go = engine::CreateUIObject(parent, name);
    auto& rt = static_cast<engine::RectTransform&>(go.transform());
    rt.SetAnchors(min, max);
    rt.SetSizeDelta({0, 0});
    return go;
}

void Build(engine::Scene& scene) {
    auto& canvas = engine::CreateCanvas(scene, "Canvas");
    Area(canvas, "Title", {0, 0.9f}, {1, 1}).AddComponent<engine::Text>().text = "Tavrek";
    auto& popup = Area(canvas, "Popup", {0, 0}, {1, 1});
    popup.AddComponent<engine::Image>();
    popup.SetActive(false);
    const char* labels[] = {"Start", "Settings"};
    for (int i = 0; i < 2; ++i) {
        const float top = 0.5f - 0.1f * static_cast<float>(i);
        auto& button = Area(canvas, std::string(labels[i]) + "Button", {0.3f, top - 0.08f}, {0.7f, top});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.Add([&popup] { popup.SetActive(!popup.activeSelf()); });
        Area(button, "Label", {0, 0}, {1, 1}).AddComponent<engine::Text>().text = labels[i];
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto engine = fuzz::BootEngine(Build);
    int frames = 0;
    std::ostringstream out;
    engine::CommandReader reader(
        [&] {
            if (++frames > kFrameBudget) return false;
            engine->Step();
            return true;
        },
        engine->config().fixedDeltaTime, out);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    reader.RunScript(script);
    engine.reset();
    engine::InputSimulator::Clear();
    return 0;
}
