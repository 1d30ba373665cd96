#include "game/stages/UIStageZone.h"

void UIStageZone::Init(const std::string& _zoneId, int) { zoneId_ = _zoneId; }

void UIStageZone::OnClick_OpenBtn(const std::string&, int) {}

void UIStageZone::Debug_UnlockZone() {}

void UIStageZone::FixSize() {}
