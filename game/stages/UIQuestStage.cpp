/*
 * Fills a quest row in one pass: texts and reward icon from the battle stage's title data, stars
 * and lock from the stages manager. Without title data the texts stay as they were, and without a
 * manager the row shows no stars and is locked. The stage id travels in the bound click handler to
 * the enter-battle page.
 */
#include "game/stages/UIQuestStage.h"

#include "engine/core/Engine.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/RewardItemIcon.h"
#include "game/stages/StageNodeParts.h"
#include "game/stages/StagesManager.h"

using namespace stage_nodes;

void UIQuestStage::Init(const std::string& stageID) {
    stageID_ = stageID;
    auto* stages = Stages();
    if (const auto* row = Titles() ? Titles()->ReadBattleStagesData(stageID) : nullptr) {
        // Index 0 serves when there is no language manager; an index beyond the row's names leaves
        // the text alone.
        const int language = MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0;
        if (stageNameText && language >= 0 && static_cast<std::size_t>(language) < row->name.size())
            stageNameText->text = row->name[static_cast<std::size_t>(language)];
        if (stageLevelNumText) stageLevelNumText->text = std::to_string(row->recommendedLevel);
        if (stageEnergyText) stageEnergyText->text = std::to_string(row->energyRequired);
        if (!row->repeatReward.empty() && rewardItemIconObj && rewardItemIconParent) {
            // The copy is activated explicitly, so the source object may itself be inactive.
            auto& made = engine::Instantiate(*rewardItemIconObj, &rewardItemIconParent->gameObject());
            made.SetActive(true);
            if (auto* icon = made.GetComponent<RewardItemIcon>())
                icon->Init(row->repeatReward.front().rewardID, row->repeatReward.front().minAmont, false);
        }
    }
    SetRating(stages ? stages->GetStageRating(stageID) : 0);
    const bool unlocked = stages && stages->IsStageUnlocked(stageID);
    // Only an unlocked row gets a handler; the interactable state is set either way.
    if (unlocked) Rebind(openBtn.get(), [this, stageID] { OnClick_OpenBtn(stageID); });
    SetInteractable(openBtn.get(), unlocked);
    SetActive(lockObj.get(), !unlocked);
    SetActive(lockMaskObj.get(), !unlocked);
}

void UIQuestStage::SetRating(int count) { SetStars(ratingImg, count, ratingOnSprite, ratingOffSprite, ratingText.get()); }

void UIQuestStage::OnClick_OpenBtn(const std::string& stageID) {
    AudioManager::PlayClick();
    ProgressTutorial("EnterQuestBattle", 4);
    if (auto* stages = Stages()) stages->EnableEnterBattlePageContainer(true, stageID);
}

void UIQuestStage::FixSize() { SetHeight(layoutElement.get(), WidthOf(rectTransform.get()) / sizeRatio); }
