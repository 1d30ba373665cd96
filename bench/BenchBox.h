#pragma once
// A benchmark scene's box: a child with a rectangle at (x, y) from its parent's lower-left corner.
#include <string>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/layout/RectTransform.h"

inline engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Rect r) {
    auto& go = engine::CreateUIObject(parent, name);
    auto& rt = *engine::RectTransformOf(go);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.width, r.height});
    rt.SetAnchoredPosition({r.x, r.y});
    return go;
}
