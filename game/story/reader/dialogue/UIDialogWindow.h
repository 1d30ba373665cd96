#pragma once
// A plain window that behaves like the narrator's; the dialogue router sends it no lines.
#include "game/story/reader/dialogue/UIDialogWindowBase.h"

namespace Tavrek::Story::UI {

class UIDialogWindow : public UIDialogWindowBase<UIDialogWindow> {
public:
    void OnPlotExecute(Plot&) override {}
    void OnDialogExecute(Plot& plot) override { ShowAfterStageClears(plot); }
};

}  // namespace Tavrek::Story::UI
