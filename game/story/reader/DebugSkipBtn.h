#pragma once
// Developer buttons of the story scene: skip to the chapter's last row, or set the row index to
// the number typed in the field (without stepping; text that is not a whole number does nothing).
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

namespace Tavrek::Story::UI {

class DebugSkipBtn : public engine::Component {
public:
    engine::Ref<engine::Button> m_skipBtn;
    engine::Ref<engine::Button> m_JumpBtn;
    engine::Ref<engine::InputField> inputNum;
    int plotNum = 0;

    void OnClickInputPlot();

protected:
    void Start() override;
};

}  // namespace Tavrek::Story::UI
