/*
 * Fills a map node that stands for two stages, a normal and a hard one, from either of their ids.
 * Init derives both ids, then takes order number, unlock state and ratings from the stages manager
 * and lays the halves out to match. Clicks go back to that manager, which opens the battle page
 * for the id bound to the button.
 */
#include "game/stages/UIMainStoryBattleStage.h"

#include "engine/core/Debug.h"
#include "engine/text/Strings.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/StageNodeParts.h"
#include "game/stages/StagesManager.h"

using namespace stage_nodes;

namespace {

// Vertical anchors of the point where the line from above meets the pair.
constexpr float kLinePointWithHard = 0.948f;
// Used while the normal half stands alone; Init picks between the two values by the hard half's
// unlock state.
constexpr float kLinePointNormalOnly = 1.018f;

// Gives both anchors the same x, so the rect hangs on one vertical line of its parent; the
// vertical anchors stay as they were.
void SetHorizontalAnchor(engine::RectTransform* rect, float x) {
    if (rect) rect->SetAnchors({x, rect->anchorMin().y}, {x, rect->anchorMax().y});
}

// Falls back to language 0 without a language manager. The label keeps its present text when the
// stage has no row or the row has no name for that language.
void SetDifficultyText(engine::Text* text, const std::string& stageID) {
    const auto* row = text && Titles() ? Titles()->ReadBattleStagesData(stageID) : nullptr;
    if (!row) return;
    const int language = MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0;
    if (language >= 0 && static_cast<std::size_t>(language) < row->difficultyName.size())
        text->text = row->difficultyName[static_cast<std::size_t>(language)];
}

}  // namespace

// Either half's id will do: "stage_battle_main_normal_001" also yields
// "stage_battle_main_hard_001", and the reverse. An id with neither marker is logged and leaves
// the node untouched.
void UIMainStoryBattleStage::Init(const std::string& _stageID) {
    if (engine::Contains(_stageID, "_normal")) {
        easyStageID_ = _stageID;
        hardStageID = engine::ReplaceAll(_stageID, "_normal", "_hard");
    } else if (engine::Contains(_stageID, "_hard")) {
        hardStageID = _stageID;
        easyStageID_ = engine::ReplaceAll(_stageID, "_hard", "_normal");
    } else {
        engine::Debug::LogWarning("Battle stage " + _stageID + " does not contains difficulty in ID");
        return;
    }
    auto* stages = Stages();
    if (!stages) return;
    // Both halves share one number, looked up by the normal id.
    if (stageNum) stageNum->text = TwoDigits(stages->GetMainStoryStageOrder(easyStageID_));
    SetDifficultyText(easyDifficultyText.get(), easyStageID_);
    SetDifficultyText(hardDifficultyText.get(), hardStageID);

    const bool easyUnlocked = stages->IsStageUnlocked(easyStageID_);
    SetActive(easyLockObj.get(), !easyUnlocked);
    if (easyImg) easyImg->color = easyUnlocked ? engine::Color::white() : lockedColor;
    SetInteractable(easyOpenBtn.get(), easyUnlocked);

    const bool hardUnlocked = stages->IsStageUnlocked(hardStageID);
    if (hardUnlocked) {
        SetActive(hardRootRectTransform ? &hardRootRectTransform->gameObject() : nullptr, true);
        // The halves sit evenly about the centre: a distance of 0.18 puts the normal one at 0.41
        // and the hard one at 0.59. While hard is locked it is hidden and the normal half returns
        // to 0.5.
        SetHorizontalAnchor(easyRootRectTransform.get(), 0.5f - easyAndHardAnchorDistance / 2);
        if (hardRootRectTransform) {
            const float x = 0.5f + easyAndHardAnchorDistance / 2;
            // The hard half takes over the normal half's vertical anchors to stand level with it,
            // or keeps its own if there is no normal rect.
            const auto easyMin = easyRootRectTransform ? easyRootRectTransform->anchorMin() : hardRootRectTransform->anchorMin();
            const auto easyMax = easyRootRectTransform ? easyRootRectTransform->anchorMax() : hardRootRectTransform->anchorMax();
            hardRootRectTransform->SetAnchors({x, easyMin.y}, {x, easyMax.y});
        }
    } else {
        SetActive(hardRootRectTransform ? &hardRootRectTransform->gameObject() : nullptr, false);
        SetHorizontalAnchor(easyRootRectTransform.get(), 0.5f);
    }
    if (linePointIn) {
        const float y = hardUnlocked ? kLinePointWithHard : kLinePointNormalOnly;
        linePointIn->SetAnchors({linePointIn->anchorMin().x, y}, {linePointIn->anchorMax().x, y});
    }
    SetInteractable(hardOpenBtn.get(), hardUnlocked);

    SetEasyRating(stages->GetStageRating(easyStageID_));
    SetHardRating(stages->GetStageRating(hardStageID));

    // The handlers hold copies, so a later change to the public hardStageID does not alter what a
    // bound button opens.
    const std::string easy = easyStageID_, hard = hardStageID;
    Rebind(easyOpenBtn.get(), [this, easy] { OnClick_OpenBtn(easy); });
    Rebind(hardOpenBtn.get(), [this, hard] { OnClick_OpenBtn(hard); });
}

void UIMainStoryBattleStage::SetEasyRating(int count) {
    SetStars(easyRatingImg, count, ratingOnSprite, ratingOffSprite, easyRatingText.get());
}

void UIMainStoryBattleStage::SetHardRating(int count) {
    SetStars(hardRatingImg, count, ratingOnSprite, ratingOffSprite, hardRatingText.get());
}

// One click may be step 1 of any of three tutorials, so all are told before the page opens.
void UIMainStoryBattleStage::OnClick_OpenBtn(const std::string& stageID) {
    AudioManager::PlayClick();
    ProgressTutorial("EnterBattle", 1);
    ProgressTutorial("EnterBattle2", 1);
    ProgressTutorial("LevelUp", 1);
    if (auto* stages = Stages()) stages->EnableEnterBattlePageContainer(true, stageID);
}

void UIMainStoryBattleStage::EnableEasyNewUnlockBlingBling(bool state) { SetActive(easyNewUnlockedBling.get(), state); }

void UIMainStoryBattleStage::EnableHardNewUnlockBlingBling(bool state) { SetActive(hardNewUnlockedBling.get(), state); }

// Works from the current width, so that must be settled first: 300 wide at a ratio of 1.5 gives a
// height of 200. The ratio must not be zero.
void UIMainStoryBattleStage::FixSize() { SetHeight(layoutElement.get(), WidthOf(rectTransform.get()) / sizeRatio); }
