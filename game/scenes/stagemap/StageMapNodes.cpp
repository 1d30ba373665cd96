/*
 * Builds the inactive templates from which the stage map is put together: zone card, story node,
 * ending, battle pair, next-zone and restart buttons, quest row, line and spacing.
 * BuildStageMapTemplates is the entry; it passes a build function to Template, which creates the
 * object under the holder, and stores the result in StagesManager. Most builders first prepare the
 * root with NodeRoot, then add the node's component and point its fields at the children they
 * create. Stage data is not read here; nodes get neutral starting states such as locked or hidden,
 * to be set when a copy is filled.
 */
#include "game/scenes/stagemap/StageMapNodes.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorController.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/home/RewardItemIcon.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/stages/StagesManager.h"
#include "game/stages/UIMainStoryBattleStage.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "game/stages/UIMainStoryStoryStageEnding.h"
#include "game/stages/UINextZone.h"
#include "game/stages/UIQuestStage.h"
#include "game/stages/UIRestartProgress.h"
#include "game/stages/UIStageZone.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::Area;
using kit::Label;
using kit::Rect;
using kit::Translated;

constexpr float kFont = 40;
constexpr float kSmallFont = 28;
// Handed to the zone, story and battle components as their locked tint; nothing in the builders
// applies it to a picture.
constexpr engine::Color kLockedColor{0.45f, 0.45f, 0.5f, 1};
constexpr engine::Color kPanelColor{0.3f, 0.26f, 0.38f, 1};

std::shared_ptr<engine::Sprite> Named(const std::string& name) { return kit::Art(name, {}); }

// The root of a node: a rectangle with its layout element.
engine::LayoutElement& NodeRoot(GameObject& root) {
    // Must be the first step of a node: the root needs a RectTransform before Rect(root) is taken
    // or children are anchored to it. The returned layout element is what the node's component
    // later uses for its place in the list.
    root.ReplaceTransform<engine::RectTransform>();
    return root.AddComponent<engine::LayoutElement>();
}

// A dimmed overlay with the "Locked" label.
GameObject& Lock(GameObject& parent, Vector2 min = {0, 0}, Vector2 max = {1, 1}) {
    // Unlike the sparkle, the overlay stays active, so a fresh copy looks locked until it is
    // filled. The child name "Label" matters, because BuildZoneCard finds the text by it.
    auto& lock = Area(parent, "Lock", min, max);
    lock.AddComponent<engine::Image>().color = {0, 0, 0, 0.35f};
    Translated(lock, "Label", {0, 0}, {1, 0.3f}, kSmallFont, "StageMap_Locked");
    return lock;
}

// The new-unlock sparkle, hidden until the map shows it.
GameObject& Bling(GameObject& parent, Vector2 min, Vector2 max) {
    // The caller picks a corner of the picture for the rectangle. As a child of the picture, the
    // sparkle shows only while the picture itself is visible.
    auto& bling = Area(parent, "NewUnlockedBling", min, max);
    Translated(bling, "Label", {0, 0}, {1, 1}, kSmallFont, "StageMap_New");
    bling.SetActive(false);
    return bling;
}

// A button with a picture and a translated caption.
engine::Button& PictureButton(GameObject& parent, const std::string& name, Vector2 min, Vector2 max,
                              const std::string& key) {
    auto& go = Area(parent, name, min, max);
    go.AddComponent<engine::Image>().color = kPanelColor;
    auto& button = go.AddComponent<engine::Button>();
    Translated(go, "Text", {0, 0}, {1, 1}, kFont, key);
    return button;
}

// The first-clear reward button's animator: at rest, or calling for the claim.
std::shared_ptr<engine::AnimatorController> RewardButtonAnimator() {
    // Each call makes a new controller with two named states. The second state has the same name
    // as the controller, so take care which of the two a search for that name turns up.
    auto controller = std::make_shared<engine::AnimatorController>("StoryMapRewardBtn");
    controller->AddState("Idle", 1, true);
    controller->AddState("StoryMapRewardBtn", 0.8f, true);
    return controller;
}

// A reward or affection button beside the picture: caption, its icon, "ready" badge and "claimed" mark.
struct SideButton {
    // Gathers the parts so that the caller can store them in the fields for reward or affection.
    // The pointers own nothing; the objects belong to the parent node.
    GameObject* root;
    engine::Button* button;
    engine::Image* image;
    GameObject* redDot;
    GameObject* claimed;
};
// From top to bottom: caption above 0.72, icon between 0.3 and 0.72, status below 0.3. The button
// covers the whole area, so a tap on any of the three bands counts.
SideButton SideButtonOf(GameObject& parent, const std::string& name, Vector2 min, Vector2 max, const std::string& key) {
    auto& go = Area(parent, name, min, max);
    go.AddComponent<engine::Image>().color = kPanelColor;
    auto& button = go.AddComponent<engine::Button>();
    Translated(go, "Text", {0, 0.72f}, {1, 1}, kSmallFont, key);
    auto& image = Area(go, "Icon", {0.1f, 0.3f}, {0.9f, 0.72f}).AddComponent<engine::Image>();
    image.preserveAspect = true;
    // The icon takes no taps itself; they land on the button's own background behind it.
    image.raycastTarget = false;
    // "Ready" and "claimed" use the same strip at the bottom, so at most one of them should be
    // active. Both start hidden, which stands for a reward that cannot be claimed yet.
    auto& redDot = Area(go, "RedDot", {0, 0}, {1, 0.3f});
    Translated(redDot, "Label", {0, 0}, {1, 1}, kSmallFont * 0.8f, "StageMap_Ready");
    redDot.SetActive(false);
    auto& claimed = Area(go, "Claimed", {0, 0}, {1, 0.3f});
    Translated(claimed, "Label", {0, 0}, {1, 1}, kSmallFont * 0.8f, "StageMap_Claimed");
    claimed.SetActive(false);
    return {&go, &button, &image, &redDot, &claimed};
}

// Image and button sit on the same inner card, so the tap area is exactly the picture and the 5%
// margin around it does not react.
void BuildZoneCard(GameObject& root) {
    auto& layout = NodeRoot(root);
    auto& zone = root.AddComponent<UIStageZone>();
    zone.rectTransform = &Rect(root);
    zone.layoutElement = &layout;
    zone.imageSizeRatio = 2.5f;
    zone.lockedColor = kLockedColor;
    auto& card = Area(root, "Card", {0.05f, 0.05f}, {0.95f, 0.95f});
    zone.image = &card.AddComponent<engine::Image>();
    zone.openBtn = &card.AddComponent<engine::Button>();
    zone.zoneNameText = &Label(card, "ZoneName", {0.05f, 0.45f}, {0.95f, 0.85f}, 48);
    zone.zoneStageNumberText = &Label(card, "ZoneStageNumber", {0.05f, 0.15f}, {0.95f, 0.45f}, kFont);
    zone.lockObj = &Lock(card);
    // The card shows the zone's picture, drawn dark: light ink, whatever the placeholder's colour.
    for (auto* text : {zone.zoneNameText.get(), zone.zoneStageNumberText.get(),
                       zone.lockObj->transform().Find("Label")->gameObject().GetComponent<engine::Text>()})
        text->color = kit::palette::kInkOnDark;
}

// Builds both kinds of story node from one layout. An ending has the picture, info bar, lock and
// sparkle but no side buttons, and its open button works from the start.
void BuildStoryNode(GameObject& root, bool ending) {
    auto& layout = NodeRoot(root);
    // The ending's component derives from the ordinary one, so a base reference fits both cases
    // and the assignments below need no second version.
    UIMainStoryStoryStage& node = ending ? root.AddComponent<UIMainStoryStoryStageEnding>()
                                         : root.AddComponent<UIMainStoryStoryStage>();
    node.rectTransform = &Rect(root);
    node.layoutElement = &layout;
    node.imageSizeRatio = 2.f;
    node.lockedColor = kLockedColor;
    // Picture and side buttons are all children of this frame. Shifting the frame moves them
    // together, while the root keeps its place in the map's layout.
    auto& frame = Area(root, "ImageOffset", {0.1f, 0}, {0.9f, 1});
    node.imageOffsetRectTransform = &Rect(frame);
    auto& picture = Area(frame, "StageImg", {0, 0}, {1, 1});
    node.stageImg = &picture.AddComponent<engine::Image>();
    node.openBtn = &picture.AddComponent<engine::Button>();
    // Until the picture shows the stage's lock, a story node does not open; an ending always does.
    node.openBtn->interactable = ending;
    node.openBtnOffset = &Area(picture, "OpenBtnOffset", {0.3f, 0.3f}, {0.7f, 0.7f});
    auto& infoBar = Area(picture, "InfoBar", {0, 0}, {1, 0.3f});
    infoBar.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    node.infoBar = &infoBar;
    node.stageNum = &Label(infoBar, "StageNum", {0, 0}, {0.2f, 1}, kFont);
    node.stageName = &Label(infoBar, "StageName", {0.2f, 0}, {1, 1}, kFont);
    // The lock begins at 0.3, where the info bar ends, so number and name of a locked stage can
    // still be read.
    node.lockObj = &Lock(picture, {0, 0.3f}, {1, 1});
    node.newUnlockedBling = &Bling(picture, {0.7f, 0.75f}, {1, 1});
    // Everything below belongs to ordinary stages. For an ending the reward and affection fields
    // stay unset, so code working through the base type must check them before use.
    if (ending) return;
    // Created after the picture, the side buttons lie over its edges: reward from 0.82 to the
    // right edge, affection from the left edge to 0.18, at the same height. A tap there reaches
    // the side button and not the stage's open button.
    auto reward = SideButtonOf(frame, "RewardButton", {0.82f, 0.35f}, {1, 0.65f}, "StageMap_Reward");
    node.rewardObj = reward.root;
    node.rewardBtn = reward.button;
    node.rewardBtnImg = reward.image;
    node.rewardRedDot = reward.redDot;
    node.rewardClaimedMark = reward.claimed;
    node.rewardNotClaimedSprite = Named("StoryMapRewardNotClaimed");
    node.rewardClaimedSprite = Named("StoryMapRewardClaimed");
    // The animator sits on the reward button's root, so it can move the whole button with caption
    // and icon. The affection button has none.
    auto& animator = reward.root->AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = RewardButtonAnimator();
    node.rewardAnimator = &animator;
    auto affection = SideButtonOf(frame, "AffectionButton", {0, 0.35f}, {0.18f, 0.65f}, "StageMap_Affection");
    node.affectionBtn = affection.button;
    node.affectionBtnImg = affection.image;
    node.affectionRedDot = affection.redDot;
    node.affectionClaimedMark = affection.claimed;
    node.affectionNotClaimedSprite = Named("StoryMapAffectionNotClaimed");
    node.affectionClaimedSprite = Named("StoryMapAffectionClaimed");
}

// Three star images with the same row as text.
engine::Text& Stars(GameObject& parent, std::vector<engine::Ref<engine::Image>>& images, Vector2 min, Vector2 max) {
    // Appends to the given list, which must be empty beforehand for index 0 to 2 to match Star1 to
    // Star3. Each star takes a third of the row: for i = 1 it runs from about 0.333 to 0.667. The
    // text is created last and lies over the stars.
    auto& row = Area(parent, "Rating", min, max);
    for (int i = 0; i < 3; ++i) {
        const float left = static_cast<float>(i) / 3.f;
        images.emplace_back(&Area(row, "Star" + std::to_string(i + 1), {left, 0}, {left + 1.f / 3.f, 1})
                                 .AddComponent<engine::Image>());
    }
    return Label(row, "RatingText", {0, 0}, {1, 1}, kSmallFont);
}

// One half of the battle pair, anchored at the pair's centre; the pair moves its anchors.
struct BattleHalf {
    // Carries the parts of one half back to BuildBattlePair, which spreads them over the easy and
    // hard fields. The star images are not in here; they go straight into the list passed by the
    // caller.
    engine::RectTransform* root;
    engine::Button* button;
    engine::Image* image;
    engine::Text* difficulty;
    engine::Text* rating;
    GameObject* bling;
};
BattleHalf BattleHalfOf(GameObject& pair, const std::string& name, std::vector<engine::Ref<engine::Image>>& stars) {
    // Left and right anchors coincide at 0.5, so the width comes from the size delta, 320 units,
    // while the height follows the pair at 80%. Both halves therefore start on top of each other
    // until the pair moves their anchors apart.
    auto& half = Area(pair, name, {0.5f, 0.1f}, {0.5f, 0.9f});
    Rect(half).SetSizeDelta({320, 0});
    auto& picture = Area(half, "Button", {0, 0}, {1, 1});
    auto& image = picture.AddComponent<engine::Image>();
    auto& button = picture.AddComponent<engine::Button>();
    auto& difficulty = Label(picture, "Difficulty", {0, 0.55f}, {1, 0.8f}, kSmallFont);
    auto& rating = Stars(picture, stars, {0.1f, 0.1f}, {0.9f, 0.35f});
    auto& bling = Bling(picture, {0.6f, 0.8f}, {1, 1});
    return {&Rect(half), &button, &image, &difficulty, &rating, &bling};
}

void BuildBattlePair(GameObject& root) {
    auto& layout = NodeRoot(root);
    auto& pair = root.AddComponent<UIMainStoryBattleStage>();
    pair.rectTransform = &Rect(root);
    pair.layoutElement = &layout;
    pair.sizeRatio = 3.f;
    pair.lockedColor = kLockedColor;
    pair.ratingOnSprite = Named("StarOn");
    pair.ratingOffSprite = Named("StarOff");
    // The lists passed here are fields of the pair itself, so its star images are already in place
    // when the call returns.
    const auto easy = BattleHalfOf(root, "EasyRoot", pair.easyRatingImg);
    const auto hard = BattleHalfOf(root, "HardRoot", pair.hardRatingImg);
    pair.easyRootRectTransform = easy.root;
    pair.easyOpenBtn = easy.button;
    pair.easyImg = easy.image;
    pair.easyDifficultyText = easy.difficulty;
    pair.easyRatingText = easy.rating;
    pair.easyNewUnlockedBling = easy.bling;
    pair.hardRootRectTransform = hard.root;
    pair.hardOpenBtn = hard.button;
    pair.hardDifficultyText = hard.difficulty;
    pair.hardRatingText = hard.rating;
    pair.hardNewUnlockedBling = hard.bling;
    auto& easyPicture = easy.button->gameObject();
    // The number is made for the easy half only, above the difficulty line; the pair has one stage
    // number for both difficulties.
    pair.stageNum = &Label(easyPicture, "StageNum", {0, 0.8f}, {1, 1}, kSmallFont);
    // The number reads first on the half's line.
    pair.stageNum->gameObject().SetAsFirstSibling();
    // Added after the number and the rest of the half, so the dimming covers the whole easy
    // picture.
    pair.easyLockObj = &Lock(easyPicture);
    // Both anchors are the same point, centred and 1.8% of the height above the top edge. On a
    // pair 300 units high that is 5.4 units above it, and it follows when the pair is resized.
    auto& point = Area(root, "LinePointIn", {0.5f, 1.018f}, {0.5f, 1.018f});
    pair.linePointIn = &Rect(point);
}

void BuildNextZone(GameObject& root) {
    auto& layout = NodeRoot(root);
    auto& node = root.AddComponent<UINextZone>();
    node.rectTransform = &Rect(root);
    node.layoutElement = &layout;
    node.imageSizeRatio = 4.f;
    // The button leaves a margin inside the root, 20% at the sides and 10% above and below; taps
    // in the margin do nothing.
    node.openBtn = &PictureButton(root, "OpenBtn", {0.2f, 0.1f}, {0.8f, 0.9f}, "StageMap_NextZone");
}

// Same layout as the next-zone node. It has its own template and component because its button does
// something different.
void BuildRestartProgress(GameObject& root) {
    auto& layout = NodeRoot(root);
    auto& node = root.AddComponent<UIRestartProgress>();
    node.rectTransform = &Rect(root);
    node.layoutElement = &layout;
    node.imageSizeRatio = 4.f;
    node.openBtn = &PictureButton(root, "OpenBtn", {0.2f, 0.1f}, {0.8f, 0.9f}, "StageMap_RestartProgress");
}

// Returns a prefab instead of an object, so BuildQuestRow decides where the icon is created.
engine::Prefab RewardIcon() {
    return {"RewardItemIcon", [](GameObject& icon) {
                icon.ReplaceTransform<engine::RectTransform>();
                auto& reward = icon.AddComponent<RewardItemIcon>();
                reward.itemImg = &icon.AddComponent<engine::Image>();
                reward.amountText = &Label(icon, "Amount", {0, 0}, {1, 0.4f}, kSmallFont * 0.8f);
                // The field takes the label's object and not its text, so the mark can be switched
                // on and off as a whole.
                reward.claimedObj = &Label(icon, "Claimed", {0.6f, 0.6f}, {1, 1}, kSmallFont * 0.8f, "✓").gameObject();
            }};
}

// The row has two separate parts: the tappable panel up to 0.75 and the reward icons from 0.78.
// The icons are children of the root, so neither the button nor the lock mask reaches them.
void BuildQuestRow(GameObject& root) {
    auto& layout = NodeRoot(root);
    auto& row = root.AddComponent<UIQuestStage>();
    row.rectTransform = &Rect(root);
    row.layoutElement = &layout;
    row.sizeRatio = 4.f;
    row.ratingOnSprite = Named("StarOn");
    row.ratingOffSprite = Named("StarOff");
    auto& panel = Area(root, "OpenBtn", {0.05f, 0.05f}, {0.75f, 0.95f});
    panel.AddComponent<engine::Image>().color = kPanelColor;
    row.openBtn = &panel.AddComponent<engine::Button>();
    row.stageNameText = &Label(panel, "StageName", {0.02f, 0.55f}, {0.98f, 0.95f}, kFont);
    // Caption and number are separate texts. The caption is translated on its own, and the number
    // can be replaced without building a sentence; the energy pair beside it works the same way.
    Translated(panel, "LevelCaption", {0.02f, 0.3f}, {0.2f, 0.55f}, kSmallFont, "StageMap_Level");
    row.stageLevelNumText = &Label(panel, "StageLevelNum", {0.2f, 0.3f}, {0.35f, 0.55f}, kSmallFont);
    Translated(panel, "EnergyCaption", {0.35f, 0.3f}, {0.55f, 0.55f}, kSmallFont, "StageMap_Energy");
    row.stageEnergyText = &Label(panel, "StageEnergy", {0.55f, 0.3f}, {0.7f, 0.55f}, kSmallFont);
    row.ratingText = &Stars(panel, row.ratingImg, {0.02f, 0.02f}, {0.4f, 0.3f});
    // The mask dims the entire panel; the lock comes after it and so stays readable on top, in the
    // lower right part. Both start active, so unlocking a row means switching off two objects.
    auto& mask = Area(panel, "LockMask", {0, 0}, {1, 1});
    mask.AddComponent<engine::Image>().color = {0, 0, 0, 0.35f};
    row.lockMaskObj = &mask;
    row.lockObj = &Lock(panel, {0.7f, 0}, {1, 0.5f});
    auto& icons = Area(root, "RewardItemIcons", {0.78f, 0.15f}, {0.95f, 0.85f});
    row.rewardItemIconParent = &Rect(icons);
    // The icon template hangs on the root and not in the icon area, so that area holds no children
    // until real icons are added. It is part of the row, so it comes along when the row is copied.
    auto& icon = engine::Instantiate(RewardIcon(), &root);
    icon.SetName("RewardItemIcon");
    icon.SetActive(false);
    row.rewardItemIconObj = &icon;
}

// A line is just a coloured image without a component of its own; whoever places it sets its size
// and position.
void BuildLine(GameObject& root) {
    root.ReplaceTransform<engine::RectTransform>();
    root.AddComponent<engine::Image>().color = {0.9f, 0.85f, 0.7f, 1};
    root.AddComponent<engine::LayoutElement>();
}

// Carries a layout element but no image, so it can take up room in the list without drawing
// anything.
void BuildSpacing(GameObject& root) {
    root.ReplaceTransform<engine::RectTransform>();
    root.AddComponent<engine::LayoutElement>();
}

// An inactive template under the holder, built from its prefab so that copies can be made.
GameObject& Template(GameObject& holder, const std::string& name, std::function<void(GameObject&)> build) {
    // The name is used for the prefab and set again on the object, so it does not depend on how
    // Instantiate names its result. The holder owns the object and the returned reference is valid
    // while the holder lives.
    auto& go = engine::Instantiate(engine::Prefab{name, std::move(build)}, &holder);
    go.SetName(name);
    go.SetActive(false);
    return go;
}

}  // namespace

// Fills the template fields of stages, so it has to run before any node is copied from them. Only
// references are stored; the holder must outlive the last copy made.
void BuildStageMapTemplates(GameObject& holder, StagesManager& stages) {
    stages.zoneObj = &Template(holder, "StageZone", BuildZoneCard);
    // Template expects a function with one parameter, so the lambdas fix the ending flag: false
    // here, true for the ending template below.
    stages.mainStoryStoryStageObj = &Template(holder, "MainStoryStoryStage", [](GameObject& go) { BuildStoryNode(go, false); });
    stages.mainStoryStoryStageEndingObj =
        &Template(holder, "MainStoryStoryStageEnding", [](GameObject& go) { BuildStoryNode(go, true); });
    stages.mainStoryBattleStageObj = &Template(holder, "MainStoryBattleStage", BuildBattlePair);
    stages.nextZoneObj = &Template(holder, "NextZone", BuildNextZone);
    stages.restartProgressObj = &Template(holder, "RestartProgress", BuildRestartProgress);
    stages.questStageObj = &Template(holder, "QuestStage", BuildQuestRow);
    stages.lineObj_new = &Template(holder, "Line", BuildLine);
    stages.spacingObj = &Template(holder, "Spacing", BuildSpacing);
}

}  // namespace game
