/*
 * Builds three hidden popup windows in code and hands their parts to the StagesManager by filling
 * its reference fields. One canvas with its own sort order holds them; each builder makes an
 * object tree, connects the closing button, switches the popup off and stores it as the container.
 * The two reward popups share one row builder, which appends to parallel lists of icons and slots.
 * Button handlers call back into the manager through a captured reference, so the manager must
 * outlive the buttons.
 */
#include "game/scenes/stagemap/StageMapPopups.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/home/RewardItemIcon.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/stages/StagesManager.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::PopupWindow;

constexpr int kPopupsOrder = 10;  // above the home canvas, below the home popups
constexpr int kIconSlots = 5;     // the longest reward list has four
constexpr float kSlotWidth = 120;  // until the layout pass squares the slots
constexpr float kFontSize = 38;
constexpr float kAmountFont = 30;

// Pictures named after their reward ids, so the text view names each reward.
const std::vector<RewardItemIcon::ItemSprite>& ItemSprites() {
    // The list is made on the first call and then reused, so kit::Art runs 15 times in all, not 15
    // times for each of the ten slots in the two reward popups.
    static const std::vector<RewardItemIcon::ItemSprite> sprites = [] {
        std::vector<RewardItemIcon::ItemSprite> list;
        for (const char* id : {"currency_diamonds", "currency_energy", "currency_shards", "currency_moonstones",
                               "currency_coins", "item_exps", "item_expm", "item_expl", "item_universalmaterial",
                               "item_firematerial", "item_watermaterial", "item_earthmaterial", "item_lightmaterial",
                               "item_darkmaterial", "item_energypotion"})
            list.push_back({id, kit::Art(id, {})});
        return list;
    }();
    return sprites;
}

// A row of icon slots, each holding one reward icon: its picture, amount and claimed mark.
void IconRow(GameObject& panel, engine::Ref<engine::RectTransform>& row,
             std::vector<engine::Ref<RewardItemIcon>>& icons, std::vector<engine::Ref<engine::LayoutElement>>& slots) {
    auto& rowObject = Area(panel, "Rewards", {0.05f, 0.32f}, {0.95f, 0.72f});
    auto& layout = rowObject.AddComponent<engine::HorizontalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion the slots keep the width set on their LayoutElement, and the centre
    // alignment holds the row together however many are shown.
    layout.childForceExpandWidth = false;
    layout.spacing = 16.f;
    row = engine::RectTransformOf(rowObject);
    // Each pass appends one entry to both lists, so the same index means the same slot in icons
    // and in slots. Running this twice on the same lists would add five more entries.
    for (int i = 0; i < kIconSlots; ++i) {
        auto& slot = engine::CreateUIObject(rowObject, "Slot" + std::to_string(i));
        auto& element = slot.AddComponent<engine::LayoutElement>();
        // Minimum and preferred width are equal, so a slot neither shrinks nor grows: five slots
        // with four gaps take 5 * 120 + 4 * 16 = 664 units.
        element.SetMinWidth(kSlotWidth);
        element.SetPreferredWidth(kSlotWidth);
        slots.emplace_back(&element);
        auto& iconObject = Area(slot, "RewardIcon", {0, 0}, {1, 1});
        auto& icon = iconObject.AddComponent<RewardItemIcon>();
        icon.itemImg = &iconObject.AddComponent<engine::Image>();
        icon.itemSprite = ItemSprites();
        auto& amount = Label(iconObject, "Amount", {0, 0}, {1, 1}, kAmountFont);
        amount.alignment = engine::TextAnchor::LowerCenter;
        icon.amountText = &amount;
        icon.claimedObj = &Label(iconObject, "Claimed", {0.6f, 0.6f}, {1, 1}, kAmountFont, "✓").gameObject();
        icon.claimedObj->SetActive(false);
        icons.emplace_back(&icon);
        // The slot is the object to switch on for a reward, since the icon is its child and stays
        // unseen while the slot is off.
        slot.SetActive(false);
    }
}

// Only Close gets its handler here; the claim button is stored on the manager without one.
void BuildStoryRewardPopup(GameObject& canvas, StagesManager& stages) {
    auto& popup = Area(canvas, "ClaimStoryRewardPopup", {0, 0}, {1, 1});
    auto& panel = PopupWindow(popup, "Window", "Stage_ClaimStoryReward_Title", "", kit::theme::PopupKind::Reward);
    IconRow(panel, stages.claimStoryStageRewardPopupRewardIconParent, stages.claimStoryStageRewardPopupRewardIcon,
            stages.claimStoryStageRewardPopupRewardIconSlotsLayoutElement);
    stages.claimStoryStageRewardPopupRewardClaimBtn =
        &ButtonWith(panel, "ClaimButton", {0.1f, 0.06f}, {0.45f, 0.26f}, "Stage_Claim", kFontSize);
    auto& close = ButtonWith(panel, "CloseButton", {0.55f, 0.06f}, {0.9f, 0.26f}, "Popup_Close", kFontSize);
    close.onClick.Add([&stages] { stages.EnableClaimStoryStageRewardPopup(false, {}); });
    stages.claimStoryStageRewardPopupRewardCloseBtn = &close;
    popup.SetActive(false);
    stages.claimStoryStageRewardPopupContainer = &popup;
}

// Same layout as the story reward popup, but the claim button's caption display is stored too, so
// the caption can be changed by language key.
void BuildMilestonePopup(GameObject& canvas, StagesManager& stages) {
    auto& popup = Area(canvas, "ClaimMilestonePopup", {0, 0}, {1, 1});
    auto& panel = PopupWindow(popup, "Window", "Stage_ClaimMilestone_Title", "", kit::theme::PopupKind::Reward);
    IconRow(panel, stages.claimRatingMilestonePopupRewardIconParent, stages.claimRatingMilestonePopupRewardIcon,
            stages.claimRatingMilestonePopupRewardIconSlotsLayoutElement);
    auto& claim = ButtonWith(panel, "ClaimButton", {0.1f, 0.06f}, {0.45f, 0.26f}, "Stage_Claim", kFontSize);
    stages.claimRatingMilestonePopupRewardClaimBtn = &claim;
    // Relies on ButtonWith naming the caption child "Text" and putting a LanguageDisplay on it.
    // The result of Find is used at once, so a rename in the kit must be repeated here.
    stages.claimRatingMilestonePopupRewardClaimBtnTextLD =
        claim.gameObject().Find("Text")->GetComponent<LanguageDisplay>();
    auto& close = ButtonWith(panel, "CloseButton", {0.55f, 0.06f}, {0.9f, 0.26f}, "Popup_Close", kFontSize);
    close.onClick.Add([&stages] { stages.EnableClaimRatingMilestoneRewardPopup(false, -1); });
    stages.claimRatingMilestonePopupRewardCloseBtn = &close;
    popup.SetActive(false);
    stages.claimRatingMilestonePopupContainer = &popup;
}

// Made by hand instead of with PopupWindow: a full-screen black layer at 60 percent, with a panel
// over the middle 30 percent of the height.
void BuildUnlockEndingPopup(GameObject& canvas, StagesManager& stages) {
    auto& popup = Area(canvas, "UnlockEndingPopup", {0, 0}, {1, 1});
    popup.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    auto& panel = Area(popup, "Panel", {0.08f, 0.35f}, {0.92f, 0.65f});
    panel.AddComponent<engine::Image>().color = kit::palette::kPanel;
    stages.unlockEndingPopupTitle = &Label(panel, "Title", {0.05f, 0.75f}, {0.95f, 0.95f}, 52);
    auto& desc = Label(panel, "Description", {0.05f, 0.3f}, {0.95f, 0.75f}, kFontSize);
    desc.wordWrap = true;
    auto& descDisplay = desc.gameObject().AddComponent<LanguageDisplay>();
    descDisplay.queryKey = "Stage_EndingUnlockDesc_Locked";
    // The display has a starting key but is disabled, so the manager can choose another key
    // through the stored reference before enabling it.
    descDisplay.SetEnabled(false);
    stages.unlockEndingPopupDescLD = &descDisplay;
    auto& confirm = ButtonWith(panel, "ConfirmButton", {0.3f, 0.06f}, {0.7f, 0.26f}, "Stage_EndingUnlock_Confirm", kFontSize);
    confirm.onClick.Add([&stages] { stages.OnClick_CloseUnlockEndingPopup(); });
    stages.unlockEndingPopupConfirmBtn = &confirm;
    popup.SetActive(false);
    stages.unlockEndingPopupContainer = &popup;
}

}  // namespace

void BuildStageMapPopups(GameObject& parent, StagesManager& stages) {
    auto& canvas = Area(parent, "StageMapPopups", {0, 0}, {1, 1});
    auto& sorting = canvas.AddComponent<engine::Canvas>();
    // A nested canvas normally sorts with its parent; the override makes the order below count.
    sorting.overrideSorting = true;
    sorting.sortingOrder = kPopupsOrder;
    // A canvas nested in another needs a raycaster of its own, or the popup buttons would get no
    // taps.
    canvas.AddComponent<engine::GraphicRaycaster>();
    BuildStoryRewardPopup(canvas, stages);
    BuildMilestonePopup(canvas, stages);
    BuildUnlockEndingPopup(canvas, stages);
}

}  // namespace game
