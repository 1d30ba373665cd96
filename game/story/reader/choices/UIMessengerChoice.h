#pragma once
// One answer button of the in-story messenger: the answer's text, and for a paid answer its cost
// and, once paid for in this book, the paid mark.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"

namespace Tavrek::Story::UI {

class UIMessengerChoice : public engine::Component {
public:
    engine::Ref<engine::Button> choiceBtn;
    engine::Ref<engine::Text> choiceText;
    engine::Ref<engine::GameObject> choicePayment;
    engine::Ref<engine::Text> choiceCost;
    engine::Ref<engine::Image> choicePaidoff;
    engine::Ref<engine::GameObject> normalButton;
    engine::Ref<engine::GameObject> premiumButton;

    void EnableButton(bool isPremium) {
        if (premiumButton) premiumButton->SetActive(isPremium);
        if (normalButton) normalButton->SetActive(!isPremium);
    }
};

}  // namespace Tavrek::Story::UI
