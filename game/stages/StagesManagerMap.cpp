// The stage-map screens of StagesManager: the zone list, the story map and the least enter-battle
// page, with their back actions. The layout pass is in StagesManagerLayout.cpp.
#include <algorithm>

#include "engine/content/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/tween/UiTweens.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "game/stages/UIMainStoryBattleStage.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "game/stages/UIMainStoryStoryStageEnding.h"
#include "game/stages/UINextZone.h"
#include "game/stages/UIQuestStage.h"
#include "game/stages/UIRestartProgress.h"
#include "game/stages/UIStageZone.h"
#include "game/stages/StageNumber.h"

namespace {

using engine::Contains;

// Shows, fills and hides the zone list, the story map and the enter-battle page. Opening a screen
// activates its container, fills in a missing id or type from the last one used, and registers one
// back action; hiding it forgets that action and may bring back the home buttons. The zone list
// and the map are rebuilt from templates each time, with the node lists emptied before the old
// objects are discarded. While the main story map is built, a scroll target is recorded, which the
// highlight and the final layout pass then use, so both come after the nodes.
constexpr const char* kFirstZone = "zone_main_001";

void Progress(const char* tutorial, int step) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive(tutorial, step);
}

// Without a language manager the key itself is shown.
std::string ReadContent(const std::string& key) {
    return MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadContent(key) : key;
}

// Null stands for both missing title data and a zone without a map, and callers treat the two
// alike.
const StageMapArrangementScriptableObject::StageMapArrangement* Arrangement(const std::string& zoneID) {
    auto* titles = PlayFabTitleDataManager::instance;
    return titles ? titles->ReadStageMapArrangementData(zoneID) : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool state) {
    if (go) go->SetActive(state);
}

// Hidden at once (so the layout rebuilt in this frame leaves it out), destroyed at the frame's end.
void Discard(engine::GameObject& go) {
    go.SetActive(false);
    engine::Destroy(&go);
}

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // Goes from last to first, so the indices still to be visited hold whether or not a discarded
    // child leaves the parent at once.
    for (int k = parent->childCount() - 1; k >= 0; --k) Discard(parent->GetChild(k)->gameObject());
}

// A copy of a template under the parent, shown.
engine::GameObject* MakeFrom(const engine::Ref<engine::GameObject>& templ, engine::Transform* parent) {
    if (!templ || !parent) return nullptr;
    auto& copy = engine::Instantiate(*templ, &parent->gameObject());
    copy.SetActive(true);
    return &copy;
}

// Null means that the template, the parent or the component is missing; callers then skip that
// entry and go on.
template <class T>
T* MakeNode(const engine::Ref<engine::GameObject>& templ, engine::Transform* parent) {
    auto* go = MakeFrom(templ, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- shared ----

bool StagesManager::IsAnyContainerActive() const {
    // A screen that is switched on under a hidden parent does not count as active.
    for (const auto& view : {enterBattlePageContainer, storyMapContainer, zoneListContainer})
        if (view && view->activeInHierarchy()) return true;
    for (const auto& container : containers)
        if (container && container->activeInHierarchy()) return true;
    return false;
}

// Goes from the enter-battle page down to the zone list. Each back action is popped before its
// screen is hidden, because the pop depends on the screen still being active; the other order
// would leave dead actions on the stack.
void StagesManager::CloseAllContainers() {
    auto* home = UIMainScreen::instance;
    auto dropBackAction = [home](const engine::Ref<engine::GameObject>& view) {
        if (view && view->activeSelf() && home) home->PopBackBtnFunction();
    };
    dropBackAction(enterBattlePageContainer);
    EnableEnterBattlePageContainer(false, {});
    dropBackAction(storyMapContainer);
    EnableStoryMap(false, {}, -1, false);
    dropBackAction(zoneListContainer);
    EnableStageZoneList(false, -1);
    for (const auto& container : containers) {
        dropBackAction(container);
        SetActive(container, false);
    }
    // Needed after the loop, since the other containers are hidden directly and do not reset the
    // buttons themselves.
    ResetTopButton();
}

// The home buttons return only when no screen is left. Closing the map over an open zone list
// changes nothing here.
void StagesManager::ResetTopButton() {
    if (!IsAnyContainerActive() && UIMainScreen::instance)
        UIMainScreen::instance->EnableTopBarButtons(TopBars::kHome);
}

// Returns a reference, so callers can store the depth as well as read it. Each screen has its own
// depth, and 0 means that no action is recorded.
std::size_t& StagesManager::BackDepth(Screen screen) {
    switch (screen) {
        case Screen::ZoneList: return zoneListBackDepth_;
        case Screen::StoryMap: return storyMapBackDepth_;
        case Screen::EnterBattle: break;
    }
    return enterBattleBackDepth_;
}

// A screen's back action is on top while the stack has the size it had right after the push: a
// screen shown over it would have pushed above it, and the action leaves the stack only by
// running (which hides the screen) or by CloseAllContainers.
void StagesManager::PushBackActionOnce(Screen screen, std::function<void()> action) {
    auto* home = UIMainScreen::instance;
    if (!home) return;
    auto& depth = BackDepth(screen);
    // With two actions on the stack, a push makes three and the depth becomes 3. Reopening the
    // screen at size 3 adds nothing. If another screen has since pushed a fourth, reopening this
    // one pushes a fifth and the depth becomes 5.
    if (depth != 0 && home->BackStackSize() == depth) return;
    home->SetBackBtnFunction(std::move(action));
    // Read after the push, so that it counts the new action.
    depth = home->BackStackSize();
}

// Clears only the recorded depth, not the stack. By then the action has left the stack, either by
// running or through CloseAllContainers.
void StagesManager::ForgetBackAction(Screen screen) { BackDepth(screen) = 0; }

// ---- zone list ----

void StagesManager::BindZoneListTypeButtons() {
    // The existing listeners are removed first, so binding again does not make one click act
    // twice. Type 0 is the main story and type 1 the quests.
    if (zoneListStorySelectBtn) {
        zoneListStorySelectBtn->onClick.RemoveAllListeners();
        zoneListStorySelectBtn->onClick.Add([this] { OnClick_ZoneListTypeSelectBtn(0); }, this);
    }
    if (zoneListQuestSelectBtn) {
        zoneListQuestSelectBtn->onClick.RemoveAllListeners();
        zoneListQuestSelectBtn->onClick.Add([this] { OnClick_ZoneListTypeSelectBtn(1); }, this);
    }
}

// A type of -1 keeps the type shown last, or falls back to the main story if there was none.
// Hiding leaves currentZoneType alone, so the next opening can return to the same tab.
void StagesManager::EnableStageZoneList(bool state, int type) {
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    SetActive(zoneListContainer, state);
    if (!state) {
        ForgetBackAction(Screen::ZoneList);
        ResetTopButton();
        return;
    }
    if (type != -1) {
        currentZoneType = type;
    } else if (currentZoneType == -1) {
        engine::Debug::LogWarning("Missing zone type when opening Zone List! Open main story as default");
        currentZoneType = 0;
    }
    if (auto* home = UIMainScreen::instance) home->EnableTopBarButtons(TopBars::kPageWithHome);
    // The stored action hides the screen, which in turn clears the recorded depth, so the next
    // opening pushes a new action.
    PushBackActionOnce(Screen::ZoneList, [this] {
        AudioManager::PlayClick();
        EnableStageZoneList(false, -1);
    });
    RefreshZoneList();
}

// Switching tabs opens the list again while it is visible; PushBackActionOnce keeps this from
// adding a second back action.
void StagesManager::OnClick_ZoneListTypeSelectBtn(int type) {
    AudioManager::PlayClick();
    EnableStageZoneList(true, type);
}

void StagesManager::RefreshZoneList() {
    // Emptied before the cards are discarded, so the layout pass does not size cards that are
    // about to go.
    zoneList.clear();
    DestroyChildren(zoneObjParent.get());
    // Exactly one of the two images of each tab is on, and the two tabs are opposites.
    auto showTabs = [this](bool mainOn) {
        SetActive(zoneListStorySelectBtnOnImg, mainOn);
        SetActive(zoneListStorySelectBtnOffImg, !mainOn);
        SetActive(zoneListQuestSelectBtnOnImg, !mainOn);
        SetActive(zoneListQuestSelectBtnOffImg, mainOn);
    };
    auto makeCards = [this](const std::vector<std::string>& zones, int type) {
        for (const auto& id : zones) {
            auto* card = MakeNode<UIStageZone>(zoneObj, zoneObjParent.get());
            if (!card) continue;
            zoneList.emplace_back(card);
            card->Init(id, type);
        }
    };
    // A type other than 0 or 1 makes no cards and leaves the tab images as they were.
    if (currentZoneType == 0) {
        showTabs(true);
        makeCards(mainStoryZones, 0);
    } else if (currentZoneType == 1) {
        Progress("EnterQuestBattle", 1);
        showTabs(false);
        makeCards(questZones, 1);
    }
    FixLayout();
    // Position 1 is the top of the list. It is set after FixLayout has rebuilt the content.
    if (zoneListScrollRect) zoneListScrollRect->SetVerticalNormalizedPosition(1);
}

// ---- story map ----

void StagesManager::EnableStoryMap(bool state, const std::string& zoneId, int type, bool returnToTop) {
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    SetActive(storyMapContainer, state);
    if (!state) {
        ForgetBackAction(Screen::StoryMap);
        ResetTopButton();
        return;
    }
    // An empty zone id or a type of -1 keeps the value of the last opening, so the map can be
    // reopened where it was.
    if (!zoneId.empty()) currentZoneID = zoneId;
    if (type != -1) currentZoneType = type;
    if (currentZoneID.empty()) {
        engine::Debug::LogWarning("Missing zone id when opening Story Map! Open zone_main_001 as default");
        currentZoneID = kFirstZone;
    }
    if (currentZoneType == -1) {
        engine::Debug::LogWarning("Missing zone type when opening Story Map! Open main story as default");
        currentZoneType = 0;
    }
    // May replace both the zone and the type, so it has to run before the map is drawn from them.
    ResolveStoryMapZone();
    if (auto* home = UIMainScreen::instance) home->EnableTopBarButtons(TopBars::kPage);
    PushBackActionOnce(Screen::StoryMap, [this] {
        AudioManager::PlayClick();
        EnableStoryMap(false, {}, -1, false);
    });
    RefreshStoryMapDisplay(returnToTop);
}

// A zone without an arrangement (the home start-book button passes the book id) or a type that is
// neither main story nor quest has no map: the main zone of the next chapter is shown instead.
void StagesManager::ResolveStoryMapZone() {
    // A quest or main story zone with an arrangement is kept as it is.
    if ((currentZoneType == 0 || currentZoneType == 1) && Arrangement(currentZoneID)) return;
    // The chapter number is padded to three digits to match the stage ids: chapter 7 gives
    // "stage_story_main_007". Without a stored value, chapter 1 is used.
    const std::string nextChapter =
        engine::Format("stage_story_main_{0:D3}", engine::Prefs::GetInt("Offline1_ChapterIndex", 1));
    std::string fallback = kFirstZone;
    // The first zone that lists the chapter wins. If none does, for instance after the last
    // chapter, the first zone stays as the fallback.
    for (const auto& zone : mainStoryZones)
        if (const auto* arrangement = Arrangement(zone);
            arrangement && std::ranges::find(arrangement->stageID, nextChapter) != arrangement->stageID.end()) {
            fallback = zone;
            break;
        }
    engine::Debug::LogWarning(engine::Format("No story map for zone {0} of type {1}! Open {2} as main story",
                                             currentZoneID, currentZoneType, fallback));
    currentZoneID = fallback;
    currentZoneType = 0;
}

// Opens the zone as main story and lets the map scroll to its target instead of staying at the
// top.
void StagesManager::OnClick_OpenStoryMap(const std::string& zoneID) {
    AudioManager::PlayClick();
    EnableStoryMap(true, zoneID, 0, false);
}

void StagesManager::LoadStoryMapBackground() {
    if (!storyMapBG) return;
    // The old picture is removed and the image painted black, so the previous zone's background
    // does not show while the new one loads.
    storyMapBG->sprite = nullptr;
    storyMapBG->color = {0, 0, 0, 1};
    // Raising the counter makes a load already under way out of date, and the new routine keeps
    // the number it was started with.
    StartRoutine(IELoadStoryMapBackground(currentZoneID, ++backgroundLoad_));
}

// Takes the zone id by value, because currentZoneID can change while the asset loads.
engine::Routine StagesManager::IELoadStoryMapBackground(std::string zoneID, int load) {
    auto op = engine::Addressables::LoadAssetAsync(zoneID + "_mapBG", engine::ContentKind::Sprite);
    co_await op->Task();
    // If load 3 finishes after load 4 has started, the numbers differ and load 3 leaves the image
    // alone. Without this, a slow load could put an earlier zone's picture on the current map.
    if (load != backgroundLoad_) co_return;  // a later rebuild asked for its own
    auto sprite = op->Status() == engine::AsyncOperationStatus::Succeeded ? op->Result<engine::Sprite>() : nullptr;
    engine::Addressables::Release(op);
    if (!sprite) {
        engine::Debug::LogError("Can't Get The sprite " + zoneID + "_mapBG!");
        co_return;
    }
    // The image is checked again because it may have been destroyed during the wait.
    if (!storyMapBG) co_return;
    storyMapBG->sprite = sprite;
    // The height check avoids dividing by zero.
    if (storyMapBGFitter && sprite->height() > 0) storyMapBGFitter->aspectRatio = sprite->width() / sprite->height();
    // Fades the tint from black to white, at which the sprite shows its own colours.
    engine::TweenColor(*storyMapBG, {1, 1, 1, 1}, 0.3f);
}

void StagesManager::ShowStoryMapHeader(float width, float height, int leftPadding) {
    if (storyMapZoneInfoImgLayoutElement) storyMapZoneInfoImgLayoutElement->SetPreferredHeight(height);
    if (storyMapZoneInfoImg)
        if (auto* rect = storyMapZoneInfoImg->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({width, height});
    if (storyMapZoneInfoParentLayoutGrp) {
        // Changes a copy of the padding and writes it back whole, so the other three sides keep
        // their values.
        auto padding = storyMapZoneInfoParentLayoutGrp->padding.get();
        padding.left = leftPadding;
        storyMapZoneInfoParentLayoutGrp->padding = padding;
    }
}

void StagesManager::RefreshStoryMapDisplay(bool returnToTop) {
    const auto* arrangement = Arrangement(currentZoneID);
    // A copy of the list; a zone without an arrangement gives an empty map.
    const std::vector<std::string> stages = arrangement ? arrangement->stageID : std::vector<std::string>{};
    // All references to the old nodes are dropped before the nodes are discarded, so nothing later
    // in this pass can size, highlight or scroll to one of them.
    questStageList.clear();
    mainStoryStoryStageList.clear();
    mainStoryBattleStageList.clear();
    currentNextZone = nullptr;
    currentRestartProgress = nullptr;
    DestroyChildren(storyMapStagesParent.get());

    LoadStoryMapBackground();
    // The old target belongs to the old nodes. The builders below set a new one, or leave it null
    // for a map that stays at the top.
    scrollTargetStageRT = nullptr;
    scrollTargetStageID.clear();

    // Serves both as a test that the zone belongs to the main story and, further down, as its
    // position for choosing the name image.
    const auto mainZone = std::ranges::find(mainStoryZones, currentZoneID);
    if (currentZoneType == 1) {
        if (storyMapZoneInfoImg) storyMapZoneInfoImg->sprite = storyMapZoneInfoWithoutStageNumSprite;
        if (storyMapZoneInfoNameText) storyMapZoneInfoNameText->text = arrangement ? arrangement->name : "";
        if (storyMapZoneInfoStagesText) storyMapZoneInfoStagesText->gameObject().SetActive(false);
        if (storyMapZoneNameImg) storyMapZoneNameImg->gameObject().SetActive(false);
        if (storyMapStagesParentVerticalLG) {
            auto padding = storyMapStagesParentVerticalLG->padding.get();
            padding.left = padding.right = 50;
            storyMapStagesParentVerticalLG->padding = padding;
            storyMapStagesParentVerticalLG->spacing = 30.f;
        }
        SetActive(ratingMilestoneRewardBar, false);
        BuildQuestRows(stages);
        ShowStoryMapHeader(640, 126, -90);
    } else if (currentZoneType == 0 && mainZone != mainStoryZones.end()) {
        if (storyMapZoneInfoImg) storyMapZoneInfoImg->sprite = storyMapZoneInfoWithStageNumSprite;
        if (storyMapZoneInfoNameText) storyMapZoneInfoNameText->text = ReadContent("Stage_StoryMap_MainStory");
        if (storyMapZoneInfoStagesText) {
            storyMapZoneInfoStagesText->text = engine::Format(ReadContent("Stage_StoryMap_Season"), 1);
            storyMapZoneInfoStagesText->gameObject().SetActive(true);
        }
        if (storyMapZoneNameImg) {
            // The third zone has index 2 and takes the third sprite. If there are fewer sprites
            // than zones, the image keeps the one it has.
            const auto index = static_cast<std::size_t>(mainZone - mainStoryZones.begin());
            if (index < storyMapZoneNameSprites.size()) storyMapZoneNameImg->sprite = storyMapZoneNameSprites[index];
            storyMapZoneNameImg->gameObject().SetActive(true);
        }
        BuildMainStoryNodes(stages);
        RefreshRatingMilestoneReward();
        ShowStoryMapHeader(485, 200, -100);
    } else {
        // Neither a quest nor a listed main story zone: the header shrinks to nothing and no nodes
        // are made.
        ShowStoryMapHeader(0, 0, 0);
    }

    // Needs the target id and the node lists, so it comes after the builders.
    ShowNewUnlockHighlight();
    if (!scrollTargetStageRT || returnToTop) {
        // A scroll still pending from a rebuild made while the map was hidden is dropped.
        storyMapScrollToNewUnlockedPosition = false;
        if (storyMapScrollRect) storyMapScrollRect->SetVerticalNormalizedPosition(1);
    } else {
        // FixLayout below reads and clears this flag, so it must be set before that call. If the
        // map is hidden then, the flag stays set until a pass finds the map shown.
        storyMapScrollToNewUnlockedPosition = true;
    }
    Debug_RefreshChangeStoryVersionBtns();
    FixLayout();
}

// Makes a row for every stage, without checking whether it is unlocked, and sets no scroll target,
// so a quest map opens at the top.
void StagesManager::BuildQuestRows(const std::vector<std::string>& stages) {
    for (const auto& id : stages) {
        auto* row = MakeNode<UIQuestStage>(questStageObj, storyMapStagesParent.get());
        if (!row) continue;
        questStageList.emplace_back(row);
        row->Init(id);
    }
}

// A later call replaces an earlier one, so among several candidates the one furthest down the map
// wins.
void StagesManager::SetScrollTarget(engine::Component* node, const std::string& stageID) {
    scrollTargetStageRT = node ? node->GetComponent<engine::RectTransform>() : nullptr;
    scrollTargetStageID = stageID;
}

// Falls back to a bare child object when no line template can be copied, so it can return a
// reference. The parent must exist, which BuildMainStoryNodes checks before any line is made.
engine::GameObject& StagesManager::AddMapLine() {
    if (auto* line = MakeFrom(lineObj_new, storyMapStagesParent.get())) return *line;
    return storyMapStagesParent->gameObject().CreateChild("Line");
}

void StagesManager::AddMapSpacer(float height) {
    auto* spacer = MakeFrom(spacingObj, storyMapStagesParent.get());
    auto* layout = spacer ? spacer->GetComponent<engine::LayoutElement>() : nullptr;
    if (!layout) return;
    // Minimum and preferred height are both set, so the layout gets the same height whichever of
    // the two it uses.
    layout->SetMinHeight(height);
    layout->SetPreferredHeight(height);
}

// The next chapter ("Offline1_ChapterIndex") is found by its stage's chapter number, so battles
// between the chapters do not shift it.
void StagesManager::BuildMainStoryNodes(const std::vector<std::string>& stages) {
    if (!storyMapStagesParent) return;
    const int nextChapter = engine::Prefs::GetInt("Offline1_ChapterIndex", 1);
    UIMainStoryStoryStage* last = nullptr;
    for (const auto& id : stages) {
        // Locked stages are left out entirely, so the map ends at the furthest unlocked stage.
        if (!IsStageUnlocked(id)) continue;
        if (Contains(id, "_story")) {
            const bool ending = IsEndingStage(id);
            UIMainStoryStoryStage* node = nullptr;
            if (ending) {
                node = MakeNode<UIMainStoryStoryStageEnding>(mainStoryStoryStageEndingObj, storyMapStagesParent.get());
                if (node) {
                    node->Align(1, 0.097f);
                    node->imageSizeRatio = 3.3691f;
                }
            } else {
                node = MakeNode<UIMainStoryStoryStage>(mainStoryStoryStageObj, storyMapStagesParent.get());
            }
            if (!node) continue;
            mainStoryStoryStageList.emplace_back(node);
            node->Init(id, !ending);
            // Each story node is followed by its own line, and the node keeps a reference to it so
            // that the last one can be treated differently below.
            node->lineObject = &AddMapLine();
            last = node;
            // An id without a number counts as -1 and so does not match a normal chapter. With a
            // next chapter of 5, the story stage numbered 5 becomes the target, however many
            // battles come before it.
            if (StageNumber(id).value_or(-1) == nextChapter) SetScrollTarget(node, id);
        } else if (Contains(id, "_battle")) {
            auto* pair = MakeNode<UIMainStoryBattleStage>(mainStoryBattleStageObj, storyMapStagesParent.get());
            if (!pair) continue;
            mainStoryBattleStageList.emplace_back(pair);
            pair->Init(id);
            // A new battle takes over the target from a chapter listed before it, while the next
            // chapter takes it back if it is listed after the battle.
            if (IsStageNew(id)) SetScrollTarget(pair, id);
        }
    }
    // The last story node has no chapter after it to connect to, so its line is either turned into
    // empty space or removed.
    if (last) {
        if (dynamic_cast<UIMainStoryStoryStageEnding*>(last)) {
            // Moves the ending below its own line. The line then sits above it, with its image
            // off, as a gap 70 high.
            last->gameObject().SetAsLastSibling();
            if (auto* line = last->lineObject.get()) {
                if (auto* layout = line->GetComponent<engine::LayoutElement>()) layout->SetPreferredHeight(70);
                if (auto* image = line->GetComponent<engine::Image>()) image->SetEnabled(false);
            }
        } else if (auto* line = last->lineObject.get()) {
            // The reference is cleared as well, so the node does not point to an object that is
            // being destroyed.
            Discard(*line);
            last->lineObject = nullptr;
        }
    }
    // Comes after the ending has been moved to the end; added earlier, the closing node would
    // stand above the ending.
    AddClosingNode(stages);
    // With no new stage and no closing node to aim at, the map scrolls to the last story node.
    // Only the transform is set: the target id stays empty, so nothing is highlighted.
    if (!scrollTargetStageRT)
        for (auto it = mainStoryStoryStageList.rbegin(); it != mainStoryStoryStageList.rend(); ++it)
            if (*it && IsStageUnlocked((*it)->stageID())) {
                scrollTargetStageRT = (*it)->GetComponent<engine::RectTransform>();
                break;
            }
}

void StagesManager::AddClosingNode(const std::vector<std::string>& stages) {
    const auto zone = std::ranges::find(mainStoryZones, currentZoneID);
    // Only zones of the main story list get a closing node.
    if (zone == mainStoryZones.end()) return;
    if (zone + 1 == mainStoryZones.end()) {
        // In the last zone the restart node appears once the final listed stage is finished. Until
        // then, or with an empty stage list, the map just ends in free space.
        if (stages.empty() || !IsStageFinished(stages.back())) return AddMapSpacer(350);
        AddMapLine();
        AddMapSpacer(80);
        currentRestartProgress = MakeNode<UIRestartProgress>(restartProgressObj, storyMapStagesParent.get());
        if (!currentRestartProgress) return;
        currentRestartProgress->Init();
        // The restart node is only a fallback target, so a new battle or the next chapter keeps
        // the scroll. The next-zone node below takes the scroll in any case.
        if (!scrollTargetStageRT) scrollTargetStageRT = currentRestartProgress->GetComponent<engine::RectTransform>();
        return;
    }
    // This entry exists, because the last zone has already returned above.
    const std::string& nextZone = *(zone + 1);
    if (!IsZoneUnlocked(nextZone)) return AddMapSpacer(350);
    AddMapLine();
    AddMapSpacer(80);
    currentNextZone = MakeNode<UINextZone>(nextZoneObj, storyMapStagesParent.get());
    if (!currentNextZone) return;
    currentNextZone->Init(nextZone);
    // Only the node to scroll to changes: a recorded stage id keeps its new-unlock sparkle.
    scrollTargetStageRT = currentNextZone->GetComponent<engine::RectTransform>();
}

// The target's node is found by its stage id.
void StagesManager::ShowNewUnlockHighlight() {
    const std::string& id = scrollTargetStageID;
    if (id.empty()) return;
    const std::string watching = "Offline1_Watching_Chapter" + std::to_string(GetMainStoryStageOrder(id));
    // The highlight appears if the stage is new or its key is stored. Only the presence of the key
    // counts, not its value: an order of 5 looks for "Offline1_Watching_Chapter5".
    if (!IsStageNew(id) && !engine::Prefs::HasKey(watching)) return;
    if (Contains(id, "_story")) {
        for (const auto& node : mainStoryStoryStageList)
            if (node && node->stageID() == id) node->EnableNewUnlockedBling(true);
    } else if (Contains(id, "_battle")) {
        // A battle node is matched by its easy stage id, and the highlight goes on its easy side.
        for (const auto& pair : mainStoryBattleStageList)
            if (pair && pair->easyStageID() == id) pair->EnableEasyNewUnlockBlingBling(true);
    }
}

void StagesManager::RefreshRatingMilestoneReward() {
    const auto* arrangement = Arrangement(currentZoneID);
    // The bar belongs to zones with at least one battle; a zone of story stages alone hides it,
    // and nothing further is updated.
    const bool battles = arrangement && std::ranges::any_of(arrangement->stageID, [](const std::string& id) {
                             return Contains(id, "_battle");
                         });
    SetActive(ratingMilestoneRewardBar, battles);
    if (!battles) return;
    auto* titles = PlayFabTitleDataManager::instance;
    if (!titles) return;
    const int stars = ReadMainStarTotal();
    const auto& rows = titles->ratingMilestoneSO->ratingMilestoneList;
    // Gives null past the end of a list, so the bar works with fewer widgets than there are
    // milestones.
    auto at = [](auto& list, std::size_t i) { return i < list.size() ? list[i].get() : nullptr; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        if (auto* amount = at(ratingMilestoneRewardAmount, i)) amount->text = std::to_string(rows[i].starRequired);
        auto* image = at(ratingMilestoneRewardImg, i);
        auto* dot = at(ratingMilestoneRewardNewUnlockRedDot, i);
        auto* animator = at(ratingMilestoneRewardNewUnlockAnimator, i);
        if (IsRatingMilestoneAvailable(index)) {
            if (image) image->sprite = ratingMilestoneRewardOnSprite;
            const bool claimed = IsRatingMilestoneClaimed(index);
            // The dot and the animation mark a reward that is reached but not yet claimed, so a
            // claim followed by this refresh removes them.
            if (dot) dot->SetActive(!claimed);
            if (animator) animator->gameObject().SetActive(!claimed);
            if (animator && !claimed) animator->Play("RatingMilestoneRewardNewUnlock");
        } else if (image) {
            image->sprite = ratingMilestoneRewardOffSprite;
        }
        // Each slider spans the gap between one milestone and the next, so the last milestone has
        // none. With 10 and 20 stars required and 14 collected, the value stands four tenths of
        // the way along.
        if (i + 1 < rows.size())
            if (auto* slider = at(ratingMilestoneRewardSliders, i)) {
                slider->SetMinValue(static_cast<float>(rows[i].starRequired));
                slider->SetMaxValue(static_cast<float>(rows[i + 1].starRequired));
                // Set after the limits, so it is placed within the new range, and without telling
                // the slider's listeners.
                slider->SetValueWithoutNotify(static_cast<float>(stars));
            }
        if (auto* button = at(ratingMilestoneRewardBtn, i)) {
            // This method runs on every rebuild and after each claim, so without the removal the
            // clicks would pile up. The index is captured by value because the loop variable is
            // gone when the click comes.
            button->onClick.RemoveAllListeners();
            button->onClick.Add([this, index] { OnClick_RatingMilestoneRewardBtn(index); }, this);
        }
    }
}

// ---- enter-battle page (least form) ----

void StagesManager::EnableEnterBattlePageContainer(bool state, const std::string& stageID) {
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
    SetActive(enterBattlePageContainer, state);
    if (!state) {
        ForgetBackAction(Screen::EnterBattle);
        ResetTopButton();
        return;
    }
    // An empty id keeps the stage of the last opening.
    if (!stageID.empty()) enterBattleStageID = stageID;
    if (enterBattleStageID.empty()) {
        engine::Debug::LogWarning("Missing stage id when opening Enter Battle Page!");
        return;
    }
    if (auto* home = UIMainScreen::instance) home->EnableTopBarButtons(TopBars::kPageWithHome);
    PushBackActionOnce(Screen::EnterBattle, [this] {
        AudioManager::PlayClick();
        EnableEnterBattlePageContainer(false, {});
    });
    // The title is the only content filled in here, so without its text field nothing is left to
    // do.
    if (!enterBattleStageText) return;
    const std::string& id = enterBattleStageID;
    std::string title;
    // Tested before "_main", so an id containing both gets this title.
    if (Contains(id, "_affection")) {
        title = "Love Battle";
    } else if (Contains(id, "_main")) {
        // Hard ids are turned into normal ones first, so both difficulties of a stage show the
        // same number. It is padded to two digits: 7 is shown as "07".
        title = engine::Format(ReadContent("Stage_EnterBattle_StageNum"),
                               engine::Format("{0:D2}", GetMainStoryStageOrder(engine::ReplaceAll(id, "_hard", "_normal"))));
    } else {
        auto* titles = PlayFabTitleDataManager::instance;
        const auto* row = titles ? titles->ReadBattleStagesData(id) : nullptr;
        // A negative language index becomes a huge unsigned number and fails the bounds check
        // below, so the title then falls back to the stage id, as it does when the row or the
        // translation is missing.
        const auto language = static_cast<std::size_t>(MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0);
        title = row && language < row->name.size() ? row->name[language] : id;
    }
    enterBattleStageText->text = title;
}
