#pragma once
// The character dialogue window of the story scene.
#include "game/story/reader/UIDialogWindowBase.h"

namespace Tavrek::Story::UI {

class UICharDialogWindow : public UIDialogWindowBase<UICharDialogWindow> {};

}  // namespace Tavrek::Story::UI
