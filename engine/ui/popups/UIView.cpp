#include "engine/ui/popups/UIView.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

void UIView::Show() { gameObject().SetActive(true); }
void UIView::Hide() { gameObject().SetActive(false); }
bool UIView::IsActive() const { return gameObject().activeInHierarchy(); }

UIView* UIView::FindView(const std::string& name) {
    UIView* found = nullptr;
    VisitLoadedObjects(
        [&](GameObject& go) {
            for (auto* v : go.GetComponents<UIView>())
                if (v->ViewName() == name) {
                    found = v;
                    return false;
                }
            return true;
        },
        true);
    return found;
}

namespace {
UIView* RequireView(const std::string& name) {
    UIView* v = UIView::FindView(name);
    if (!v) Debug::LogWarning("No view named '" + name + "'");
    return v;
}
}  // namespace

bool UIView::ShowView(const std::string& name) {
    UIView* v = RequireView(name);
    if (v) v->Show();
    return v != nullptr;
}

bool UIView::HideView(const std::string& name) {
    UIView* v = RequireView(name);
    if (v) v->Hide();
    return v != nullptr;
}

bool UIView::IsViewActive(const std::string& name) {
    UIView* v = FindView(name);
    return v && v->IsActive();
}

}  // namespace engine
