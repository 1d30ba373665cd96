/*
 * Binds a button that plays the click sound and opens the story map of the zone id given to Init,
 * with type 0.
 */
#include "game/stages/UINextZone.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/stages/StageNodeParts.h"
#include "game/stages/StagesManager.h"

using namespace stage_nodes;

void UINextZone::Init(const std::string& nextZoneID) {
    Rebind(openBtn.get(), [this, nextZoneID] { OnClick_OpenBtn(nextZoneID); });
}

void UINextZone::OnClick_OpenBtn(const std::string& nextZoneID) {
    AudioManager::PlayClick();
    if (auto* stages = Stages()) stages->EnableStoryMap(true, nextZoneID, 0, false);
}

// A width of 300 at ratio 1.5 gives a height of 200.
void UINextZone::FixSize() { SetHeight(layoutElement.get(), WidthOf(rectTransform.get()) / imageSizeRatio); }
