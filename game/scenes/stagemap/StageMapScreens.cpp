/*
 * Builds the zone list, the story map and the enter-battle page under one separately sorted
 * canvas, and fills the StagesManager's fields with the parts it needs to drive them. The pages
 * start hidden and are stored as containers, while their shared holder stays active. Both
 * scrolling pages get their column from the same helper, so a change there affects the zone cards
 * and the map nodes alike. The manager's list of main story zones must be filled before the build,
 * because the header makes one name picture per entry.
 */
#include "game/scenes/stagemap/StageMapScreens.h"

#include <memory>
#include <string>

#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorController.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/layout/RatioFitter.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/stages/StagesManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::Area;
using kit::Label;
using kit::Rect;
using kit::Translated;

// Must stay below the order of 10 that the stage map popups use, or the map would cover them.
constexpr int kStageMapOrder = 1;
constexpr engine::Color kPageColor{0.22f, 0.18f, 0.3f, 1.f};
constexpr engine::Color kTabColor{0.2f, 0.45f, 0.8f, 1.f};

// With no sprite set the image is a plain block of the colour; callers that set a sprite later
// pass white so that it is not tinted.
engine::Image& Picture(GameObject& go, engine::Color color) {
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A scroll view over the area with a column that grows with its children; returns the column.
GameObject& ScrollColumn(GameObject& area, engine::Ref<engine::ScrollRect>& scrollOut) {
    // The mask still cuts the column to the area, but its own white image is not drawn.
    area.AddComponent<engine::Mask>().showMaskGraphic = false;
    // The image gives the mask its shape and also catches drags that start in the gaps between the
    // column's children.
    Picture(area, {1, 1, 1, 1}).raycastTarget = true;
    auto& scroll = area.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // Clamped stops the column at its ends instead of letting it be pulled past them.
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    auto& column = engine::CreateUIObject(area, "Column");
    auto& rect = Rect(column);
    // Anchored to the top edge with its pivot at the top, the column keeps its first child in
    // place and grows downward. A size delta of 0 in x makes it as wide as the area.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    // Children keep their own heights instead of being stretched to share spare room.
    layout.childForceExpandHeight = false;
    // The fitter sets the column's height from its children, which gives the scroll view its
    // range. Three children of 200 with a spacing of 24 make 3 * 200 + 2 * 24 = 648.
    column.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &rect;
    scrollOut = &scroll;
    return column;
}

// A type tab: its caption, with the on look (a filled mark) or the off look (an empty one).
engine::Button& TypeTab(GameObject& bar, const std::string& name, Vector2 min, Vector2 max, const std::string& key,
                        engine::Ref<GameObject>& onLook, engine::Ref<GameObject>& offLook) {
    // Both marks lie over the same left 15 percent of the button, so just one may be active at a
    // time. The tab starts with the off mark showing, and code that selects it must switch both
    // objects.
    auto& button = kit::ButtonWith(bar, name, min, max, key, 34);
    auto& on = Area(button.gameObject(), "On", {0, 0}, {0.15f, 1});
    Label(on, "Mark", {0, 0}, {1, 1}, 30, "●");
    auto& off = Area(button.gameObject(), "Off", {0, 0}, {0.15f, 1});
    Label(off, "Mark", {0, 0}, {1, 1}, 30, "○");
    on.SetActive(false);
    onLook = &on;
    offLook = &off;
    return button;
}

// The tabs and the card column split the page by height, with a gap from 0.88 to 0.9, so scrolled
// cards are cut off before they reach the tabs.
void BuildZoneList(GameObject& parent, StagesManager& stages) {
    auto& page = Area(parent, "ZoneListPage", {0, 0}, {1, 1});
    Picture(page, kPageColor);
    stages.zoneListWholeContentTransform = &Rect(page);
    auto& tabs = Area(page, "TypeTabs", {0.05f, 0.9f}, {0.95f, 0.99f});
    stages.zoneListStorySelectBtn = &TypeTab(tabs, "MainStoryTab", {0, 0}, {0.49f, 1}, "Stage_ZoneList_MainStory",
                                             stages.zoneListStorySelectBtnOnImg, stages.zoneListStorySelectBtnOffImg);
    stages.zoneListQuestSelectBtn = &TypeTab(tabs, "QuestTab", {0.51f, 0}, {1, 1}, "Stage_ZoneList_Quest",
                                             stages.zoneListQuestSelectBtnOnImg, stages.zoneListQuestSelectBtnOffImg);
    auto& cards = Area(page, "Cards", {0.05f, 0.02f}, {0.95f, 0.88f});
    auto& column = ScrollColumn(cards, stages.zoneListScrollRect);
    // Set here and not in ScrollColumn, because the story map uses that helper too and manages its
    // own spacing through the stored layout group.
    column.GetComponent<engine::VerticalLayoutGroup>()->spacing = 24.f;
    stages.zoneObjParent = &column.transform();
    page.SetActive(false);
    stages.zoneListContainer = &page;
}

// The zone's header: picture, title, season line and the main zone's name picture.
void BuildZoneHeader(GameObject& page, StagesManager& stages) {
    auto& header = Area(page, "ZoneInfo", {0, 0.84f}, {1, 1});
    auto& layout = header.AddComponent<engine::VerticalLayoutGroup>();
    // The group places the picture but leaves its width alone, so the width can be set from
    // outside without the layout undoing it.
    layout.childControlWidth = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    stages.storyMapZoneInfoParentLayoutGrp = &layout;
    auto& info = engine::CreateUIObject(header, "ZoneInfoImage");
    stages.storyMapZoneInfoImg = &Picture(info, {0.12f, 0.1f, 0.18f, 0.85f});
    stages.storyMapZoneInfoImgLayoutElement = &info.AddComponent<engine::LayoutElement>();
    stages.storyMapZoneInfoWithStageNumSprite = std::make_shared<engine::Sprite>("");
    stages.storyMapZoneInfoWithoutStageNumSprite = std::make_shared<engine::Sprite>("");
    stages.storyMapZoneInfoNameText = &Label(info, "Title", {0.05f, 0.5f}, {0.95f, 1}, 44);
    stages.storyMapZoneInfoStagesText = &Label(info, "Season", {0.05f, 0.25f}, {0.95f, 0.5f}, 30);
    auto& zoneName = Area(info, "ZoneName", {0.2f, 0}, {0.8f, 0.25f});
    stages.storyMapZoneNameImg = &Picture(zoneName, {1, 1, 1, 1});
    stages.storyMapZoneNameImg->preserveAspect = true;
    // Pictures are appended in the order of mainStoryZones, so a zone's index there also finds its
    // name picture. With an empty list none are made, and a second build would append them again.
    for (const auto& zone : stages.mainStoryZones)
        stages.storyMapZoneNameSprites.push_back(kit::Art(zone + "_name", {}));
}

// The rating-milestone bar: per milestone its look, a button with the stars it needs, a badge and
// the new-unlock glow; a bar between two milestones fills with the star total.
void BuildMilestoneBar(GameObject& page, StagesManager& stages) {
    auto& bar = Area(page, "RatingMilestoneBar", {0.05f, 0.76f}, {0.95f, 0.84f});
    Picture(bar, {0.12f, 0.1f, 0.18f, 0.6f});
    // One controller is shared by the animators of all the slots; each animator still plays its
    // own state.
    auto glow = std::make_shared<engine::AnimatorController>("RatingMilestone");
    glow->AddState("Idle", 1, true);
    glow->AddState("RatingMilestoneRewardNewUnlock", 0.8f, true);
    stages.ratingMilestoneRewardOnSprite = kit::Art("milestone_reached", {});
    stages.ratingMilestoneRewardOffSprite = kit::Art("milestone_locked", {});
    // Each milestone fills the last 45 percent of its slot and the first 55 percent is left for
    // the bar leading to it. With three slots the first milestone spans 0.183 to 0.333, its bar
    // 0.333 to 0.517, and the second milestone starts at 0.333 + 0.183 = 0.517.
    constexpr float kSlot = 1.f / kStageMapMilestoneSlots;
    for (int i = 0; i < kStageMapMilestoneSlots; ++i) {
        const float x = static_cast<float>(i) * kSlot;
        // Object names count from 1, while the manager's lists count from 0.
        const std::string n = std::to_string(i + 1);
        auto& milestone = Area(bar, "Milestone" + n, {x + kSlot * 0.55f, 0}, {x + kSlot, 1});
        auto& look = Area(milestone, "Look", {0, 0}, {0.4f, 1});
        stages.ratingMilestoneRewardImg.emplace_back(&Picture(look, {1, 1, 1, 1}));
        stages.ratingMilestoneRewardImg.back()->preserveAspect = true;
        auto& buttonObject = Area(milestone, "Button", {0.4f, 0}, {1, 1});
        Picture(buttonObject, kTabColor);
        stages.ratingMilestoneRewardBtn.emplace_back(&buttonObject.AddComponent<engine::Button>());
        Label(buttonObject, "Star", {0, 0}, {0.4f, 1}, 28, "★");
        stages.ratingMilestoneRewardAmount.emplace_back(&Label(buttonObject, "Amount", {0.4f, 0}, {1, 1}, 30));
        auto& dot = Area(buttonObject, "RedDot", {0.8f, 0.6f}, {1, 1});
        Label(dot, "Mark", {0, 0}, {1, 1}, 24, "!");
        dot.SetActive(false);
        stages.ratingMilestoneRewardNewUnlockRedDot.emplace_back(&dot);
        auto& newUnlock = Area(buttonObject, "NewUnlock", {0, 0}, {1, 1});
        auto& animator = newUnlock.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController = glow;
        // The glow object is inactive, so its animator does not run until the object is switched
        // on.
        newUnlock.SetActive(false);
        stages.ratingMilestoneRewardNewUnlockAnimator.emplace_back(&animator);
        // The last milestone has no bar after it, so the slider list is one shorter than the
        // others: two sliders for three milestones. Slider i joins milestones i and i + 1.
        // Anything needed for every milestone must come before this line.
        if (i + 1 == kStageMapMilestoneSlots) continue;
        auto& track = Area(bar, "Progress" + n, {x + kSlot, 0.4f}, {x + kSlot * 1.55f, 0.6f});
        Picture(track, {0.3f, 0.3f, 0.3f, 1});
        auto& fill = Area(track, "Fill", {0, 0}, {1, 1});
        Picture(fill, {1, 0.8f, 0.3f, 1});
        auto& slider = track.AddComponent<engine::Slider>();
        // The slider only displays progress; a player cannot drag it.
        slider.interactable = false;
        slider.fillRect = &Rect(fill);
        stages.ratingMilestoneRewardSliders.emplace_back(&slider);
    }
    bar.SetActive(false);
    stages.ratingMilestoneRewardBar = &bar;
}

// The background is created first so that the header, the milestone bar and the nodes, being later
// siblings, draw over it.
void BuildStoryMap(GameObject& parent, StagesManager& stages) {
    auto& page = Area(parent, "StoryMapPage", {0, 0}, {1, 1});
    Picture(page, {0, 0, 0, 1});
    page.AddComponent<engine::Mask>();  // the background covers the page and is cut to it
    stages.storyMapWholeContentTransform = &Rect(page);
    auto& background = Area(page, "Background", {0, 0}, {1, 1});
    stages.storyMapBG = &Picture(background, {0, 0, 0, 1});
    stages.storyMapBG->raycastTarget = false;
    auto& fitter = background.AddComponent<engine::AspectRatioFitter>();
    // EnvelopeParent enlarges the picture until it covers both sides of the page. On a page of
    // 1080 by 1920 a square picture becomes 1920 by 1920, and the mask cuts 420 from the left and
    // right.
    fitter.aspectMode = engine::AspectRatioFitter::AspectMode::EnvelopeParent;
    stages.storyMapBGFitter = &fitter;
    BuildZoneHeader(page, stages);
    BuildMilestoneBar(page, stages);
    // Ends at 0.75, just under the milestone bar's lower edge at 0.76, so nodes do not scroll
    // behind the bar.
    auto& map = Area(page, "Stages", {0, 0}, {1, 0.75f});
    auto& column = ScrollColumn(map, stages.storyMapScrollRect);
    map.GetComponent<engine::Image>()->color = {1, 1, 1, 0};
    stages.storyMapStagesParent = &Rect(column);
    stages.storyMapStagesParentVerticalLG = column.GetComponent<engine::VerticalLayoutGroup>();
    page.SetActive(false);
    stages.storyMapContainer = &page;
}

void BuildEnterBattlePage(GameObject& parent, StagesManager& stages) {
    auto& page = Area(parent, "EnterBattlePage", {0, 0}, {1, 1});
    // The backdrop takes raycasts, so taps beside the texts do not reach the screens underneath.
    Picture(page, kPageColor).raycastTarget = true;
    Translated(page, "Title", {0.05f, 0.85f}, {0.95f, 0.97f}, 52, "Page_EnterBattle");
    stages.enterBattleStageText = &Label(page, "Stage", {0.05f, 0.7f}, {0.95f, 0.82f}, 44);
    page.SetActive(false);
    stages.enterBattlePageContainer = &page;
}

}  // namespace

// Returns the templates holder so that the caller can fill it; the screens themselves are reached
// through the manager's fields.
GameObject& BuildStageMapScreens(GameObject& pages, StagesManager& stages) {
    auto& holder = Area(pages, "StageMap", {0, 0}, {1, 1});
    // Sorted on its own, over the home pages it leaves shown and under the home popups.
    auto& canvas = holder.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kStageMapOrder;
    stages.graphicRaycaster = &holder.AddComponent<engine::GraphicRaycaster>();
    BuildZoneList(holder, stages);
    BuildStoryMap(holder, stages);
    BuildEnterBattlePage(holder, stages);
    auto& templates = holder.CreateChild("Templates");
    // Switched off while still empty, so whatever is added later is inactive in the scene from the
    // start and is not drawn.
    templates.SetActive(false);
    return templates;
}

}  // namespace game
