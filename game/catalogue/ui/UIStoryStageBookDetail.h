#pragma once
// The book details of one story stage ("UIPopupStoryStageBookDetails"): the chapter comes from
// the stage id, the price from the caller; the play label offers a restart of a finished stage;
// the stage's first-clear rewards fill the icon slots; the affection mode tells that the
// stage's affection reward is still locked. Play, restart and close are the base page's.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/tasks/Routine.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/catalogue/ui/UIBookDetails.h"
#include "game/foundation/language/LanguageDisplay.h"

class UIStoryStageBookDetail : public UIBookDetails {
public:
    std::string stageID;
    engine::Ref<engine::RectTransform> popupBGRT;
    engine::Ref<engine::GameObject> rewardBar;
    engine::Ref<LanguageDisplay> rewardBarLD;
    // Template of one reward icon (a RewardItemIcon).
    engine::Prefab rewardIconObj;
    engine::Ref<engine::RectTransform> rewardIconParent;
    std::vector<engine::Ref<engine::GameObject>> rewardIconSlots;
    std::vector<engine::Ref<engine::LayoutElement>> rewardIconSlotsLayoutElement;
    engine::Ref<engine::GameObject> affectionRewardLockedTitle;
    engine::Ref<engine::Text> affectionRewardLockedDescText;
    engine::Ref<engine::RectTransform> toastMessageRT;
    engine::Ref<engine::GameObject> tutorialMask;
    engine::Ref<engine::Button> debugAddAffection;
    float lastScreenWidth = 0, lastScreenHeight = 0;

    // The chapter is the number after the stage id's last "_". Completes before it returns for
    // a built-in book.
    engine::Task<> Init(std::string _bookId, std::string _stageID, int _energyRequired,
                        bool _isAffectionRewardRestartPopup, std::function<void()> finishStoryFetchCallback);
    void FixLayout();
    void FixRewardIconsLayout() { StartRoutine(IEFixRewardIconsLayout()); }
    void ShowToastMessage() { StartRoutine(IEToast()); }
    void Debug_ShowToastMessage() { ShowToastMessage(); }
    void Debug_FinishStoryStage();

    void Update() override;

private:
    engine::Routine IEFixRewardIconsLayout();
    engine::Routine IEToast();
    engine::Routine IESlideToast(float from, float to);
    void FillRewards();
    void SetAffectionMode(bool affection);
};
