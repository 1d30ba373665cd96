#pragma once
// The node that closes a zone's map when the next main zone is open: it opens that zone's map.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"

class UINextZone : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    float imageSizeRatio = 1;
    engine::Ref<engine::Button> openBtn;

    void Init(const std::string& nextZoneID);
    void OnClick_OpenBtn(const std::string& nextZoneID);
    void FixSize();
};
