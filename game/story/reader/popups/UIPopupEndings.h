#pragma once
// The endings popup of the story scene: six tiles, each lit when its ending has been reached.
// "@endingspopup" opens it; it takes no taps during its first second; its continue button hides
// it and steps the story on. One per scene: a later copy destroys itself.
#include <memory>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace Tavrek::Story::UI {

class UIPopupIndividualEnding : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> unlockedSprite;
    std::shared_ptr<engine::Sprite> lockedSprite;
    engine::Ref<engine::Image> endingImage;
    engine::Ref<engine::GameObject> completedObj;
    engine::Ref<engine::GameObject> lockObj;

    void Unlock();
    void Lock();
};

class UIPopupEndings : public engine::Component {
public:
    static inline UIPopupEndings* instance = nullptr;
    engine::Ref<engine::GameObject> container;
    engine::Ref<UIPopupIndividualEnding> normalEnding, junEnding, aizenEnding, roninEnding, specialEnding, aloneEnding;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void EnablePopup(bool _state);
    void RefreshDisplay();
    void RefreshIndividualEnding(UIPopupIndividualEnding* _ending, const std::string& _endingName);
    void OnClick_Continue();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IEEnableInput();
    engine::RoutineHandle enableInput_;
};

}  // namespace Tavrek::Story::UI
