/*
 * Fills a zone card in two steps: Init sets the texts and starts loading the picture, then
 * ShowPicture sets the picture, its tint, the lock and the button's state. Both steps share
 * zoneId_, and the copied zoneData also serves Debug_UnlockZone. A click passes the zone and its
 * type on to the story map.
 */
#include "game/stages/UIStageZone.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/StageNodeParts.h"
#include "game/stages/StagesManager.h"

using namespace stage_nodes;

void UIStageZone::Init(const std::string& _zoneId, int type) {
    SetInteractable(openBtn.get(), false);
    zoneId_ = _zoneId;
    const auto* arrangement = Titles() ? Titles()->ReadStageMapArrangementData(_zoneId) : nullptr;
    // A zone without an arrangement gets a default one, so nothing from an earlier Init remains in
    // zoneData.
    zoneData = arrangement ? *arrangement : StageMapArrangementScriptableObject::StageMapArrangement{};
    zoneName = zoneData.name;
    // These resets come before ShowPicture starts, so they cannot overwrite its result. If no
    // sprite arrives, the card stays transparent and its button off.
    SetAlpha(image.get(), 0);
    SetActive(lockObj.get(), false);

    ShowPicture(_zoneId + "_btnImg");

    // Type 1 hides both texts, type 0 fills them, and another type leaves them untouched.
    if (type == 1) {
        SetActive(zoneNameText ? &zoneNameText->gameObject() : nullptr, false);
        SetActive(zoneStageNumberText ? &zoneStageNumberText->gameObject() : nullptr, false);
    } else if (type == 0 && zoneNameText) {
        zoneNameText->text = zoneName;
        zoneNameText->gameObject().SetActive(true);
        int numbered = 0;
        auto* stages = Stages();
        // Endings carry no number: five stages with one ending count as four. Only whether the
        // count is above zero matters below; a zone of endings alone keeps its plain name and
        // hides the range.
        for (const auto& id : zoneData.stageID)
            if (!stages || !stages->IsEndingStage(id)) ++numbered;
        if (numbered > 0) {
            // The prefix is 20 smaller than the name: font size 60 gives size 40.
            const int prefixSize = static_cast<int>(static_cast<float>(zoneNameText->fontSize)) - 20;
            zoneNameText->text = engine::Format("<color=#DD9966><size={0}>Zone </size></color>", prefixSize) + zoneName;
            if (zoneStageNumberText && stages) {
                const auto range = stages->GetMainStoryZoneStageRange(_zoneId);
                zoneStageNumberText->text = TwoDigits(range[0]) + " - " + TwoDigits(range[1]);
                zoneStageNumberText->gameObject().SetActive(true);
            }
        } else {
            SetActive(zoneStageNumberText ? &zoneStageNumberText->gameObject() : nullptr, false);
        }
    }

    Rebind(openBtn.get(), [this, _zoneId, type] { OnClick_OpenBtn(_zoneId, type); });
}

// The button works only once the picture is shown.
engine::Task<> UIStageZone::ShowPicture(std::string key) {
    auto sprite = co_await LoadSprite(key, "Can't Get The sprite ");
    if (!sprite || !image) co_return;
    image->sprite = sprite;
    // The lock is read after the load, so an unlock made meanwhile counts. Setting the colour also
    // ends the transparency set in Init.
    const bool unlocked = Stages() && Stages()->IsZoneUnlocked(zoneId_);
    image->color = unlocked ? engine::Color::white() : lockedColor;
    SetActive(lockObj.get(), !unlocked);
    SetInteractable(openBtn.get(), unlocked);
}

void UIStageZone::OnClick_OpenBtn(const std::string& zoneId, int type) {
    AudioManager::PlayClick();
    if (auto* stages = Stages()) stages->EnableStoryMap(true, zoneId, type, false);
    // Step 3 of the tutorial whose step 4 is a click on a quest row.
    ProgressTutorial("EnterQuestBattle", 3);
}

// Opens the zone by finishing the stage its first stage requires. The id's "_story" or "_battle"
// part decides which table holds that requirement.
void UIStageZone::Debug_UnlockZone() {
    std::string requirement;
    if (!zoneData.stageID.empty() && Titles()) {
        const std::string& first = zoneData.stageID.front();
        if (engine::Contains(first, "_story")) {
            if (const auto* row = Titles()->ReadStoryStagesData(first)) requirement = row->unlockRequirement;
        } else if (engine::Contains(first, "_battle")) {
            if (const auto* row = Titles()->ReadBattleStagesData(first)) requirement = row->unlockRequirement;
        }
    }
    if (auto* stages = Stages()) {
        stages->SetStageFinished(requirement, true);
        stages->RefreshZoneList();
    }
}

void UIStageZone::FixSize() { SetHeight(layoutElement.get(), WidthOf(rectTransform.get()) / imageSizeRatio); }
