#pragma once
// A zone card of the zone list: the zone's picture (its button works only once the picture has
// loaded), name, main-story number range and lock; its button opens the zone's story map.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/titledata/stages/StageMapArrangementScriptableObject.h"

class UIStageZone : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Ref<engine::Image> image;
    float imageSizeRatio = 1;
    engine::Color lockedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::Text> zoneNameText;
    engine::Ref<engine::Text> zoneStageNumberText;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::Button> openBtn;
    StageMapArrangementScriptableObject::StageMapArrangement zoneData;
    std::string zoneName;

    const std::string& zoneId() const { return zoneId_; }

    void Init(const std::string& _zoneId, int type);
    void OnClick_OpenBtn(const std::string& zoneId, int type);
    void Debug_UnlockZone();
    void FixSize();

private:
    engine::Task<> ShowPicture(std::string key);

    std::string zoneId_;
};
