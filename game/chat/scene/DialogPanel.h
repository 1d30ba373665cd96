#pragma once
// The conversation header: the character's icon and name, the love level and its bar, the shards
// counter (animated on a change), the shop and profile buttons, the back button to the main
// screen, the floating minus-shards label and the contact row moved to the top.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class Slider;
class Text;
}  // namespace engine

class DialogPanel : public engine::Component {
public:
    static DialogPanel* instance;

    std::string currChar;
    engine::Ref<engine::Image> headerIcon;
    engine::Ref<engine::Text> headerName;
    engine::Ref<engine::Slider> loveSlider;
    engine::Ref<engine::Text> loveLevel;
    engine::Ref<engine::Canvas> moneyAreaCanvas;
    engine::Ref<engine::Animator> coinAnimator;
    engine::Ref<engine::Text> coinLabel;
    engine::Ref<engine::Button> backToMenu_btn;
    engine::Ref<engine::GameObject> _dialogPanel;
    engine::Ref<engine::Button> contactInfoCloseBtn;
    // The minus-shards label's template and the down bar it is placed under.
    engine::Ref<engine::GameObject> minusStarTemplate;
    engine::Ref<engine::GameObject> downBar;

    void OnDialogPanelOpen();
    void OnDialogPanelClose();
    // Level L and the progress from L to L + 1: points above 15 × L × (L + 1) / 2 out of the
    // level's span 15 × (L + 1); full at level 7.
    void UpdateLovePoint();
    void OnShardsUpdated(int shards, bool isFetch);
    void OnButtonClickOpenShop(int storeType);
    void ButtonClickContactInfo(bool stat);
    void ShowMinusStar(int token);
    void UpdateContactItemQue();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IECounter(int shards);
};
