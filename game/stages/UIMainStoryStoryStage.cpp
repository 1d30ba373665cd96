#include "game/stages/UIMainStoryStoryStage.h"

void UIMainStoryStoryStage::Init(const std::string& _stageID, bool) { stageID_ = _stageID; }

void UIMainStoryStoryStage::RefreshImageAndLock() {}
void UIMainStoryStoryStage::OpenBtn() {}
void UIMainStoryStoryStage::FixSize() {}
void UIMainStoryStoryStage::RefreshStageName() {}
void UIMainStoryStoryStage::RefreshAffectionBtn() {}
void UIMainStoryStoryStage::RefreshRewardBtn() {}
void UIMainStoryStoryStage::OnClick_OpenBtn() {}
void UIMainStoryStoryStage::OpenBookDetailsPopup(bool) {}
void UIMainStoryStoryStage::OnClick_AffectionBtn() {}
void UIMainStoryStoryStage::OnClick_RewardBtn() {}
void UIMainStoryStoryStage::Align(int, float) {}
void UIMainStoryStoryStage::EnableNewUnlockedBling(bool) {}
void UIMainStoryStoryStage::OverrideName(bool, const std::string&) {}
void UIMainStoryStoryStage::SetRatio(float ratio) { imageSizeRatio = ratio; }
void UIMainStoryStoryStage::SetLockHorizontalPosition(float) {}
