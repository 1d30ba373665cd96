#include "game/stages/UIQuestStage.h"

void UIQuestStage::Init(const std::string& stageID) { stageID_ = stageID; }
void UIQuestStage::SetRating(int) {}
void UIQuestStage::OnClick_OpenBtn(const std::string&) {}
void UIQuestStage::FixSize() {}
