#pragma once
// Shared set-up of the UI tests: an engine on an empty scene with one screen-space canvas.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "tests/support/EngineFixture.h"

inline void ExpectRect(engine::Rect actual, engine::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

class UiTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        canvas = &engine::CreateCanvas(engine().activeScene(), "Canvas");
    }

    // A child with a rectangle at (x, y) from the lower-left corner of its parent, of size (w, h).
    static engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Rect r,
                                   bool withImage = true) {
        auto& go = engine::CreateUIObject(parent, name);
        auto& rt = *engine::RectTransformOf(go);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        if (withImage) go.AddComponent<engine::Image>();
        return go;
    }

    static engine::RectTransform& RT(engine::GameObject& go) {
        return *engine::RectTransformOf(go);
    }

    engine::GameObject* canvas = nullptr;
};
