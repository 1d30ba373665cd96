#pragma once
// The one owner of the player's stage progress: the record `StagesSave`, loaded once from the
// user-data key "StagesManager" when the manager is created and written back whole when a writer
// asks; and the rules read from it with the title data: unlocks, new stages, main-story numbers and
// rating milestones. The stage-map screens (zone list, story map, enter-battle page) hang on it as
// `containers`.
//
// A record is written only when it was loaded from fetched user data and was readable: a manager
// created before the fetch, or over a malformed record, refuses every save so the backend copy
// stays as it is, and then grants no claim, since the claim could not be recorded.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <array>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RatioFitter.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/foundation/titledata/RewardData.h"
#include "game/stages/StagesSave.h"

class LanguageDisplay;
class RewardItemIcon;
class UIMainStoryBattleStage;
class UIMainStoryStoryStage;
class UINextZone;
class UIQuestStage;
class UIRestartProgress;
class UIStageZone;
class UIStoryStageBookDetail;

class StagesManager : public engine::Component {
public:
    using StagesSave = stages::StagesSave;

    static StagesManager* instance;

    // Editor data: main-story zones in story order (the first is "zone_main_001"), quest zones,
    // ending stages and stages without a main-story number.
    std::vector<std::string> mainStoryZones;
    std::vector<std::string> questZones;
    std::vector<std::string> endingStagesID;
    std::vector<std::string> noNumberStagesID;
    engine::Ref<engine::Text> debugMaleVersionText;
    engine::Ref<engine::Text> debugFemaleVersionText;
    float lastScreenWidth = 0;
    float lastScreenHeight = 0;
    // Other stage views (scene data) that count as open stage screens.
    std::vector<engine::Ref<engine::GameObject>> containers;

    // --- zone list and story map (scene data unless marked as state) ---
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::GameObject> zoneListContainer;
    engine::Ref<engine::RectTransform> zoneListWholeContentTransform;
    engine::Ref<engine::Button> zoneListStorySelectBtn;
    engine::Ref<engine::Button> zoneListQuestSelectBtn;
    engine::Ref<engine::GameObject> zoneListStorySelectBtnOnImg;
    engine::Ref<engine::GameObject> zoneListStorySelectBtnOffImg;
    engine::Ref<engine::GameObject> zoneListQuestSelectBtnOnImg;
    engine::Ref<engine::GameObject> zoneListQuestSelectBtnOffImg;
    engine::Ref<engine::GameObject> zoneObj;
    engine::Ref<engine::Transform> zoneObjParent;
    std::vector<engine::Ref<UIStageZone>> zoneList;  // state
    engine::Ref<engine::ScrollRect> zoneListScrollRect;
    engine::Ref<engine::GameObject> storyMapContainer;
    engine::Ref<engine::RectTransform> storyMapWholeContentTransform;
    std::string currentZoneID;  // state
    int currentZoneType = -1;   // state: 0 main story, 1 quest, -1 unset
    engine::Ref<engine::Image> storyMapBG;
    engine::Ref<engine::AspectRatioFitter> storyMapBGFitter;
    engine::Ref<engine::VerticalLayoutGroup> storyMapZoneInfoParentLayoutGrp;
    engine::Ref<engine::Image> storyMapZoneInfoImg;
    std::shared_ptr<engine::Sprite> storyMapZoneInfoWithStageNumSprite;
    std::shared_ptr<engine::Sprite> storyMapZoneInfoWithoutStageNumSprite;
    engine::Ref<engine::LayoutElement> storyMapZoneInfoImgLayoutElement;
    engine::Ref<engine::Text> storyMapZoneInfoNameText;
    engine::Ref<engine::Text> storyMapZoneInfoStagesText;
    engine::Ref<engine::Image> storyMapZoneNameImg;
    std::vector<std::shared_ptr<engine::Sprite>> storyMapZoneNameSprites;
    engine::Ref<engine::ScrollRect> storyMapScrollRect;
    engine::Ref<engine::RectTransform> storyMapStagesParent;
    engine::Ref<engine::VerticalLayoutGroup> storyMapStagesParentVerticalLG;
    bool storyMapScrollToNewUnlockedPosition = false;  // state
    engine::Ref<engine::RectTransform> scrollTargetStageRT;  // state
    std::string scrollTargetStageID;  // state
    engine::Ref<engine::GameObject> mainStoryStoryStageObj;
    engine::Ref<engine::GameObject> mainStoryStoryStageEndingObj;
    engine::Ref<engine::GameObject> mainStoryBattleStageObj;
    engine::Ref<engine::GameObject> nextZoneObj;
    engine::Ref<engine::GameObject> restartProgressObj;
    engine::Ref<engine::GameObject> questStageObj;
    std::vector<engine::Ref<UIMainStoryStoryStage>> mainStoryStoryStageList;  // state
    std::vector<engine::Ref<UIMainStoryBattleStage>> mainStoryBattleStageList;  // state
    engine::Ref<UINextZone> currentNextZone;  // state
    engine::Ref<UIRestartProgress> currentRestartProgress;  // state
    engine::Ref<engine::GameObject> lineObj_new;
    engine::Ref<engine::GameObject> spacingObj;
    engine::Ref<engine::GameObject> ratingMilestoneRewardBar;
    std::vector<engine::Ref<engine::Button>> ratingMilestoneRewardBtn;
    std::vector<engine::Ref<engine::Image>> ratingMilestoneRewardImg;
    std::vector<engine::Ref<engine::Animator>> ratingMilestoneRewardNewUnlockAnimator;
    std::vector<engine::Ref<engine::GameObject>> ratingMilestoneRewardNewUnlockRedDot;
    std::vector<engine::Ref<engine::Text>> ratingMilestoneRewardAmount;
    std::shared_ptr<engine::Sprite> ratingMilestoneRewardOnSprite;
    std::shared_ptr<engine::Sprite> ratingMilestoneRewardOffSprite;
    std::vector<engine::Ref<engine::Slider>> ratingMilestoneRewardSliders;
    std::vector<engine::Ref<UIQuestStage>> questStageList;  // state

    // --- enter-battle page (least form: a container with its back action) ---
    engine::Ref<engine::GameObject> enterBattlePageContainer;
    engine::Ref<engine::Text> enterBattleStageText;  // which stage the page is for
    std::string enterBattleStageID;  // state
    // The story-stage book details a story node opened last.
    engine::Ref<UIStoryStageBookDetail> currentStageBookDetail;

    // --- claim popups (scene data) ---
    engine::Ref<engine::GameObject> claimStoryStageRewardPopupContainer;
    engine::Ref<engine::RectTransform> claimStoryStageRewardPopupRewardIconParent;
    std::vector<engine::Ref<RewardItemIcon>> claimStoryStageRewardPopupRewardIcon;
    std::vector<engine::Ref<engine::LayoutElement>> claimStoryStageRewardPopupRewardIconSlotsLayoutElement;
    engine::Ref<engine::Button> claimStoryStageRewardPopupRewardClaimBtn;
    engine::Ref<engine::Button> claimStoryStageRewardPopupRewardCloseBtn;
    engine::Ref<engine::GameObject> unlockEndingPopupContainer;
    engine::Ref<engine::Text> unlockEndingPopupTitle;
    engine::Ref<LanguageDisplay> unlockEndingPopupDescLD;
    engine::Ref<engine::Button> unlockEndingPopupConfirmBtn;
    engine::Ref<engine::GameObject> claimRatingMilestonePopupContainer;
    engine::Ref<engine::RectTransform> claimRatingMilestonePopupRewardIconParent;
    std::vector<engine::Ref<RewardItemIcon>> claimRatingMilestonePopupRewardIcon;
    std::vector<engine::Ref<engine::LayoutElement>> claimRatingMilestonePopupRewardIconSlotsLayoutElement;
    engine::Ref<engine::Button> claimRatingMilestonePopupRewardClaimBtn;
    engine::Ref<engine::Button> claimRatingMilestonePopupRewardCloseBtn;
    engine::Ref<LanguageDisplay> claimRatingMilestonePopupRewardClaimBtnTextLD;

    StagesSave stagesSave;
    // Whether saves may go to the backend (see the file comment).
    bool canSave() const { return canSave_; }

    // --- writers ---
    // An empty id does nothing; a first finish runs the stage's unlocks before any save.
    void SetStageFinished(const std::string& stageID, bool saveToServer);
    // Only a better rating is stored (and saved).
    void SetBattleStageRating(const std::string& stageID, int rating, bool saveToServer);
    void SetStageFirstTimeRewardClaimed(const std::string& stageID, bool saveToServer);
    void SetStageAffectionRewardClaimed(const std::string& stageID, bool saveToServer);
    void SetRatingMilestoneClaimed(int index, bool saveToServer);
    void FinishBattleStage(const std::string& stageID, int rating);
    // Sends the record as it is now; returns at once.
    void SaveUserData();

    // --- readers ---
    bool IsStageFinished(const std::string& stageID) const;
    int GetStageRating(const std::string& stageID) const;
    bool IsStageFirstTimeRewardClaimed(const std::string& stageID) const;
    bool IsStageAffectionRewardClaimed(const std::string& stageID) const;
    bool IsStageAffectionRewardAvailable(const std::string& stageID) const;
    bool IsStageUnlocked(const std::string& stageID) const;
    bool IsZoneUnlocked(const std::string& zoneID) const;
    // Unlocked and not finished.
    bool IsStageNew(const std::string& stageID) const;
    bool IsStageNoMainStoryNumber(const std::string& stageID) const;
    bool IsEndingStage(const std::string& stageID) const;
    // 1-based number over the main zones; an unnumbered stage gets the next stage's number.
    int GetMainStoryStageOrder(const std::string& stageID) const;
    // First and last main-story number of a zone.
    std::array<int, 2> GetMainStoryZoneStageRange(const std::string& zoneID) const;
    // Stars of the normal and hard main battles.
    int ReadMainStarTotal() const;
    bool IsRatingMilestoneAvailable(int index) const;
    bool IsRatingMilestoneClaimed(int index) const;
    // Keys of the map art fetched at creation: each main zone's button and background, its
    // story stages' pictures (endings aside), then the monsters' icons.
    std::vector<std::string> MapArtKeys() const;

    // --- stage-map screens (StagesManagerMap.cpp) ---
    bool IsAnyContainerActive() const;
    // Hides the enter-battle page, the story map and the zone list, dropping one back action for
    // each that was shown.
    void CloseAllContainers();
    // The zone list of a type (-1 as last shown, 0 main story, 1 quests).
    void EnableStageZoneList(bool state, int type);
    void OnClick_ZoneListTypeSelectBtn(int type);
    void RefreshZoneList();
    // The story map of a zone (empty: the last shown) and type (-1: the last shown).
    void EnableStoryMap(bool state, const std::string& zoneId, int type, bool returnToTop);
    void OnClick_OpenStoryMap(const std::string& zoneID);
    // Rebuilds the shown zone's nodes; returnToTop scrolls back to the top.
    void RefreshStoryMapDisplay(bool returnToTop);
    void RefreshRatingMilestoneReward();
    // Re-lays out whatever stage screen or claim popup is shown.
    void FixLayout();
    void ResetTopButton();
    // The enter-battle page of a stage (least form until the page is built).
    void EnableEnterBattlePageContainer(bool state, const std::string& stageID);

    // --- claim popups (StagesManagerClaims.cpp) ---
    void EnableClaimStoryStageRewardPopup(bool state, const std::string& stageID);
    void OnClick_ClaimStoryStageReward(const std::string& stageID);
    engine::Routine ClaimStoryStageReward(std::string stageID);
    void OnClick_RatingMilestoneRewardBtn(int index);
    void EnableClaimRatingMilestoneRewardPopup(bool state, int index);
    void OnClick_ClaimRatingMilestoneReward(int index);
    engine::Routine ClaimRatingMilestoneReward(int index);
    void EnableUnlockEndingPopup(bool state, const std::string& stageID);
    void OnClick_CloseUnlockEndingPopup();
    // The layout pass's part for the claim popups: the icon row of each shown claim popup is rebuilt
    // at once and, at the end of the frame, every slot becomes as wide as the row is high. Returns
    // the routines it started.
    std::vector<engine::RoutineHandle> FixClaimPopupIconSlots();

    // --- developer buttons ---
    void Debug_ChangeStoryVersion(int version);
    void Debug_RefreshChangeStoryVersionBtns();

protected:
    void Awake() override;
    // Re-lays the stage screens out when the screen size changes.
    void Update() override;
    void OnDestroy() override;

private:
    // Which stage screen a back action belongs to.
    enum class Screen { ZoneList, StoryMap, EnterBattle };
    // Pushes the screen's back action unless it is already the top one.
    void PushBackActionOnce(Screen screen, std::function<void()> action);
    void ForgetBackAction(Screen screen);
    std::size_t& BackDepth(Screen screen);
    void BindZoneListTypeButtons();
    // The zone and type to show: unset or unknown ones fall back to the main zone to play next.
    void ResolveStoryMapZone();
    void LoadStoryMapBackground();
    engine::Routine IELoadStoryMapBackground(std::string zoneID, int load);
    void ShowStoryMapHeader(float width, float height, int leftPadding);
    void BuildQuestRows(const std::vector<std::string>& stages);
    void BuildMainStoryNodes(const std::vector<std::string>& stages);
    void AddClosingNode(const std::vector<std::string>& stages);
    engine::GameObject& AddMapLine();
    void AddMapSpacer(float height);
    void ShowNewUnlockHighlight();
    void SetScrollTarget(engine::Component* node, const std::string& stageID);
    engine::Routine FixZoneListSize();
    engine::Routine FixStoryMapSize();
    engine::Routine ScrollToTarget(std::vector<engine::RoutineHandle> pass);

    void LoadUserData();
    void RunFirstFinishUnlocks(const std::string& stageID);
    // The stage ids of a zone's arrangement; empty when the zone has none.
    std::vector<std::string> ZoneStages(const std::string& zoneID) const;
    int NumberedCount(const std::string& zoneID) const;
    bool IsEndingUnlocked(const std::string& requirement) const;
    // What a granted claim records: a stage's first-clear reward, or a milestone (index 0 or more).
    struct RewardClaim {
        std::string stageID;
        int milestoneIndex = -1;
    };
    // The claims' shared ceremony: each reward's effect in turn, one grant of them all, then the
    // wait for the effects; the claim is recorded only once the grant succeeded, as `granted` tells.
    engine::Routine PlayRewardCeremony(std::vector<RewardData> rewards, std::string source, RewardClaim claim,
                                       std::shared_ptr<bool> granted);
    engine::Routine SquareIconSlots(engine::Ref<engine::RectTransform> row,
                                    std::vector<engine::Ref<engine::LayoutElement>> slots);
    UIMainStoryStoryStage* FindStoryNode(const std::string& stageID) const;

    bool canSave_ = false;
    // The claim routines now running: a claim in flight cannot be started again.
    engine::RoutineHandle storyStageRewardClaim_;
    engine::RoutineHandle ratingMilestoneRewardClaim_;
    // Back-stack size right after each screen pushed its back action (0: none pushed).
    std::size_t zoneListBackDepth_ = 0;
    std::size_t storyMapBackDepth_ = 0;
    std::size_t enterBattleBackDepth_ = 0;
    int backgroundLoad_ = 0;  // numbers the background loads, so a late one is dropped
};
