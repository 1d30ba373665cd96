#pragma once
// The node that closes the last main zone once its last stage is finished: it opens the first
// zone's map at the top.
#include "engine/core/scene/Component.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"

class UIRestartProgress : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    float imageSizeRatio = 1;
    engine::Ref<engine::Button> openBtn;

    void Init();
    void OnClick_OpenBtn();
    void FixSize();
};
