#pragma once
// A row of a quest zone's map: the quest battle's name, recommended level, energy, stars, first
// repeat reward and lock; an unlocked row opens the enter-battle page.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/images/Sprite.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"

class UIQuestStage : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    float sizeRatio = 1;
    engine::Ref<engine::Text> stageNameText;
    engine::Ref<engine::Text> stageLevelNumText;
    engine::Ref<engine::Text> stageEnergyText;
    std::vector<engine::Ref<engine::Image>> ratingImg;
    std::shared_ptr<engine::Sprite> ratingOnSprite;
    std::shared_ptr<engine::Sprite> ratingOffSprite;
    // The stars as text, "★★☆" (may be absent).
    engine::Ref<engine::Text> ratingText;
    engine::Ref<engine::GameObject> rewardItemIconObj;
    engine::Ref<engine::Transform> rewardItemIconParent;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> lockMaskObj;
    engine::Ref<engine::Button> openBtn;

    const std::string& stageID() const { return stageID_; }

    void Init(const std::string& stageID);
    void SetRating(int count);
    void OnClick_OpenBtn(const std::string& stageID);
    void FixSize();

private:
    std::string stageID_;
};
