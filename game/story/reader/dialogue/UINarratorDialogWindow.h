#pragma once
// The narrator's window: the character on stage leaves, then the line is revealed. It runs no
// "@dialog box" rows.
#include "game/story/reader/dialogue/UIDialogWindowBase.h"

namespace Tavrek::Story::UI {

class UINarratorDialogWindow : public UIDialogWindowBase<UINarratorDialogWindow> {
public:
    void OnPlotExecute(Plot&) override {}
    void OnDialogExecute(Plot& plot) override { ShowAfterStageClears(plot); }
};

}  // namespace Tavrek::Story::UI
