#include "game/stages/UIMainStoryBattleStage.h"

void UIMainStoryBattleStage::Init(const std::string& _stageID) { easyStageID_ = _stageID; }
void UIMainStoryBattleStage::SetEasyRating(int) {}
void UIMainStoryBattleStage::SetHardRating(int) {}
void UIMainStoryBattleStage::OnClick_OpenBtn(const std::string&) {}
void UIMainStoryBattleStage::EnableEasyNewUnlockBlingBling(bool) {}
void UIMainStoryBattleStage::EnableHardNewUnlockBlingBling(bool) {}
void UIMainStoryBattleStage::FixSize() {}
