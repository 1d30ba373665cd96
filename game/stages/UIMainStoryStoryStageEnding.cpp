#include "game/stages/UIMainStoryStoryStageEnding.h"

#include "engine/content/Addressables.h"
#include "game/stages/StageNodeParts.h"
#include "game/stages/StagesManager.h"

using namespace stage_nodes;

// The plain picture is used when the catalogue has it; otherwise the "_on" or "_off" picture of
// the ending's state. The open button is left as it is: a locked ending explains its unlock.
void UIMainStoryStoryStageEnding::RefreshImageAndLock() {
    SetAlpha(stageImg.get(), 0);
    std::string key = stageID_ + "_StageImg";
    const bool plainKey = engine::Addressables::Exists(key);
    if (!plainKey) key += Stages() && Stages()->IsStageUnlocked(stageID_) ? "_on" : "_off";
    ShowEndingPicture(key, plainKey);
}

engine::Task<> UIMainStoryStoryStageEnding::ShowEndingPicture(std::string key, bool plainKey) {
    auto sprite = co_await LoadSprite(key, "Can't Get The sprite ");
    if (!sprite) co_return;
    const bool unlocked = Stages() && Stages()->IsStageUnlocked(stageID_);
    if (stageImg) {
        stageImg->sprite = sprite;
        stageImg->color = unlocked || !plainKey ? engine::Color::white() : lockedColor;
    }
    SetActive(lockObj.get(), !unlocked);
}

void UIMainStoryStoryStageEnding::OpenBtn() {
    auto* stages = Stages();
    if (!stages) return;
    if (stages->IsStageUnlocked(stageID_)) OpenBookDetailsPopup(false);
    else stages->EnableUnlockEndingPopup(true, stageID_);
}

void UIMainStoryStoryStageEnding::FixSize() { UIMainStoryStoryStage::FixSize(); }
