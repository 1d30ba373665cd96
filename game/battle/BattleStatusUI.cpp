/*
 * Every call returns without touching any state, so the battle may make them in any order.
 */
#include "game/battle/BattleStatusUI.h"

void BattleStatusUI::Initialized() {}
void BattleStatusUI::OpenPanel() {}
void BattleStatusUI::ClosePanel() {}
void BattleStatusUI::ChooseCardUpdateUI(const std::string&, const std::string&, bool) {}
void BattleStatusUI::UpdateUI() {}
void BattleStatusUI::EmptyStatus() {}
void BattleStatusUI::ClearData() {}
