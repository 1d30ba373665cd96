/*
 * Runs a story stage's map node: its picture and lock, its name and number, and its open,
 * affection and reward buttons. Init stores the id and title-data row that the other methods rely
 * on, then refreshes each part and binds the clicks. The refresh methods read progress anew from
 * the stages manager, so they can be run again when it changes. The picture arrives later than the
 * rest, through a coroutine.
 */
#include "game/stages/UIMainStoryStoryStage.h"

#include <any>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/text/Strings.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIBookDetails.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/catalogue/ui/UIStoryList.h"
#include "game/catalogue/ui/UIStoryStageBookDetail.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/story/SystemController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/StageNodeParts.h"
#include "game/stages/StagesManager.h"

using namespace stage_nodes;

namespace {
// The book whose chapters give the stages their titles and which the details popup opens; the
// affection dialogues are chapters of the separate book below.
constexpr const char* kBookID = "Offline1";
constexpr const char* kAffectionDialogueBookID = "Offline_AffectionRewardDialogue";
}  // namespace

void UIMainStoryStoryStage::Init(const std::string& _stageID, bool _showInfoBar) {
    // Set before any refresh, since they all look the stage up by this member.
    stageID_ = _stageID;
    const auto* row = Titles() ? Titles()->ReadStoryStagesData(_stageID) : nullptr;
    // Without a row the data goes back to defaults, so a node used again does not keep the
    // previous stage's energy cost or reward.
    stageData = row ? *row : StoryStagesScriptableObject::StoryStagesData{};
    RefreshImageAndLock();
    SetActive(infoBar.get(), _showInfoBar);
    RefreshStageName();
    if (stageNum) {
        auto* stages = Stages();
        // Stages outside the numbering hide the label, as does a lacking stages manager.
        const bool numbered = stages && !stages->IsStageNoMainStoryNumber(_stageID);
        stageNum->gameObject().SetActive(numbered);
        if (numbered) stageNum->text = TwoDigits(stages->GetMainStoryStageOrder(_stageID));
    }
    Rebind(openBtn.get(), [this] { OnClick_OpenBtn(); });
    if (affectionBtn) {
        RefreshAffectionBtn();
        Rebind(affectionBtn.get(), [this] { OnClick_AffectionBtn(); });
    }
    if (rewardBtn) {
        RefreshRewardBtn();
        Rebind(rewardBtn.get(), [this] { OnClick_RewardBtn(); });
    }
}

// Hides picture and lock until the sprite is there. The load is not awaited, so Init goes on with
// names and buttons meanwhile.
void UIMainStoryStoryStage::RefreshImageAndLock() {
    SetAlpha(stageImg.get(), 0);
    SetActive(lockObj.get(), false);
    ShowPicture(stageID_ + "_StageImg");
}

// The key is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the first suspension.
engine::Task<> UIMainStoryStoryStage::ShowPicture(std::string key) {
    auto sprite = co_await LoadSprite(key, "Can't get the sprite ");
    if (!sprite) co_return;
    // Read after the wait, so the node shows the unlock state at the time the picture appears.
    const bool unlocked = Stages() && Stages()->IsStageUnlocked(stageID_);
    if (stageImg) {
        stageImg->sprite = sprite;
        // Writing the whole colour also replaces the zero alpha set by RefreshImageAndLock.
        stageImg->color = unlocked ? engine::Color::white() : lockedColor;
    }
    SetActive(lockObj.get(), !unlocked);
    SetInteractable(openBtn.get(), unlocked);
}

void UIMainStoryStoryStage::RefreshStageName() {
    if (!stageName) return;
    // An override needs both the flag and a text; with an empty text the chapter title is used.
    if (overrideName && !overrideNameString.empty()) {
        stageName->text = overrideNameString;
        return;
    }
    auto* shelf = Tavrek::Story::UI::UIOfflineBookshelf::instance;
    stageName->text = shelf ? shelf->GetOfflineBookChapterTitle(kBookID, NumberAfterLastUnderscore(stageID_)) : "";
}

// A claimed button stays clickable, so the reward can be opened again. The red dot asks for more
// than the click does: finished, available and not yet claimed.
void UIMainStoryStoryStage::RefreshAffectionBtn() {
    auto* stages = Stages();
    if (!affectionBtn || !stages) return;
    const bool claimed = stages->IsStageAffectionRewardClaimed(stageID_);
    affectionBtn->interactable = claimed || stages->IsStageUnlocked(stageID_);
    if (affectionBtnImg) affectionBtnImg->sprite = claimed ? affectionClaimedSprite : affectionNotClaimedSprite;
    SetActive(affectionRedDot.get(), !claimed && stages->IsStageFinished(stageID_) &&
                                         stages->IsStageAffectionRewardAvailable(stageID_));
    SetActive(affectionClaimedMark.get(), claimed);
}

// Unlike the affection button, this one goes dead once claimed. Button, red dot and animation all
// follow the same ready flag.
void UIMainStoryStoryStage::RefreshRewardBtn() {
    auto* stages = Stages();
    if (!rewardBtn || !stages) return;
    const bool claimed = stages->IsStageFirstTimeRewardClaimed(stageID_);
    const bool ready = !claimed && stages->IsStageFinished(stageID_);
    rewardBtn->interactable = ready;
    if (rewardBtnImg) rewardBtnImg->sprite = claimed ? rewardClaimedSprite : rewardNotClaimedSprite;
    SetActive(rewardRedDot.get(), ready);
    SetActive(rewardClaimedMark.get(), claimed);
    if (rewardAnimator) rewardAnimator->Play(ready ? "StoryMapRewardBtn" : "Idle");
}

void UIMainStoryStoryStage::OnClick_OpenBtn() {
    AudioManager::PlayClick();
    OpenBtn();
    ProgressTutorial("EnterStory", 1);
}

void UIMainStoryStoryStage::OpenBtn() { OpenBookDetailsPopup(false); }

// The details are filled in and registered with the stages manager before the popup shows. The
// flag is passed on to mark a popup opened from the affection button.
void UIMainStoryStoryStage::OpenBookDetailsPopup(bool isAffectionRewardRestartPopup) {
    auto* popup = engine::Popups::Get("UIPopupStoryStageBookDetails");
    auto* details = popup ? popup->GetComponent<UIStoryStageBookDetail>() : nullptr;
    if (!details) return;
    details->Init(kBookID, stageID_, stageData.energyRequired, isAffectionRewardRestartPopup, {});
    if (auto* stages = Stages()) stages->currentStageBookDetail = details;
    popup->Show();
}

void UIMainStoryStoryStage::OnClick_AffectionBtn() {
    AudioManager::PlayClick();
    auto* stages = Stages();
    if (!stages) return;
    // A reward not yet earned leads to the stage's own details popup, pointing the player to the
    // story itself.
    if (!stages->IsStageAffectionRewardAvailable(stageID_) || !stages->IsStageFinished(stageID_)) {
        OpenBookDetailsPopup(true);
        return;
    }
    const std::string& reward = stageData.affectionReward;
    // The reward's id decides the route: "_battle" opens the battle page with that id as the
    // stage, "_story" starts a dialogue, and other texts do nothing.
    if (engine::Contains(reward, "_battle")) {
        stages->EnableEnterBattlePageContainer(true, reward);
    } else if (engine::Contains(reward, "_story")) {
        const int dialogue = NumberAfterLastUnderscore(reward);
        auto* list = UIBookDetails::ShowPopup<Tavrek::Story::UI::UIStoryList>(
            "UIPopupSelectStory", {std::any(std::string(kAffectionDialogueBookID)), std::any(dialogue)});
        // Book, chapter and stage must be in place before the list's OnClick below starts the
        // story. The stage is this node's own, not the reward's id.
        if (auto* system = SystemController::instance) {
            system->AssignBookID(kAffectionDialogueBookID);
            system->chapterID = dialogue;
            system->storyStageID = stageID_;
        }
        engine::Prefs::DeleteKey("MiddleChapterAdNotPlayed");
        if (auto* flow = MainGameFlow::instance) flow->SetIntoStoryLoadingJobID();
        // Called by code in place of a tap on the list, hence no argument.
        if (list) list->OnClick(nullptr);
    }
}

// Only opens the claim popup; nothing is marked as claimed here.
void UIMainStoryStoryStage::OnClick_RewardBtn() {
    AudioManager::PlayClick();
    ProgressTutorial("StoryStageReward", 1);
    ProgressTutorial("StoryStageReward2", 1);
    if (auto* stages = Stages()) stages->EnableClaimStoryStageRewardPopup(true, stageID_);
}

// Height follows from the frame's current width: 300 wide at a ratio of 1.5 gives 200, and the
// connecting line gets a third of that, about 67. SetRatio does not resize by itself, so it has to
// come before this call.
void UIMainStoryStoryStage::FixSize() {
    const float height = WidthOf(imageOffsetRectTransform.get()) / imageSizeRatio;
    SetHeight(layoutElement.get(), height);
    if (auto* line = lineObject.get())
        if (auto* element = line->GetComponent<engine::LayoutElement>()) element->SetPreferredHeight(height / 3);
}

// With an offset of 0.1, alignment 0 spans x from 0 to 0.9, 1 widens it to -0.1 to 1.1, and 2
// spans 0.1 to 1. Other values leave the frame alone.
void UIMainStoryStoryStage::Align(int alignment, float alignOffset) {
    auto* frame = imageOffsetRectTransform.get();
    if (!frame) return;
    auto min = frame->anchorMin();
    auto max = frame->anchorMax();
    switch (alignment) {
        case 0:
            min = {0, 0};
            max.x = 1 - alignOffset;
            break;
        case 1:
            min.x = -alignOffset;
            max.x = 1 + alignOffset;
            break;
        case 2:
            min.x = alignOffset;
            max = {1, 1};
            break;
        default: return;
    }
    frame->SetAnchors(min, max);
}

void UIMainStoryStoryStage::EnableNewUnlockedBling(bool state) { SetActive(newUnlockedBling.get(), state); }

// Only stores the choice; the label changes at the next RefreshStageName, which Init also runs.
// Switching off keeps the old text, unused.
void UIMainStoryStoryStage::OverrideName(bool isOverride, const std::string& name) {
    overrideName = isOverride;
    if (isOverride) overrideNameString = name;
}

void UIMainStoryStoryStage::SetRatio(float ratio) { imageSizeRatio = ratio; }

// Moves the lock sideways only, by giving both anchors the same x, as a fraction of the parent's
// width.
void UIMainStoryStoryStage::SetLockHorizontalPosition(float anchoredPos) {
    auto* lock = lockObj ? engine::RectTransformOf(*lockObj) : nullptr;
    if (!lock) return;
    lock->SetAnchors({anchoredPos, lock->anchorMin().y}, {anchoredPos, lock->anchorMax().y});
}
