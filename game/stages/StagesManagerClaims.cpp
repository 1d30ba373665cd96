// The claim popups of StagesManager: first-clear rewards, rating milestones, locked endings.
//
// A claim plays its reward effects and sends one backend call holding the grant of all its rewards
// and the stage record with the claim marked, applied together or not at all. A failed call grants
// and records nothing and leaves the claim available. Rewards of one list that share an id are summed
// into one grant entry.
#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/ParticleController.h"
#include "game/home/PopupError.h"
#include "game/home/RewardItemIcon.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "game/stages/UIMainStoryStoryStage.h"

namespace {

// Runs the claim popups from opening to a settled claim. Opening fills the icons and rebinds the
// claim button; a click starts one routine, whose handle blocks a second claim until it ends. That
// routine disables the buttons, lets the ceremony play effects and make the backend call, and
// reads the outcome from a shared flag. Success closes the popup and refreshes the map, while
// failure shows an error and enables the buttons again. The ending popup only displays text, and
// the last two methods make the icon slots square as part of the layout pass.
constexpr float kEffectGapSeconds = 0.2f;

using Effect = void (ParticleController::*)(int);
// Ids are compared whole, so an id that merely contains one of these names gets no effect.
constexpr std::pair<std::string_view, Effect> kRewardEffects[] = {
    {"currency_diamonds", &ParticleController::ShowGetGemEffect},
    {"currency_energy", &ParticleController::ShowGetTicketEffect},
    {"currency_shards", &ParticleController::ShowGetCoinEffect},
    {"currency_moonstones", &ParticleController::ShowGetMoonstoneEffect},
    {"item_exps", &ParticleController::ShowGetEXPSEffect},
    {"item_expm", &ParticleController::ShowGetEXPMEffect},
    {"item_expl", &ParticleController::ShowGetEXPLEffect},
    {"item_universalmaterial", &ParticleController::ShowGetUniMaterialEffect},
    {"item_firematerial", &ParticleController::ShowGetFireMaterialEffect},
    {"item_watermaterial", &ParticleController::ShowGetWaterMaterialEffect},
    {"item_earthmaterial", &ParticleController::ShowGetEarthMaterialEffect},
    {"item_energypotion", &ParticleController::ShowGetEnergyDrinkEffect},
};

constexpr std::pair<std::string_view, std::string_view> kEndingUnlockDescKeys[] = {
    {"stage_story_main_030", "Stage_EndingUnlockDesc_Ronin"},
    {"stage_story_main_031", "Stage_EndingUnlockDesc_Jun"},
    {"stage_story_main_032", "Stage_EndingUnlockDesc_Aizen"},
    {"stage_story_main_033", "Stage_EndingUnlockDesc_Special"},
};

// A quarter of the amount, rounded down, but at least one particle: 3 gives 1, 7 gives 1, 8 gives
// 2 and 100 gives 25. Zero and negative amounts also give 1.
int ParticleCount(int amount) { return amount >= 4 ? amount / 4 : 1; }

// An id without an effect is granted without one.
void ShowRewardEffect(const std::string& rewardID, int particleCount) {
    auto* particles = ParticleController::instance;
    if (!particles) return;
    for (const auto& [id, effect] : kRewardEffects)
        if (id == rewardID) return (particles->*effect)(particleCount);
}

void Progress(const char* tutorial, int step) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive(tutorial, step);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool state) {
    if (button) button->interactable = state;
}

// Shows the slot (the icon's parent) of each icon below the count and fills it; hides the rest.
void FillIcons(const std::vector<engine::Ref<RewardItemIcon>>& icons, const std::vector<RewardData>& rewards,
               bool claimed) {
    // The loop runs over the icons, not the rewards. With four icons and two rewards, slots 0 and
    // 1 are shown and 2 and 3 hidden; a reward beyond the last icon is not displayed, though the
    // ceremony still pays it.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* icon = icons[i].get();
        if (!icon) continue;
        auto* slot = icon->transform().parent();
        const bool shown = i < rewards.size();
        if (slot) slot->gameObject().SetActive(shown);
        if (shown) icon->Init(rewards[i].rewardID, rewards[i].maxAmont, claimed);
    }
}

// Returns a copy, so the caller can hold the list across the waits of a routine. Missing title
// data or a missing row gives an empty list.
std::vector<RewardData> FirstClearRewards(const std::string& stageID) {
    auto* titles = PlayFabTitleDataManager::instance;
    const auto* row = titles ? titles->ReadStoryStagesData(stageID) : nullptr;
    return row ? row->firstClearReward : std::vector<RewardData>{};
}

// The index is the position in ratingMilestoneList. A negative index or one past the end gives an
// empty list.
std::vector<RewardData> MilestoneRewards(int index) {
    auto* titles = PlayFabTitleDataManager::instance;
    if (!titles || index < 0) return {};
    const auto& milestones = titles->ratingMilestoneSO->ratingMilestoneList;
    if (static_cast<std::size_t>(index) >= milestones.size()) return {};
    return milestones[static_cast<std::size_t>(index)].reward;
}

// The grant and the save with the claim marked go in one backend call, applied whole or not at
// all; the claim is marked in memory once both are stored. Runs past the routine that started it.
// A record that cannot be saved grants nothing.
engine::Task<bool> GrantAndRecordClaim(PlayFabUserDataManager::RewardAmounts grants, std::string source,
                                       std::string claimedStageID, int claimedMilestone) {
    auto* stages = StagesManager::instance;
    auto* data = PlayFabUserDataManager::instance;
    if (!stages || !data) co_return false;
    // Checked before anything is sent: the call stores the whole record, so a record that was
    // never loaded must not be written along with a grant.
    if (!stages->canSave()) {
        engine::Debug::LogWarning("A " + source + " reward is not granted: the StagesManager record was not loaded, "
                                  "so its claim cannot be saved");
        co_return false;
    }
    // A milestone index of 0 or more selects the milestone, and a negative one selects the stage.
    // The lambda holds copies because it runs again after the backend call, when the caller's
    // values may be gone.
    auto mark = [claimedStageID, claimedMilestone](StagesManager& manager) {
        if (claimedMilestone >= 0) manager.SetRatingMilestoneClaimed(claimedMilestone, false);
        else manager.SetStageFirstTimeRewardClaimed(claimedStageID, false);
    };
    if (grants.empty()) {  // nothing to pay: recorded at once
        mark(*stages);
        stages->SaveUserData();
        co_return true;
    }
    // The claim is marked just long enough to serialise the record, then the earlier save is put
    // back. There is no co_await between the two, so while the call is under way the save in
    // memory still reads as unclaimed.
    auto before = stages->stagesSave;
    mark(*stages);
    std::map<std::string, std::string> record{{"StagesManager", stages->stagesSave.ToJson()}};
    stages->stagesSave = std::move(before);
    // On failure there is nothing to undo, because the unmarked save was restored before the call.
    if (!co_await data->GrantAndRecord(std::move(grants), std::move(record), source)) co_return false;
    // The manager is looked up again because it may have gone during the wait. Marking the current
    // save, rather than storing the serialised copy, keeps changes made to it in the meantime.
    if (StagesManager::instance) mark(*StagesManager::instance);
    co_return true;
}

}  // namespace

// Searches only the nodes of the map as last built. RefreshStoryMapDisplay replaces them, so the
// pointer must not be kept across a wait.
UIMainStoryStoryStage* StagesManager::FindStoryNode(const std::string& stageID) const {
    for (const auto& node : mainStoryStoryStageList)
        if (node && node->stageID() == stageID) return node.get();
    return nullptr;
}

// Takes its arguments by value because the routine outlives the call that made it. The outcome
// goes out through the shared flag, which stays false if the routine ends early.
engine::Routine StagesManager::PlayRewardCeremony(std::vector<RewardData> rewards, std::string source,
                                                  RewardClaim claim, std::shared_ptr<bool> granted) {
    PlayFabUserDataManager::RewardAmounts grants;
    // Entries with the same id are summed for the grant, but each still plays its own effect. The
    // gap falls only between effects, so three rewards take 0.4 seconds to start.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        grants[rewards[i].rewardID] += rewards[i].maxAmont;
        ShowRewardEffect(rewards[i].rewardID, ParticleCount(rewards[i].maxAmont));
        if (i + 1 < rewards.size()) co_await engine::WaitForSeconds(kEffectGapSeconds);
    }
    // The task is created before the wait for the effects and awaited after it, so the claim is
    // reported only once both are over.
    auto grant = GrantAndRecordClaim(std::move(grants), std::move(source), claim.stageID, claim.milestoneIndex);
    // Without a particle controller the condition holds at once, so the claim cannot hang on
    // effects that will not play.
    co_await engine::WaitUntil([] { return !ParticleController::instance || ParticleController::instance->IsAllGetEffectsStopped(); });
    // The result is read only from a task that completed successfully; any other ending counts as
    // not granted.
    co_await grant;
    *granted = grant.IsCompletedSuccessfully() && grant.Result();
}

// ---- first-clear reward ----

void StagesManager::EnableClaimStoryStageRewardPopup(bool state, const std::string& stageID) {
    if (claimStoryStageRewardPopupContainer) claimStoryStageRewardPopupContainer->SetActive(state);
    if (!state || stageID.empty()) return;
    FillIcons(claimStoryStageRewardPopupRewardIcon, FirstClearRewards(stageID), false);
    // Old listeners are removed first, otherwise opening the popup for a second stage would leave
    // the first stage's claim on the button as well. The id is captured by value because the
    // reference may not last until the click.
    if (auto* claim = claimStoryStageRewardPopupRewardClaimBtn.get()) {
        claim->onClick.RemoveAllListeners();
        claim->onClick.Add([this, stageID] { OnClick_ClaimStoryStageReward(stageID); }, this);
    }
    // If the popup is reopened during a claim, both buttons stay disabled until that claim ends.
    const bool idle = !storyStageRewardClaim_.running();
    SetInteractable(claimStoryStageRewardPopupRewardClaimBtn, idle);
    SetInteractable(claimStoryStageRewardPopupRewardCloseBtn, idle);
    // Must follow the activation above, since the slots of an inactive popup are skipped by the
    // layout pass.
    FixLayout();
}

void StagesManager::OnClick_ClaimStoryStageReward(const std::string& stageID) {
    // A second click before the first claim has ended is dropped here, before it can make a sound
    // or move the tutorial.
    if (storyStageRewardClaim_.running()) return;
    AudioManager::PlayClick();
    Progress("StoryStageReward", 2);
    Progress("StoryStageReward2", 2);
    storyStageRewardClaim_ = StartRoutine(ClaimStoryStageReward(stageID));
}

engine::Routine StagesManager::ClaimStoryStageReward(std::string stageID) {
    // Both events are logged when the claim starts, whatever its outcome, so a retry after a
    // failure logs them again.
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("StoryRewardClaim", {{"level_name", stageID}});
    if (PlayFabAnalyticsManager::instance && SystemController::instance)
        PlayFabAnalyticsManager::instance->Story(SystemController::instance->GetStoryStageID(), "takeReward");
    SetInteractable(claimStoryStageRewardPopupRewardClaimBtn, false);
    SetInteractable(claimStoryStageRewardPopupRewardCloseBtn, false);
    // Without its node on the shown map, or once claimed, nothing is granted or recorded.
    if (FindStoryNode(stageID) && !IsStageFirstTimeRewardClaimed(stageID)) {
        auto granted = std::make_shared<bool>(false);
        // The milestone index of -1 makes the claim be marked on the stage.
        auto ceremony = PlayRewardCeremony(FirstClearRewards(stageID), "Story", {stageID, -1}, granted);
        co_await std::move(ceremony);
        // The popup stays open with its buttons enabled, and the tutorial stays at its step, so
        // the player can try again.
        if (!*granted) {
            engine::Debug::LogWarning("First-clear reward of " + stageID + " not granted; it stays to be claimed");
            if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
            SetInteractable(claimStoryStageRewardPopupRewardClaimBtn, true);
            SetInteractable(claimStoryStageRewardPopupRewardCloseBtn, true);
            co_return;
        }
        // Looked up again rather than kept from the check above, because the map may have been
        // rebuilt during the ceremony.
        if (auto* node = FindStoryNode(stageID)) node->RefreshRewardBtn();
    }
    // Also reached when there was nothing to claim: the popup then closes and the tutorial moves
    // on without a grant.
    EnableClaimStoryStageRewardPopup(false, {});
    Progress("StoryStageReward", 3);
    Progress("StoryStageReward2", 3);
}

// ---- rating milestones ----

void StagesManager::OnClick_RatingMilestoneRewardBtn(int index) {
    AudioManager::PlayClick();
    EnableClaimRatingMilestoneRewardPopup(true, index);
}

void StagesManager::EnableClaimRatingMilestoneRewardPopup(bool state, int index) {
    if (!state) {
        if (claimRatingMilestonePopupContainer) claimRatingMilestonePopupContainer->SetActive(false);
        return;
    }
    // An index of -1 opens nothing and leaves the popup as it is.
    if (index == -1) return;
    const bool idle = !ratingMilestoneRewardClaim_.running();
    const bool claimed = IsRatingMilestoneClaimed(index);
    SetInteractable(claimRatingMilestonePopupRewardCloseBtn, idle);
    if (auto* claim = claimRatingMilestonePopupRewardClaimBtn.get()) {
        claim->onClick.RemoveAllListeners();
        // The button gets a listener only for a milestone that is reached and unclaimed. Any other
        // can still be opened to look at its rewards, with the button disabled.
        const bool offered = !claimed && IsRatingMilestoneAvailable(index);
        if (offered) claim->onClick.Add([this, index] { OnClick_ClaimRatingMilestoneReward(index); }, this);
        claim->interactable = offered && idle;
    }
    FillIcons(claimRatingMilestonePopupRewardIcon, MilestoneRewards(index), claimed);
    if (claimRatingMilestonePopupRewardClaimBtnTextLD) claimRatingMilestonePopupRewardClaimBtnTextLD->ForceUpdateDisplay();
    // Shown before FixLayout, which sizes only the slots of popups that are active.
    if (claimRatingMilestonePopupContainer) claimRatingMilestonePopupContainer->SetActive(true);
    FixLayout();
}

void StagesManager::OnClick_ClaimRatingMilestoneReward(int index) {
    if (ratingMilestoneRewardClaim_.running()) return;
    AudioManager::PlayClick();
    ratingMilestoneRewardClaim_ = StartRoutine(ClaimRatingMilestoneReward(index));
}

engine::Routine StagesManager::ClaimRatingMilestoneReward(int index) {
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("TreasureRewardClaim", {{"value", index}});
    if (PlayFabAnalyticsManager::instance) PlayFabAnalyticsManager::instance->Milestone(index, true);
    SetInteractable(claimRatingMilestonePopupRewardClaimBtn, false);
    SetInteractable(claimRatingMilestonePopupRewardCloseBtn, false);
    if (!IsRatingMilestoneClaimed(index)) {
        auto granted = std::make_shared<bool>(false);
        // The empty stage id is not used: an index of 0 or more marks the milestone.
        auto ceremony = PlayRewardCeremony(MilestoneRewards(index), "Milestone", {{}, index}, granted);
        co_await std::move(ceremony);
        if (!*granted) {
            engine::Debug::LogWarning("Rating milestone " + std::to_string(index) +
                                      " reward not granted; it stays to be claimed");
            if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
            SetInteractable(claimRatingMilestonePopupRewardClaimBtn, true);
            SetInteractable(claimRatingMilestonePopupRewardCloseBtn, true);
            co_return;
        }
        // Runs after the claim is marked, so the bar drops the red dot and the animation of this
        // milestone.
        RefreshRatingMilestoneReward();
    }
    EnableClaimRatingMilestoneRewardPopup(false, -1);
}

// ---- locked endings ----

void StagesManager::EnableUnlockEndingPopup(bool state, const std::string& stageID) {
    if (unlockEndingPopupContainer) unlockEndingPopupContainer->SetActive(state);
    if (!state) return;
    auto* titles = PlayFabTitleDataManager::instance;
    const auto* row = titles ? titles->ReadStoryStagesData(stageID) : nullptr;
    // A stage without a row gets a blank title rather than the one shown before.
    if (unlockEndingPopupTitle) unlockEndingPopupTitle->text = row ? row->name : std::string();
    auto* desc = unlockEndingPopupDescLD.get();
    if (!desc) return;
    for (const auto& [id, key] : kEndingUnlockDescKeys)
        if (id == stageID) desc->queryKey = key;
    if (!desc->enabled()) desc->SetEnabled(true);
    desc->ForceUpdateDisplay();
}

void StagesManager::OnClick_CloseUnlockEndingPopup() {
    AudioManager::PlayClick();
    EnableUnlockEndingPopup(false, {});
}

// ---- icon slots ----

std::vector<engine::RoutineHandle> StagesManager::FixClaimPopupIconSlots() {
    // The handles go back to FixLayout, which adds them to the routines that the map scroll waits
    // for.
    std::vector<engine::RoutineHandle> started;
    auto fix = [&](const engine::Ref<engine::GameObject>& popup, const engine::Ref<engine::RectTransform>& row,
                   const std::vector<engine::Ref<engine::LayoutElement>>& slots) {
        if (!popup || !popup->activeInHierarchy() || !row) return;
        // Brings the row's height up to date before the routine reads it.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
        started.push_back(StartRoutine(SquareIconSlots(row, slots)));
    };
    fix(claimStoryStageRewardPopupContainer, claimStoryStageRewardPopupRewardIconParent,
        claimStoryStageRewardPopupRewardIconSlotsLayoutElement);
    fix(claimRatingMilestonePopupContainer, claimRatingMilestonePopupRewardIconParent,
        claimRatingMilestonePopupRewardIconSlotsLayoutElement);
    return started;
}

engine::Routine StagesManager::SquareIconSlots(engine::Ref<engine::RectTransform> row,
                                               std::vector<engine::Ref<engine::LayoutElement>> slots) {
    // The height is read after the frame's layout. The row and the slots are checked after the
    // wait, as they may have been destroyed during it.
    co_await engine::WaitForEndOfFrame();
    if (!row) co_return;
    const float side = row->rect().height;
    for (auto& slot : slots) {
        if (!slot) continue;
        // Minimum and preferred width both take the row's height, so a row 120 high asks for slots
        // 120 wide and the layout has no smaller minimum to shrink them to.
        slot->SetMinWidth(side);
        slot->SetPreferredWidth(side);
    }
}
