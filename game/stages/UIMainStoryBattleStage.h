#pragma once
// The map's battle node: a main battle's normal half and, once the normal half has three stars,
// its hard half beside it; each half opens the enter-battle page of its stage.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"

class UIMainStoryBattleStage : public engine::Component {
public:
    std::string hardStageID;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    float sizeRatio = 1;
    engine::Ref<engine::Text> stageNum;
    engine::Ref<engine::RectTransform> easyRootRectTransform;
    engine::Ref<engine::RectTransform> hardRootRectTransform;
    float easyAndHardAnchorDistance = 0.18f;
    engine::Ref<engine::Image> easyImg;
    engine::Ref<engine::GameObject> easyLockObj;
    engine::Color lockedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::Text> easyDifficultyText;
    engine::Ref<engine::Text> hardDifficultyText;
    std::vector<engine::Ref<engine::Image>> easyRatingImg;
    std::vector<engine::Ref<engine::Image>> hardRatingImg;
    std::shared_ptr<engine::Sprite> ratingOnSprite;
    std::shared_ptr<engine::Sprite> ratingOffSprite;
    engine::Ref<engine::Button> easyOpenBtn;
    engine::Ref<engine::Button> hardOpenBtn;
    engine::Ref<engine::GameObject> easyNewUnlockedBling;
    engine::Ref<engine::GameObject> hardNewUnlockedBling;
    engine::Ref<engine::RectTransform> linePointIn;
    // Each half's stars as text, "★★☆" (may be absent).
    engine::Ref<engine::Text> easyRatingText;
    engine::Ref<engine::Text> hardRatingText;

    // The normal stage.
    const std::string& easyStageID() const { return easyStageID_; }

    void Init(const std::string& _stageID);
    void SetEasyRating(int count);
    void SetHardRating(int count);
    void OnClick_OpenBtn(const std::string& stageID);
    void EnableEasyNewUnlockBlingBling(bool state);
    void EnableHardNewUnlockBlingBling(bool state);
    void FixSize();

private:
    std::string easyStageID_;
};
