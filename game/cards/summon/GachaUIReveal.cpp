// A pool page's presentation: the summon animation, the reveal of the drawn cards, the new-card
// panels and the countdown.
#include <algorithm>

#include "engine/content/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/animation/SkeletonAnimation.h"
#include "engine/media/images/Sprite.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardParts.h"
#include "game/cards/GachaUIManager.h"
#include "game/cards/summon/GachaUI.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/stages/TutorialManager.h"

using engine::Debug;
using engine::GameObject;

namespace {

// Durations in seconds for one slot of the reveal. RevealPass waits 0.1 before a ten-draw slot and
// 0.2 while its tweens run, so ten slots without new-card panels take about 3 seconds.
constexpr float kEffectTime = 0.2f;
constexpr float kGapTime = 0.1f;

// Reads past the end give null instead of failing, so callers can walk fixed slot numbers over
// lists of differing lengths. The helpers that receive the result accept null as "nothing to do".
GameObject* At(const GachaUI::Objects& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

// Every picture and text of an object, itself included.
std::vector<engine::Graphic*> Graphics(GameObject* object) {
    return object ? object->GetComponentsInChildren<engine::Graphic>(true) : std::vector<engine::Graphic*>{};
}

// Sets the alpha at once by writing each graphic's own color, which is the value FadeTo later
// tweens from. The two must work on the same property, or a slot cleared here would not fade in.
void SetAlpha(GameObject* object, float alpha) {
    for (auto* graphic : Graphics(object)) graphic->color.a = alpha;
}

void FadeTo(GameObject* object, float alpha, float duration) {
    for (auto* graphic : Graphics(object)) engine::TweenFade(*graphic, alpha, duration);
}

// Adds the group on first use, so a panel needs no prepared component. A group fades the panel as
// a whole and leaves the alphas of the single graphics alone.
engine::CanvasGroup& GroupOf(GameObject& object) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group ? *group : object.AddComponent<engine::CanvasGroup>();
}

void PlaySound(const char* name) {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(name);
}

// The rarity's index in the badge and star lists: 0 for 5 and above, 1 for 4, 2 for 3, 3 else.
size_t RarityIndex(int rarity) { return rarity >= 5 ? 0 : rarity == 4 ? 1 : rarity == 3 ? 2 : 3; }

// Capped at five symbols; a rarity of 0, used when no pool is known, gives an empty string.
std::string Stars(int rarity) {
    std::string stars;
    for (int i = 0; i < rarity && i < 5; ++i) stars += "★";
    return stars;
}

// The keys to try for a picture: the key itself, or the source and then the generic art.
std::vector<std::string> ArtKeys(const std::string& key, const std::string& source) {
    std::vector<std::string> keys;
    // Without a source there is no fallback: the list holds just the key and a failed load leaves
    // the picture unset. With a source the key itself is not tried, so the caller must pass it as
    // the source if it wants it loaded.
    if (source.empty()) {
        keys.push_back(key);
    } else {
        keys.push_back(source);
        keys.push_back("CardCG");
    }
    return keys;
}

}  // namespace

void GachaUI::OnDisable() {
    // Hiding the screen stops the page's routines: the reveal is ended here so the page is
    // usable when it shows again (a pull under way goes on as a task).
    if (revealPasses_ > 0 || shownPanel_) {
        // A stopped RevealPass never reaches its own decrement, so the counter is reset here.
        // shownPanel_ has to be null before EnableButtons runs, because that call leaves
        // CardParent alone while a panel is shown.
        revealPasses_ = 0;
        shownPanel_ = nullptr;
        cards::SetActive(CardParent.get(), false);
        cards::SetActive(GachaAnimation.get(), false);
        cards::SetActive(WhitePanel.get(), false);
        EnableButtons();
    }
    // The lock is released here when there is no task or it has finished. While a task is still
    // running, pulling_ stays set.
    if (pulling_ && (!pullTask_.valid() || pullTask_.IsCompleted())) {
        pulling_ = false;
        ReleaseScreen();
    }
}

// ---- summon animation ----

void GachaUI::PlayGachaAnimation() {
    // Starts the non-looping animation on track 0 and puts the white panel at full alpha. Both
    // stay until ClearGachaAnimation takes them down, which DisplayResults starts.
    cards::SetActive(GachaAnimation.get(), true);
    if (auto* skeleton = skeletonGraphic.get(); skeleton && skeleton->AnimationState())
        skeleton->AnimationState()->SetAnimation(0, "animation_new", false);
    if (auto* white = WhitePanel.get()) {
        white->SetActive(true);
        GroupOf(*white).SetAlpha(1);
    }
}

engine::Routine GachaUI::ClearGachaAnimation() {
    // The wait must match the one RevealPass is given in UpdateLayout: both use animationTime, so
    // the animation goes away as the reveal begins.
    co_await engine::WaitForSeconds(animationTime);
    if (auto* skeleton = skeletonGraphic.get(); skeleton && skeleton->AnimationState())
        skeleton->AnimationState()->ClearTrack(0);
    cards::SetActive(GachaAnimation.get(), false);
    FadeOutWhitePanel();
    // Awaited as part of this routine, so the panels are built one a frame after the animation
    // object is hidden and the white fade has begun.
    co_await BuildNewCardPanels();
}

void GachaUI::FadeOutWhitePanel() {
    auto* white = WhitePanel.get();
    if (!white || !white->activeInHierarchy()) return;
    auto& group = GroupOf(*white);
    group.SetAlpha(1);
    // The tween outlives this call, so its callback holds a Ref and looks the panel up again when
    // it ends, 0.5 seconds later.
    engine::Ref<GameObject> panel = white;
    engine::TweenFade(group, 0, 0.5f).OnComplete([panel] { cards::SetActive(panel.get(), false); });
}

// A card drawn twice gets one panel, placed at its first draw. Draws A, B, A, C with A and C new
// give A, C. The order comes from GachaPoolList, so UpdateLayout must have filled it first.
std::vector<std::string> GachaUI::NewCardsInDrawOrder() const {
    std::vector<std::string> ids;
    for (const auto& result : GachaPoolList)
        if (newCards.contains(result.cardid) && std::find(ids.begin(), ids.end(), result.cardid) == ids.end())
            ids.push_back(result.cardid);
    return ids;
}

// ---- results ----

void GachaUI::ClearPreviousReveal() {
    NewCardList.clear();
    if (auto* layer = CardPanel.get())
        for (const auto& child : layer->children()) engine::Destroy(child.get());
    // Clearing this also ends a ShowNewCardPanel that is waiting for a tap, since its wait
    // condition checks for a missing panel.
    shownPanel_ = nullptr;
    ResetUIElements();
}

// Entry point once the drawn ids are known. It resets the slots, fills the layout for one or ten
// cards, and starts two routines that run side by side: RevealPass from UpdateLayout, and
// ClearGachaAnimation from here.
void GachaUI::DisplayResults(std::vector<std::string> results) {
    if (!gameObject().activeInHierarchy()) {
        // The screen was closed meanwhile: the cards are granted, nothing is shown.
        EnableButtons();
        return;
    }
    // Started without waiting for it; the reveal works from the ids in results and does not need
    // the refreshed inventory.
    if (auto* data = PlayFabUserDataManager::instance) data->FetchInventory().Forget();
    cards::SetActive(OAgainPull.get(), false);
    cards::SetActive(TAgainPull.get(), false);
    CancelPanel();
    // The order matters: the old effects are switched off and the slots made transparent before
    // UpdateLayout switches on what this draw needs. Run afterwards, these two calls would wipe
    // the new layout.
    ResetUIElements();
    ClearEffect();
    results_ = std::move(results);
    bool filled = false;
    if (results_.size() == 10) filled = UpdateLayout(true);
    else if (results_.size() == 1) filled = UpdateLayout(false);
    if (auto* analytics = PlayFabAnalyticsManager::instance) analytics->Gacha(GachaPoolCount, results_, currentPool);
    StartRoutine(ClearGachaAnimation());
    // No layout means no RevealPass was started, and that pass is what normally gives the buttons
    // back at its end. They are enabled here instead, so a result count other than 1 or 10 does
    // not leave the page locked.
    if (!filled) {
        Debug::LogWarning(engine::Format("No layout shows {0} results", static_cast<int>(results_.size())));
        EnableButtons();
    }
}

// Switches off the beams, badges and rarity effects of both layouts, so nothing from a ten-card
// draw lingers behind a single one. The pictures are not touched here; ClearEffect makes them
// transparent.
void GachaUI::ResetUIElements() {
    cards::SetActive(At(OneCardEffect, 0), false);
    cards::SetActive(At(OneNewCardEffect, 0), false);
    for (const auto* list : {&TenCardEffect, &TenNewCardEffect, &FourStarEffect, &FiveStarEffect, &OneFourStarEffect,
                             &OneFiveStarEffect})
        for (const auto& object : *list) cards::SetActive(object.get(), false);
    loadedImageCount = 0;
    if (manager_) manager_->SetShareResult();
}

// Puts the slots of both layouts into the state AnimateSlot starts from: graphics at alpha 0 and
// the beam flattened to height 0. The objects stay active, so their pictures can be set while
// still unseen.
void GachaUI::ClearEffect() {
    auto clear = [](GameObject* picture, GameObject* beam, GameObject* badge, GameObject* rarity) {
        SetAlpha(picture, 0);
        SetAlpha(badge, 0);
        SetAlpha(rarity, 0);
        if (beam) beam->transform().localScale.y = 0;
    };
    clear(At(OneCardList, 0), At(OneCardEffect, 0), At(OneNewCardEffect, 0), At(OneResultRaity, 0));
    for (size_t i = 0; i < 10; ++i)
        clear(At(TenCardList, i), At(TenCardEffect, i), At(TenNewCardEffect, i), At(TenResultRaity, i));
}

// Fills the slots from results_ and starts the reveal. Returns false, with nothing changed, when
// the slot lists do not have the sizes the layout needs; the caller then has to enable the buttons
// itself.
bool GachaUI::UpdateLayout(bool ten) {
    if (ten && (TenCardList.size() != 10 || TenCardEffect.size() != 10 || TenNewCardEffect.size() != 10)) {
        Debug::LogError("TenCardList, TenCardEffect, and TenNewCardEffect should all contain exactly 10 GameObjects");
        return false;
    }
    if (!ten && (OneCardList.size() != 1 || OneCardEffect.size() != 1)) {
        Debug::LogError("OneCardList and OneCardEffect should both contain exactly 1 GameObject");
        return false;
    }
    // Set before any picture is requested, because OnImageLoaded reads it to choose which layout
    // object to show.
    tenLayout_ = ten;
    const auto* pool = Pool();
    const Objects& pictures = ten ? TenCardList : OneCardList;
    const Objects& badges = ten ? TenNewCardEffect : OneNewCardEffect;
    const Objects& rarities = ten ? TenResultRaity : OneResultRaity;
    loadedImageCount = 0;
    // The target counts results, not slots, so each result must report through OnImageLoaded once,
    // whether or not a picture came of it.
    totalImagesToLoad = static_cast<int>(results_.size());
    GachaPoolList.clear();
    auto* firebase = FirebaseManager::instance;
    auto* titles = PlayFabTitleDataManager::instance;
    for (size_t i = 0; i < results_.size(); ++i) {
        const std::string& id = results_[i];
        GameObject* picture = At(pictures, i);
        if (!picture) {
            // A result without a slot is counted as loaded; otherwise the count would stop short
            // of the total and the layout would stay hidden.
            OnImageLoaded();
            continue;
        }
        const bool isNew = newCards.contains(id);
        if (firebase && ten) {
            firebase->LogEvent("items", {{"item_id", id}, {"item_name", "RepeatCard"}});
            if (isNew) firebase->LogEvent("items", {{"item_id", id}, {"item_name", "NotRepeatCard"}});
        } else if (firebase) {
            firebase->LogEvent("items", {{"item_id", id}});
        }
        // Without a pool the rarity is 0, which gives the last badge, no stars and no rarity
        // effect.
        const int rarity = pool ? GetCardRarity(id, *pool) : 0;
        UpdateRarityDisplay(At(rarities, i), rarity);
        // The slot's caption: what the text view reads for the card.
        if (auto* caption = picture->GetComponentInChildren<engine::Text>(true)) {
            const auto* card = titles ? titles->ReadCardData(id) : nullptr;
            caption->text = (card ? card->cardName : id) + " " + Stars(rarity) + (isNew ? " " + cards::Translate("Gacha_New") : "");
        }
        // The sprite is cached under the suffixed key, for example "card_007_480x920". The
        // new-card panels use "card_007_CG", so the two sizes do not replace each other.
        LoadAndSetSprite(id + "_480x920", picture, [this] { OnImageLoaded(); });
        if (rarity > 3) ShowRarityEffect(ten, static_cast<int>(i), rarity);
        if (isNew) cards::SetActive(At(badges, i), true);
        GachaPoolList.push_back({id, picture});
    }
    // Started before the pictures have finished loading; the delay covers the summon animation,
    // and the slots stay transparent until the pass reaches them.
    StartRoutine(RevealPass(animationTime));
    cards::SetActive(ten ? TAgainPull.get() : OAgainPull.get(), true);
    return true;
}

void GachaUI::OnImageLoaded() {
    ++loadedImageCount;
    // Compared with >= so that a count beyond the total still shows the layout. The object shown
    // is the parent view for ten cards or for one.
    if (loadedImageCount >= totalImagesToLoad) cards::SetActive(tenLayout_ ? UITenObject.get() : UIOneObject.get(), true);
}

void GachaUI::UpdateRarityDisplay(GameObject* badge, int rarity) {
    if (!badge) return;
    const size_t index = RarityIndex(rarity);
    // If the sprite list is too short for the index, the badge keeps its present sprite and is
    // still switched on. Rarity 2 or lower needs a fourth entry, index 3.
    if (auto* image = badge->GetComponent<engine::Image>(); image && index < RaityStar.size())
        image->sprite = RaityStar[index];
    badge->SetActive(true);
}

// Called for rarity 4 and up. A single draw switches its two effects directly; in a ten-card draw
// the slot's beam is switched on and DelayedRarityEffect does the rest a frame later.
void GachaUI::ShowRarityEffect(bool ten, int index, int rarity) {
    if (!ten) {
        auto* four = At(OneFourStarEffect, 0);
        auto* five = At(OneFiveStarEffect, 0);
        cards::SetActive(At(OneCardEffect, 0), true);
        if (!four || !five) {
            Debug::LogWarning("Unable to activate rarity effect for one-pull");
            return;
        }
        four->SetActive(rarity == 4);
        five->SetActive(rarity == 5);
        return;
    }
    if (index < 0 || index >= static_cast<int>(TenCardEffect.size())) {
        Debug::LogWarning(engine::Format("Invalid index {0} for TenCardEffect", index));
        return;
    }
    cards::SetActive(At(TenCardEffect, static_cast<size_t>(index)), true);
    StartRoutine(DelayedRarityEffect(index, rarity));
}

engine::Routine GachaUI::DelayedRarityEffect(int index, int rarity) {
    co_await engine::NextFrame{};
    const auto i = static_cast<size_t>(index);
    // Both effects go off first, so a slot reused by a new draw cannot show the 4 and 5 effects
    // together. A rarity other than 4 or 5 then leaves the slot with neither.
    cards::SetActive(At(FourStarEffect, i), false);
    cards::SetActive(At(FiveStarEffect, i), false);
    GameObject* effect = rarity == 4 ? At(FourStarEffect, i) : rarity == 5 ? At(FiveStarEffect, i) : nullptr;
    if (!effect) co_return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
        // Drops particles left from an earlier draw, so the effect starts from empty.
        particles->Clear();
        particles->Play();
    }
    co_await engine::WaitForSeconds(0.1f);
}

// ---- pictures ----

void GachaUI::LoadAndSetSprite(const std::string& key, GameObject* picture, std::function<void()> done) {
    // The empty source means that just the key is tried, with no substitute art.
    LoadSprite(key, "", picture, std::move(done)).Forget();
}

void GachaUI::LoadAndSetSpriteAsync(const std::string& key, GameObject* picture, std::function<void()> done) {
    // Art without a place in the content shows the first card's; a failed load the generic one.
    LoadSprite(key, engine::Addressables::Exists(key) ? key : "card_001_CG", picture, std::move(done)).Forget();
}

// Takes its arguments by value because it is suspended while loading and the caller's strings may
// be gone by then. It tries the cache, then the names from ArtKeys in turn, and sets the picture
// if the object still exists.
engine::Task<> GachaUI::LoadSprite(std::string key, std::string source, engine::Ref<GameObject> picture,
                                   std::function<void()> done) {
    std::shared_ptr<engine::Sprite> sprite;
    if (auto it = spriteCache.find(key); it != spriteCache.end()) {
        sprite = it->second;
    } else {
        const std::vector<std::string> names = ArtKeys(key, source);
        // Stops at the first name that loads. For a key missing from the content,
        // LoadAndSetSpriteAsync passes "card_001_CG", so the names tried are "card_001_CG" and
        // then "CardCG".
        for (const std::string& name : names) {
            auto handle = engine::Addressables::LoadAssetAsync(name, engine::ContentKind::Sprite);
            co_await handle->Task();
            sprite = handle->Result<engine::Sprite>();
            if (sprite) break;
            Debug::LogWarning("Failed to load sprite for card: " + name);
        }
        // Stored under the requested key even when substitute art was loaded, so later requests
        // for that key get the same substitute without loading again. RevealCard relies on finding
        // the sprite under this key.
        if (sprite) spriteCache[key] = sprite;
    }
    // Looked up after the load, since the object may have been destroyed during the wait.
    if (auto* object = picture.get()) {
        auto* image = object->GetComponent<engine::Image>();
        if (sprite && image) {
            image->sprite = sprite;
            object->SetActive(true);
        } else {
            Debug::LogWarning("Failed to set sprite for " + object->name());
        }
    }
    // Called after a failure too: the callers count finished loads, not successful ones, and would
    // otherwise wait forever for a missing picture.
    if (done) done();
}

// ---- new-card panels ----

// The panels of the new cards, in draw order, one a frame.
engine::Routine GachaUI::BuildNewCardPanels() {
    const size_t count = StartNewCardPanels();
    for (size_t i = 0; i < count; ++i) {
        if (!AddNewCardPanel(i)) co_return;
        co_await engine::NextFrame{};
    }
}

size_t GachaUI::StartNewCardPanels() {
    panelIds_ = NewCardsInDrawOrder();
    // A count of 0 ends the build before it starts, and CardParent is then not switched on by the
    // load counter.
    if (panelIds_.empty() || !Card || !CardPanel) return 0;
    // Both counters are set before the first panel requests its art, because each finished load is
    // compared with this total.
    totalCardsToLoad = static_cast<int>(panelIds_.size());
    cardsLoaded = 0;
    for (const auto& child : CardPanel->children()) child->SetActive(false);
    return panelIds_.size();
}

bool GachaUI::AddNewCardPanel(size_t index) {
    // Checked again for each panel, as the build spreads over several frames and the objects or
    // the id list may have changed in between. False ends the whole build.
    if (!CardPanel || !Card || index >= panelIds_.size()) return false;
    auto& panel = engine::Instantiate(*Card, CardPanel.get());
    // Kept hidden until BeginNewCardPanel shows it, when the reveal reaches its card.
    panel.SetActive(false);
    SetupNewCard(panel, panelIds_[index]);
    NewCardData entry;
    entry.cardid = panelIds_[index];
    entry.cardObject = &panel;
    // From here on PanelToShow can find the panel; a card without an entry in this list is
    // revealed without one.
    NewCardList.push_back(std::move(entry));
    return true;
}

void GachaUI::IncrementLoadedCardsAndCheck() {
    ++cardsLoaded;
    // CardParent, the layer holding the panels, appears once the art of the last new card has
    // finished loading, with whatever picture resulted.
    if (cardsLoaded == totalCardsToLoad) {
        Debug::Log("All cards loaded. Activating CardParent.");
        cards::SetActive(CardParent.get(), true);
    }
}

// Fills one panel from the card's title data, requests its large art and wires the tap. Missing
// card data is logged and leaves the texts and icons as they were, while art, windows, stars and
// tap are still set up.
void GachaUI::SetupNewCard(GameObject& panel, const std::string& id) {
    auto* art = panel.Find("CardInfo");
    auto* window = panel.Find("CardWindow_1");
    if (!art || !window) {
        Debug::LogError("New card panel without CardInfo or CardWindow_1: " + id);
        return;
    }
    const auto* pool = Pool();
    const int rarity = pool ? GetCardRarity(id, *pool) : 0;
    auto* titles = PlayFabTitleDataManager::instance;
    const auto* card = titles ? titles->ReadCardData(id) : nullptr;
    auto* name = panel.Find("NameText - RTLTMP");
    auto* first = panel.Find("Text_1 - RTLTMP");
    auto* second = panel.Find("Text_2 - RTLTMP");
    if (!card) {
        Debug::LogWarning("Card data not found for card ID: " + id);
    } else {
        // The first character name decides the text layout: "MC" shows the stored player name,
        // "Other" hides the name line and uses the second text, and anything else lists the names,
        // such as "A, B".
        const std::string& lead = card->characterName.empty() ? std::string() : card->characterName.front();
        std::string characters;
        if (lead == "MC") {
            characters = engine::Prefs::GetString("PlayerName", " ");
        } else if (lead != "Other") {
            for (const auto& person : card->characterName) characters += (characters.empty() ? "" : ", ") + person;
        }
        cards::SetText(&panel, "NameText - RTLTMP", characters);
        const bool other = lead == "Other";
        cards::SetActive(name, !other);
        cards::SetActive(first, !other);
        cards::SetActive(second, other);
        // The card name goes into both texts; the switches above decide which of them is seen.
        for (auto* text : {first, second})
            if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) label->text = card->cardName;
        const int element = static_cast<int>(card->elementType);
        // Enum values 1 to 5 map to list entries 0 to 4, so value 3 uses entry 2. The size check
        // keeps a shorter list from being read past its end.
        if (element >= 1 && element <= 5 && static_cast<size_t>(element) <= CardElementType.size())
            cards::SetIcon(&panel, "ElementType", CardElementType[static_cast<size_t>(element - 1)],
                           cards::ElementName(card->elementType));
        else
            Debug::LogWarning(engine::Format("Unknown ElementType for card {0}: {1}", id, element));
        const int role = static_cast<int>(card->characterClass);
        if (role >= 1 && role <= 5 && static_cast<size_t>(role) <= CardCharacterClass.size())
            cards::SetIcon(&panel, "CharacterClass", CardCharacterClass[static_cast<size_t>(role - 1)],
                           cards::ClassName(card->characterClass));
    }
    const std::string key = id + "_CG";
    LoadAndSetSpriteAsync(key, art, [this] { IncrementLoadedCardsAndCheck(); });
    window->SetActive(true);
    // The windows add up with rarity: one for 3 and below, two for 4, three for 5.
    cards::SetActive(panel.Find("CardWindow_2"), rarity == 4 || rarity == 5);
    cards::SetActive(panel.Find("CardWindow_3"), rarity == 5);
    if (auto* star = panel.Find("CardStar")) {
        if (auto* image = star->GetComponent<engine::Image>(); image && RarityIndex(rarity) < CardStar.size())
            image->sprite = CardStar[RarityIndex(rarity)];
        if (auto* label = star->GetComponentInChildren<engine::Text>(true)) label->text = Stars(rarity);
    }
    auto* button = panel.GetComponent<engine::Button>();
    if (!button) button = &panel.AddComponent<engine::Button>();
    // Leaves a single listener on the button, so one tap runs RevealCard once.
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref rather than the panel itself; if the panel is gone by the time of
    // the tap, RevealCard receives null and returns.
    engine::Ref<GameObject> ref = &panel;
    button->onClick.Add([this, ref, key] { RevealCard(ref.get(), key); });
}

// Holds up the reveal pass that awaits it until the player taps the panel. The tap arrives through
// RevealCard, which sets panelTapped_.
engine::Routine GachaUI::ShowNewCardPanel(GameObject* panel) {
    BeginNewCardPanel(panel);
    // The first half second covers the fade-in, the second keeps the panel readable. The button is
    // enabled after both, so a hasty tap cannot dismiss a card that has barely appeared.
    co_await engine::WaitForSeconds(0.5f);
    co_await engine::WaitForSeconds(0.5f);
    // Read from shownPanel_ and not from the argument, because the panel may have been destroyed
    // or cleared during the waits.
    if (auto* shown = shownPanel_.get())
        if (auto* button = shown->GetComponent<engine::Button>()) button->interactable = true;
    // Until the tap, or until the panel is gone.
    co_await engine::WaitUntil([this] { return panelTapped_ || !shownPanel_; });
    shownPanel_ = nullptr;
}

void GachaUI::BeginNewCardPanel(GameObject* panel) {
    shownPanel_ = panel;
    // Must be reset for each panel; a value left from the previous tap would end the next wait at
    // once.
    panelTapped_ = false;
    panel->SetActive(true);
    auto& group = GroupOf(*panel);
    group.SetAlpha(0);
    if (auto* button = panel->GetComponent<engine::Button>()) button->interactable = false;
    engine::TweenFade(group, 1, 0.5f);
}

void GachaUI::RevealCard(GameObject* panel, const std::string& key) {
    if (!panel) return;
    panelTapped_ = true;
    // Blocks a second tap during the short time before the panel is hidden.
    if (auto* button = panel->GetComponent<engine::Button>()) button->interactable = false;
    // Sets the art once more from the cache; if it is not there, the panel keeps the picture it
    // has.
    if (auto it = spriteCache.find(key); it != spriteCache.end())
        if (auto* art = panel->Find("CardInfo"))
            if (auto* image = art->GetComponent<engine::Image>()) image->sprite = it->second;
    // The pass may already go on when panelTapped_ is set, while this separate routine hides the
    // panel 0.1 seconds later.
    StartRoutine(HidePanelLater(panel, 0.1f));
    if (CardPanel && CardPanel->childCount() == 1) {
        // The only new card: its reveal pass goes on by itself, no second pass is started.
        cards::SetActive(CardParent.get(), false);
        Debug::Log("All new cards have been revealed!");
    }
}

engine::Routine GachaUI::HidePanelLater(engine::Ref<GameObject> panel, float delay) {
    co_await engine::WaitForSeconds(delay);
    cards::SetActive(panel.get(), false);
}

void GachaUI::ClearAllCards() {
    if (auto* layer = CardPanel.get())
        for (const auto& child : layer->children()) engine::Destroy(child.get());
    NewCardList.clear();
    cards::SetActive(CardParent.get(), false);
}

// ---- reveal pass ----

void GachaUI::AnimateSlot(GameObject* picture, GameObject* beam, GameObject* badge, GameObject* rarity, float duration) {
    FadeTo(picture, 1, duration);
    FadeTo(badge, 1, duration);
    if (beam) engine::TweenScaleY(beam->transform(), 1, duration);
    FadeTo(rarity, 1, duration);
}

// Null means the card needs no panel now: it was already shown in this pass, is not new, or its
// panel is not built or no longer exists.
GameObject* GachaUI::PanelToShow(const std::string& id, const std::set<std::string>& shown) const {
    if (shown.contains(id)) return nullptr;
    for (const auto& entry : NewCardList)
        if (entry.cardid == id && entry.cardObject) return entry.cardObject.get();
    return nullptr;
}

void GachaUI::CardEffect(float delayTime) { StartRoutine(RevealPass(delayTime)); }

// Uncovers the cards in draw order, stopping at a new card until its panel is tapped. The single
// slot goes first, then the ten-card slots, whichever layout is in use.
engine::Routine GachaUI::RevealPass(float delay) {
    // A counter and not a flag, because CardEffect can start a further pass while one is running.
    ++revealPasses_;
    // Bounded by the shortest list: a single draw gives 1, a full ten-card draw gives 10. It is
    // taken once, before any waiting.
    const size_t count = std::min({GachaPoolList.size(), TenCardEffect.size(), TenNewCardEffect.size()});
    // Shared by both parts of the pass. The first card is met in the single slot and again at
    // index 0 of the ten, and without this set its panel would open twice.
    std::set<std::string> shown;
    auto panelFor = [this, &shown](const std::string& id) { return PanelToShow(id, shown); };
    if (!OneCardList.empty()) {
        co_await engine::WaitForSeconds(delay);
        if (!GachaPoolList.empty()) {
            // Copied, not referenced, because GachaPoolList may be refilled while the pass waits
            // for a tap.
            const std::string id = GachaPoolList[0].cardid;
            if (auto* panel = panelFor(id)) {
                co_await ShowNewCardPanel(panel);
                shown.insert(id);
            }
        }
        AnimateSlot(At(OneCardList, 0), At(OneCardEffect, 0), At(OneNewCardEffect, 0), At(OneResultRaity, 0),
                    kEffectTime);
        PlaySound("flipCard");
        co_await engine::WaitForSeconds(kEffectTime);
    }
    for (size_t i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(kGapTime);
        // The list may have become shorter during the waits, so the count taken at the start is
        // not enough.
        if (i >= GachaPoolList.size()) break;
        const std::string id = GachaPoolList[i].cardid;
        if (auto* panel = panelFor(id)) {
            co_await ShowNewCardPanel(panel);
            shown.insert(id);
        }
        AnimateSlot(At(TenCardList, i), At(TenCardEffect, i), At(TenNewCardEffect, i), At(TenResultRaity, i),
                    kEffectTime);
        PlaySound("flipCard");
        co_await engine::WaitForSeconds(kEffectTime);
    }
    if (count < GachaPoolList.size())
        Debug::LogWarning(engine::Format("Not all items in GachaPoolList were processed. Processed: {0}, Total: {1}",
                                         static_cast<int>(count), static_cast<int>(GachaPoolList.size())));
    co_await engine::WaitForSeconds(0.5f);
    --revealPasses_;
    EnableButtons();
}

// Gives the page back to the player after a reveal, a draw that could not be shown, or a screen
// hidden midway. A one-time pool whose five-star card has been obtained is closed instead, though
// its result buttons still work.
void GachaUI::EnableButtons() {
    if (obtainedFiveStar && OneTimePool) {
        closed_ = true;
        SetPullButtons(false);
        cards::SetActive(GachaPool.get(), false);
    } else {
        SetPullButtons(true);
    }
    SetResultButtons(true);
    if (manager_) {
        manager_->SetShareButtons(true);
        manager_->shared = false;
    }
    // While a new-card panel is shown its layer has to stay, or the panel would vanish before it
    // was tapped.
    if (!shownPanel_) cards::SetActive(CardParent.get(), false);
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("Gacha", 2);
}

// ---- countdown ----

void GachaUI::StartCountdown(engine::DateTime end) {
    // The end time must be stored before UpdateCountdown runs, which computes the remaining time
    // from it. An end already past therefore switches the countdown off again within this same
    // call.
    EventEndTime = end;
    if (CountdownText) CountdownText->gameObject().SetActive(true);
    countdownRunning_ = true;
    UpdateCountdown();
}

void GachaUI::UpdateCountdown() {
    const engine::TimeSpan left = EventEndTime - engine::DateTime::Now();
    if (left.TotalSeconds() <= 0) {
        // Over: the countdown no longer shows.
        countdownRunning_ = false;
        if (CountdownText) CountdownText->gameObject().SetActive(false);
        return;
    }
    if (CountdownText)
        CountdownText->text = engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Days() * 24 + left.Hours(), left.Minutes(),
                                             left.Seconds());
}
