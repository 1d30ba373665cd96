#include "engine/ui/popups/Popups.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PerEngine.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/popups/UIPopup.h"

namespace engine {
namespace {
struct PopupState {
    std::map<std::string, Prefab> templates;
    std::vector<Ref<UIPopup>> instances;
    Ref<GameObject> canvas;
};
PerEngine<PopupState> state;
}  // namespace

void Popups::Register(Prefab popupTemplate) {
    std::string name = popupTemplate.name;
    state->templates[name] = std::move(popupTemplate);
}

bool Popups::IsRegistered(const std::string& name) { return state->templates.count(name) > 0; }

GameObject& Popups::canvas() {
    auto& s = state.get();
    if (GameObject* c = s.canvas.get(); c && !c->isDestroying()) return *c;
    GameObject& go = CreateCanvas(Engine::Get().activeScene(), "PopupCanvas", kCanvasOrder);
    go.GetComponent<Canvas>()->sortingLayerName = kCanvasLayer;
    s.canvas = &go;
    return go;
}

UIPopup* Popups::GetNewInstance(const std::string& name) {
    auto& s = state.get();
    auto it = s.templates.find(name);
    if (it == s.templates.end()) {
        Debug::LogError("Popups: no popup named '" + name + "' is registered");
        return nullptr;
    }
    const Prefab& templ = it->second;
    Prefab wrapped{templ.name, [&templ](GameObject& root) {
                       auto& rt = root.ReplaceTransform<RectTransform>();
                       rt.SetAnchors({0, 0}, {1, 1});
                       rt.SetSizeDelta({0, 0});
                       rt.SetAnchoredPosition({0, 0});
                       if (templ.build) templ.build(root);
                       if (!root.GetComponent<CanvasGroup>()) root.AddComponent<CanvasGroup>();
                       if (!root.GetComponent<UIPopup>()) root.AddComponent<UIPopup>();
                   }};
    GameObject& go = Instantiate(wrapped, &canvas());
    go.SetName(name);
    auto* popup = go.GetComponent<UIPopup>();
    popup->popupName = name;
    if (auto* group = go.GetComponent<CanvasGroup>()) group->SetAlpha(0.f);
    go.SetActive(false);
    std::erase_if(s.instances, [](const Ref<UIPopup>& p) { return !p.get(); });
    s.instances.emplace_back(popup);
    return popup;
}

UIPopup* Popups::Find(const std::string& name) {
    auto& s = state.get();
    for (auto it = s.instances.rbegin(); it != s.instances.rend(); ++it)
        if (UIPopup* p = it->get(); p && !p->isDestroying() && p->popupName == name) return p;
    return nullptr;
}

UIPopup* Popups::Get(const std::string& name) {
    if (UIPopup* p = Find(name)) return p;
    return GetNewInstance(name);
}

bool Popups::Show(const std::string& name) {
    UIPopup* p = Get(name);
    if (p) p->Show();
    return p != nullptr;
}

bool Popups::Hide(const std::string& name) {
    UIPopup* p = Find(name);
    if (p) p->Hide();
    return p != nullptr;
}

bool Popups::IsVisible(const std::string& name) {
    UIPopup* p = Find(name);
    return p && p->IsVisible();
}

std::vector<UIPopup*> Popups::Instances() {
    std::vector<UIPopup*> out;
    for (auto& r : state->instances)
        if (UIPopup* p = r.get(); p && !p->isDestroying()) out.push_back(p);
    return out;
}

}  // namespace engine
