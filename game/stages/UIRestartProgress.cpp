#include "game/stages/UIRestartProgress.h"

void UIRestartProgress::Init() {}
void UIRestartProgress::OnClick_OpenBtn() {}
void UIRestartProgress::FixSize() {}
