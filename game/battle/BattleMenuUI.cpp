/*
 * Each menu call has an empty body here, so none of them changes game state, opens a page or reads
 * the flag it is passed.
 */
#include "game/battle/BattleMenuUI.h"

void BattleMenuUI::Initialized() {}
void BattleMenuUI::PauseGame() {}
void BattleMenuUI::ContinueGame() {}
void BattleMenuUI::ReturnToHome(bool) {}
void BattleMenuUI::ChangeSettingPage(bool) {}
void BattleMenuUI::MusicButtonUpdate() {}
void BattleMenuUI::SoundButtonUpdate() {}
void BattleMenuUI::AutoButtonUpdate() {}
void BattleMenuUI::SpeedButtonUpdate() {}
void BattleMenuUI::EscapeHint() {}
void BattleMenuUI::GoToLevelUp() {}
void BattleMenuUI::GoToQuest() {}
void BattleMenuUI::GoToGacha() {}
void BattleMenuUI::GoToShop() {}
