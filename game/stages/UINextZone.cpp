#include "game/stages/UINextZone.h"

void UINextZone::Init(const std::string&) {}
void UINextZone::OnClick_OpenBtn(const std::string&) {}
void UINextZone::FixSize() {}
