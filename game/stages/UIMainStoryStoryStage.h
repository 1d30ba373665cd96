#pragma once
// A story node of the story map: the chapter's picture, title, number and lock, its first-clear
// reward button and its affection button (both may be absent on a template). Opening it shows the
// story-stage book details.
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/titledata/stages/StoryStagesScriptableObject.h"

class UIMainStoryStoryStage : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    // The picture's frame; the node's height follows its width.
    engine::Ref<engine::RectTransform> imageOffsetRectTransform;
    engine::Ref<engine::Image> stageImg;
    float imageSizeRatio = 1;
    StoryStagesScriptableObject::StoryStagesData stageData;
    engine::Ref<engine::GameObject> infoBar;
    engine::Ref<engine::Text> stageName;
    engine::Ref<engine::Text> stageNum;
    bool overrideName = false;
    std::string overrideNameString;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::GameObject> openBtnOffset;
    engine::Ref<engine::GameObject> lockObj;
    engine::Color lockedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::GameObject> newUnlockedBling;
    engine::Ref<engine::Button> affectionBtn;
    engine::Ref<engine::Image> affectionBtnImg;
    std::shared_ptr<engine::Sprite> affectionNotClaimedSprite;
    std::shared_ptr<engine::Sprite> affectionClaimedSprite;
    engine::Ref<engine::GameObject> affectionRedDot;
    // Shown while the affection reward is claimed (may be absent).
    engine::Ref<engine::GameObject> affectionClaimedMark;
    engine::Ref<engine::GameObject> rewardObj;
    engine::Ref<engine::Button> rewardBtn;
    engine::Ref<engine::Image> rewardBtnImg;
    std::shared_ptr<engine::Sprite> rewardNotClaimedSprite;
    std::shared_ptr<engine::Sprite> rewardClaimedSprite;
    engine::Ref<engine::Animator> rewardAnimator;
    engine::Ref<engine::GameObject> rewardRedDot;
    // Shown while the first-clear reward is claimed (may be absent).
    engine::Ref<engine::GameObject> rewardClaimedMark;
    // The line below the node, made by the map.
    engine::Ref<engine::GameObject> lineObject;

    const std::string& stageID() const { return stageID_; }

    void Init(const std::string& _stageID, bool _showInfoBar);
    virtual void RefreshImageAndLock();
    virtual void OpenBtn();
    virtual void FixSize();
    void RefreshStageName();
    void RefreshAffectionBtn();
    void RefreshRewardBtn();
    void OnClick_OpenBtn();
    void OpenBookDetailsPopup(bool isAffectionRewardRestartPopup);
    void OnClick_AffectionBtn();
    void OnClick_RewardBtn();
    void Align(int alignment, float alignOffset);
    void EnableNewUnlockedBling(bool state);
    void OverrideName(bool isOverride, const std::string& name);
    void SetRatio(float ratio);
    void SetLockHorizontalPosition(float anchoredPos);

protected:
    // Shows the loaded picture with the lock of the stage; the open button follows the lock.
    engine::Task<> ShowPicture(std::string key);

    std::string stageID_;
};
