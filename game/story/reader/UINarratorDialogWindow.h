#pragma once
// The narrator dialogue window of the story scene.
#include "game/story/reader/UIDialogWindowBase.h"

namespace Tavrek::Story::UI {

class UINarratorDialogWindow : public UIDialogWindowBase<UINarratorDialogWindow> {};

}  // namespace Tavrek::Story::UI
