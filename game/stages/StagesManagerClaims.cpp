// The claim popups of StagesManager: first-clear rewards, rating milestones, locked endings.
#include "game/stages/StagesManager.h"

void StagesManager::EnableClaimStoryStageRewardPopup(bool state, const std::string&) {
    if (claimStoryStageRewardPopupContainer) claimStoryStageRewardPopupContainer->SetActive(state);
}

void StagesManager::OnClick_ClaimStoryStageReward(const std::string&) {}

engine::Routine StagesManager::ClaimStoryStageReward(std::string) { co_return; }

void StagesManager::OnClick_RatingMilestoneRewardBtn(int index) { EnableClaimRatingMilestoneRewardPopup(true, index); }

void StagesManager::EnableClaimRatingMilestoneRewardPopup(bool state, int) {
    if (claimRatingMilestonePopupContainer) claimRatingMilestonePopupContainer->SetActive(state);
}

void StagesManager::OnClick_ClaimRatingMilestoneReward(int) {}

engine::Routine StagesManager::ClaimRatingMilestoneReward(int) { co_return; }

void StagesManager::EnableUnlockEndingPopup(bool state, const std::string&) {
    if (unlockEndingPopupContainer) unlockEndingPopupContainer->SetActive(state);
}

void StagesManager::OnClick_CloseUnlockEndingPopup() { EnableUnlockEndingPopup(false, {}); }
