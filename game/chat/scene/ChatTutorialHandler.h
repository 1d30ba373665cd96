#pragma once
// The chat tutorial: the first-message cost popup (its close button locked for 5 s), then the
// profile cover-up pointing at the character icon, then, when the profile opens, the relationship
// cover-up whose continue button unlocks 5.5 s later. "ChatTutorialShown" marks it done.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

class ChatTutorialHandler : public engine::Component {
public:
    static ChatTutorialHandler* instance;
    static constexpr const char* kShownKey = "ChatTutorialShown";

    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::GameObject> sendMessageMinusStarPopup;
    engine::Ref<engine::Button> sendMessageMinusStarCloseBtn;
    engine::Ref<engine::Canvas> characterIconCanvas;
    engine::Ref<engine::GameObject> characterIconCircle;
    engine::Ref<engine::Button> openProfileBtn;
    engine::Ref<engine::Canvas> openProfileBtnCanvas;
    engine::Ref<engine::GameObject> coverUpObject;
    engine::Ref<engine::GameObject> profileIndicatorText;
    bool needShowRelationshipTutorial = false;
    engine::Ref<engine::GameObject> relationshipCoverUpBg;
    engine::Ref<engine::GameObject> relationshipIndicatorText;
    engine::Ref<engine::Button> relationshipContinueBtn;

    bool IsChatTutorialShown() const;
    void SaveChatTutorialShown();
    void EnableSendMessageMinusStarPopup(bool state);
    void OnClick_CloseSendMessagePopup();
    void OnClick_TutorialOpenProfile();
    void EnableRelationshipTutorial(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IEUnlockClose();
    engine::Routine IERelationship();
    void SetOverlay(engine::Canvas* canvas, bool on);
    int profileListener_ = -1;
};
