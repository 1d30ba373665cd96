/*
 * Binds a button that plays the click sound and opens the map of "zone_main_001", whichever zone
 * the node stands in.
 */
#include "game/stages/UIRestartProgress.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/stages/StageNodeParts.h"
#include "game/stages/StagesManager.h"

using namespace stage_nodes;

void UIRestartProgress::Init() {
    Rebind(openBtn.get(), [this] { OnClick_OpenBtn(); });
}

// The first zone, scrolled to the top.
void UIRestartProgress::OnClick_OpenBtn() {
    AudioManager::PlayClick();
    if (auto* stages = Stages()) stages->EnableStoryMap(true, "zone_main_001", 0, true);
}

// A width of 400 at ratio 2 gives a height of 200.
void UIRestartProgress::FixSize() { SetHeight(layoutElement.get(), WidthOf(rectTransform.get()) / imageSizeRatio); }
