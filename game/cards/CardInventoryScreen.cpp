// The collection screen: grids, detail and info popups, the info slide, the art view, the
// wallpaper choice, the coin label and opening and closing.
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/images/Sprite.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardDataManager.h"
#include "game/cards/CardInventory.h"
#include "game/cards/CardParts.h"
#include "game/cards/SortAndFilter.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/ParticleController.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"

using engine::Debug;

namespace {

// Only the "level/60" text of the info popup uses this. The "Lv.60" labels on tiles and in the
// detail popup are separate literals and don't follow it.
constexpr int kMaxLevel = 60;

// Null when the title data manager is absent or has no such card, so each caller checks the result
// before reading fields.
CardInfoScriptableObject::CardData* CardData(const std::string& cardId) {
    auto* titleData = PlayFabTitleDataManager::instance;
    return titleData ? titleData->ReadCardData(cardId) : nullptr;
}

// Does nothing without a tutorial manager, which lets the screen methods report steps
// unconditionally.
void Progress(const std::string& tutorial, int step) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive(tutorial, step);
}

// A picture from the cache into an image, when both exist.
void LoadInto(const std::string& key, engine::Ref<engine::Image> target,
              std::function<void(std::shared_ptr<engine::Sprite>)> then = {}) {
    auto* sprites = CardDataManager::Instance();
    if (!sprites) return;
    // The lambda holds its own copies of the target and the follow-up, so it needs none of this
    // call's locals when it runs.
    sprites->LoadSprite(key, [target, then = std::move(then)](std::shared_ptr<engine::Sprite> sprite) {
        // A failed load leaves the old picture in place and skips the follow-up as well.
        if (!sprite) return;
        if (target) target->sprite = sprite;
        if (then) then(sprite);
    });
}

void SetTexts(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& text) {
    for (const auto& label : texts)
        if (label) label->text = text;
}

}  // namespace

// ---- grids ----------------------------------------------------------------------------------------

void CardInventory::RefreshGrids() {
    // Start from "nothing owned": each owned tile hidden, each not-owned tile shown. The loop
    // below then flips one pair per owned card, so a card that has left PlayerData falls back to
    // the not-owned grid.
    for (const auto& tile : GetCard) cards::SetActive(tile.get(), false);
    for (const auto& tile : NotGetCard) cards::SetActive(tile.get(), true);
    for (const auto& card : PlayerData) {
        auto* tile = OwnedTile(card.cardId);
        // An owned card without a tile in the owned grid is passed over, and its not-owned tile
        // stays visible.
        if (!tile) continue;
        tile->SetActive(true);
        DressTile(*tile, true);
        for (const auto& other : NotGetCard)
            if (other && other->name() == card.cardId) other->SetActive(false);
    }
    // Runs after the ownership loop, so only the tiles still shown as not owned get dressed.
    for (const auto& tile : NotGetCard)
        if (tile && tile->activeSelf()) DressTile(*tile, false);
    // Pictures are requested for hidden tiles too, on every refresh.
    for (const auto* grid : {&GetCard, &NotGetCard})
        for (const auto& tile : *grid)
            if (tile) LoadInto(tile->name() + "_1080x1920", tile->GetComponent<engine::Image>());
}

void CardInventory::DressTile(engine::GameObject& tile, bool owned) {
    // The tile's object name is the card id, and it serves as the key for both the title data and
    // the owned record.
    const auto* card = CardData(tile.name());
    if (!card) return;
    cards::SetText(&tile, "Name", card->cardName);
    cards::SetIcon(&tile, "ElementType", GetElementTypeSprite(card->elementType), cards::ElementName(card->elementType));
    cards::SetIcon(&tile, "CharacterClass", GetCharacterClassSprite(card->characterClass),
                   cards::ClassName(card->characterClass));
    cards::ShowStars(tile.Find("CardRank"), card->rarity, false);
    // Without an owned record the tile shows "Lv.60", even if it sits in the owned grid.
    const auto* record = owned ? GetCardById(tile.name()) : nullptr;
    cards::SetText(&tile, "LvText", record ? engine::Format("Lv.{0}", record->Card_Level) : "Lv.60");
}

// ---- opening and closing ----------------------------------------------------------------------------

void CardInventory::EnableContainer(bool state) {
    cards::SetActive(container.get(), state);
    // Filters are reset on closing as well as on opening.
    if (auto* sorter = SortAndFilter::Instance()) sorter->ResetFilters();
    if (!state) {
        ClosePopup();
        return;
    }
    // Opening the collection counts for two LevelUp steps, reported in ascending order.
    Progress("LevelUp", 1);
    Progress("LevelUp", 2);
    Progress("RankUp", 1);
    ShowTeamPower();
    auto* home = cards::Home();
    if (!home) return;
    home->EnableTopBarButtons(false, true, true, false, false, true, false, false);
    // This handler stays in force until another replaces it, as InfoButton does while the info
    // popup is up.
    home->SetBackBtnFunction([this] {
        AudioCard();
        EnableContainer(false);
        auto* stages = StagesManager::instance;
        if (auto* main = cards::Home()) {
            // The collection may have been opened over a stages screen. If one is still active,
            // the bar gets that screen's buttons and its raycaster is switched on again so it
            // takes input; otherwise the home layout returns.
            if (stages && stages->IsAnyContainerActive()) {
                main->EnableTopBarButtons(false, false, true, false, false, true, true, true);
                if (stages->graphicRaycaster) stages->graphicRaycaster->SetEnabled(true);
            } else {
                main->EnableTopBarButtons(true, false, false, true, true, true, true, true);
            }
        }
        // EnableContainer(false) above has already run ClosePopup, which reports LevelUp 9 and
        // RankUp 10, so these follow-up steps have to come after it.
        Progress("LevelUp", 10);
        Progress("RankUp", 11);
    });
}

// Serves both as the info popup's back action and as part of closing the collection, so it also
// runs, and reports its tutorial steps, when no popup is open.
void CardInventory::ClosePopup() {
    if (TutorialManager::Instance()) {
        Progress("EnterBattle", 10);
        Progress("LevelUp", 9);
        Progress("RankUp", 10);
    }
    cards::SetActive(CardInfoPopup.get(), false);
    cards::SetActive(CardDataPopup.get(), false);
    cards::SetActive(topBar.get(), false);
    // CGPopUp may have hidden this panel for the art view. Turning it back on here means the next
    // info popup opens with its panel visible.
    cards::SetActive(PopupBackgroundPopup.get(), true);
}

// ---- detail popup ---------------------------------------------------------------------------------------

void CardInventory::ShowCardDataPopup(const std::string& cardId, bool owned) {
    auto* card = CardData(cardId);
    Debug::Log("cardData: " + cardId);
    if (!card) return;
    auto* titleData = PlayFabTitleDataManager::instance;
    // May be null even when the caller passes owned as true, so both are tested below.
    const auto* record = GetCardById(cardId);
    // Wrapped in a lambda so that a missing popup part ends only the detail filling. The info
    // popup, the selection and the tutorial steps after it still run.
    [&] {
        if (!CardDataPopup) return;
        auto* background = CardDataPopup->Find("PopupBackground");
        if (!background) {
            Debug::LogError("PopupBackground not found in CardDataPopup!");
            return;
        }
        if (!background->Find("Canvas")) {
            Debug::LogError("Canvas not found in PopupBackground!");
            return;
        }
        cards::SetActive(GetCardData.get(), owned);
        cards::SetActive(NoGetCardData.get(), !owned);
        if (BeforeBackground)
            BeforeBackground->sprite = owned ? BeforeGetpopup : BeforeNotGetPopup;
        else
            Debug::LogError("❌ Image component not found on BeforeBackground!");
        LoadInto(cardId + "_480x920", detailCardImage);
        cards::SetIconOn(detailElement.get(), GetElementTypeSprite(card->elementType), cards::ElementName(card->elementType));
        cards::SetIconOn(detailClass.get(), GetCharacterClassSprite(card->characterClass),
                       cards::ClassName(card->characterClass));
        cards::ShowStars(detailRank.get(), card->rarity, true);
        // Turns rarity into a frame index: 5 gives 0, 4 gives 1, 3 gives 2. An index outside the
        // list leaves the previous frame and logs a warning.
        const int frame = 5 - card->rarity;
        if (frame >= 0 && frame < static_cast<int>(RaityOutsideImage.size())) {
            if (detailFrame) detailFrame->sprite = RaityOutsideImage[frame];
        } else {
            Debug::LogWarning(engine::Format("No sprite found for rarity {0}", card->rarity));
        }
        if (detailLevelText)
            detailLevelText->text = owned && record ? engine::Format("Lv.{0}", record->Card_Level) : "Lv.60";
        if (!owned) {
            if (sourceText) sourceText->text = cards::LocalisedEntry(card->source);
            cards::ShowStars(notOwnedRank.get(), card->rarity, true);
        }
        if (owned && record && titleData) {
            // The flag is true when the rank equals the level's full tens, by integer division:
            // level 25 with rank 2 gives true, level 30 with rank 2 gives false.
            const float s = titleData->CalculateStrengthen(record->Card_Level, record->Card_Rank == record->Card_Level / 10);
            // The strengthen value is a fraction added on top of the base stat, rounded down: 0.5
            // on a base of 101 gives 151.5, shown as 151.
            initialHP = static_cast<int>(std::floor((s + 1.f) * static_cast<float>(card->hp)));
            initialATK = static_cast<int>(std::floor((s + 1.f) * static_cast<float>(card->atk)));
            SetTexts(hpTexts, engine::Format("{0}", initialHP));
            SetTexts(atkTexts, engine::Format("{0}", initialATK));
            SetTexts(powerTexts, engine::Format("{0}", titleData->CalculateCardPower(cardId, record->Card_Level,
                                                                                     record->Card_Rank)));
        }
        SetTexts(nameTexts, card->cardName);
        if (!card->characterName.empty()) {
            std::string name = card->characterName[0];
            // "MC" stands in the data for the player's own character, so the stored player name
            // replaces it, or a single space when none is stored.
            if (name == "MC") {
                name = engine::Prefs::GetString("PlayerName", " ");
                Debug::Log("Found MC, replacing with player name: " + name);
            }
            SetTexts(characterNameTexts, name);
        }
    }();
    FillInfoPopup(cardId, owned && record);
    AudioCard();
    // The popup becomes visible only after the routine's 0.1 second wait, by which time its texts
    // are filled and selectedCardId is set.
    StartRoutine(OpenDetailPopup());
    selectedCardId = cardId;
    Debug::Log("Selected card: " + cardId);
    Progress("EnterBattle", 8);
    Progress("LevelUp", 3);
    Progress("RankUp", 2);
}

engine::Routine CardInventory::OpenDetailPopup() {
    co_await engine::WaitForSeconds(0.1f);
    cards::SetActive(CardDataPopup.get(), true);
}

// ---- info popup -----------------------------------------------------------------------------------------

void CardInventory::FillInfoPopup(const std::string& cardId, bool owned) {
    if (!CardInfoPopup) {
        Debug::LogError("CardInfoPopup is null!");
        return;
    }
    auto* card = CardData(cardId);
    if (!card) {
        Debug::LogError("Card data not found for card ID: " + cardId);
        return;
    }
    auto* background = CardInfoPopup->Find("PopupBackground");
    if (!background) {
        Debug::LogError("PopupBackground not found in CardInfoPopup!");
        return;
    }
    // The loaded art is also kept in currentCardSprite, from which SetCGbackground takes the
    // wallpaper's name.
    LoadInto(cardId + "_BG", background->GetComponent<engine::Image>(),
             [this](std::shared_ptr<engine::Sprite> sprite) { currentCardSprite = std::move(sprite); });
    const int element = static_cast<int>(card->elementType);
    if (element < 1 || element > 5) Debug::LogWarning(engine::Format("Unknown ElementType: {0}", element));
    // Enum values count from 1 and the lists from 0, so value 1 picks entry 0. Zero or a value
    // past the end gives null instead of reading outside the list.
    const auto pick = [](const SpriteList& list, int value) {
        return value >= 1 && value <= static_cast<int>(list.size()) ? list[value - 1] : nullptr;
    };
    cards::SetIconOn(infoElement.get(), pick(CardElementType, element), cards::ElementName(card->elementType));
    cards::SetIconOn(infoClass.get(), pick(CardCharacterClass, static_cast<int>(card->characterClass)),
                   cards::ClassName(card->characterClass));
    cards::ShowStars(infoRank.get(), card->rarity, true);
    // Rarity 5 switches on entries 0 to 2, so at least three windows are required; with fewer, the
    // whole block is skipped, the offset reset included.
    if (Cardwindow.size() > 2) {
        for (const auto& window : Cardwindow) cards::SetActive(window.get(), false);
        // Zeroing y in both offsets puts the top and bottom edges back on their anchors, which
        // clears the vertical shift SlideInfo leaves. The x values are kept.
        if (auto* rect = engine::RectTransformOf(*background)) {
            rect->SetOffsetMin({rect->offsetMin().x, 0});
            rect->SetOffsetMax({rect->offsetMax().x, 0});
        }
        // Rarity 3, 4 and 5 show the first one, two and three windows; another rarity shows none.
        const int shown = card->rarity == 3 ? 1 : card->rarity == 4 ? 2 : card->rarity == 5 ? 3 : 0;
        for (int i = 0; i < shown; ++i) cards::SetActive(Cardwindow[i].get(), true);
    }
    // A card without an owned record reads as level 1 here, unlike the "Lv.60" of the grids and
    // the detail popup.
    const auto* record = owned ? GetCardById(cardId) : nullptr;
    const std::string level = record ? engine::Format("{0}", record->Card_Level) : "1";
    SetTexts(LvText, level);
    if (aftLv) aftLv->text = "Lv. " + level;
    // An owned card at level 25 reads "25/60".
    SetTexts(LvNext, level + "/" + std::to_string(kMaxLevel));
    if (CardDesc) CardDesc->text = cards::LocalisedEntry(card->cardDesc);
    if (card->cardName.empty()) Debug::LogWarning("Card name is null or empty!");
    if (CardCharacterName)
        CardCharacterName->text = card->cardName;
    else
        Debug::LogError("cardNameText is null!");
    SetTexts(infoNameTexts, card->cardName);
}

// Only swaps the popups; the content shown was filled earlier by ShowCardDataPopup, which must
// have run for the chosen card.
void CardInventory::InfoButton() {
    AudioCard();
    if (TutorialManager::Instance()) {
        Progress("LevelUp", 4);
        Progress("RankUp", 3);
    }
    cards::SetActive(CardInfoPopup.get(), true);
    cards::SetActive(topBar.get(), true);
    cards::SetActive(CardDataPopup.get(), false);
    // From here the back button closes the popups instead of leaving the collection.
    if (auto* home = cards::Home()) home->SetBackBtnFunction([this] { ClosePopup(); });
}

void CardInventory::ToggleCardInfo() {
    AudioCard();
    isOpen = !isOpen;
    // The direction is passed by value, so a running slide keeps it even if isOpen changes.
    StartRoutine(SlideInfo(isOpen));
}

engine::Routine CardInventory::SlideInfo(bool opening) {
    constexpr float kSlide = 0.5f;
    // Locked for the length of the slide. The target is relative to the current height, so a
    // second slide started midway would end at the wrong place.
    if (CardInfoButton) CardInfoButton->interactable = false;
    auto* background = CardInfoPopup ? CardInfoPopup->Find("PopupBackground") : nullptr;
    if (background) {
        auto& t = background->transform();
        engine::TweenMoveY(t, t.position().y + (opening ? 1.f : -1.f), kSlide);
    }
    if (opening && CardInfoBar_Block) {
        auto* fade = CardInfoBar_Block->GetComponent<engine::CanvasGroup>();
        if (!fade) fade = &CardInfoBar_Block->AddComponent<engine::CanvasGroup>();
        CardInfoBar_Block->SetActive(true);
        // Set to transparent before the tween starts, so the block fades in from nothing.
        fade->SetAlpha(0.f);
        engine::TweenFade(*fade, 1.f, kSlide).SetEase(engine::Ease::InOutSine);
    } else {
        // Closing hides the block at once, without a fade.
        cards::SetActive(CardInfoBar_Block.get(), false);
    }
    co_await engine::WaitForSeconds(kSlide);
    // Tested again because the button may have gone during the wait. It is turned by 180 degrees
    // while the info is open.
    if (CardInfoButton) {
        CardInfoButton->interactable = true;
        CardInfoButton->transform().localEulerAngles = {0, 0, opening ? 180.f : 0.f};
    }
}

void CardInventory::CGPopUp() {
    AudioCard();
    if (PopupBackgroundPopup) PopupBackgroundPopup->SetActive(!PopupBackgroundPopup->activeSelf());
}

// ---- wallpaper ----------------------------------------------------------------------------------------------

void CardInventory::SetCGbackground() {
    AudioCard();
    // The art is set by FillInfoPopup's load. Without it, neither the home picture nor the saved
    // choice changes.
    if (!currentCardSprite) {
        Debug::LogError("No card sprite available.");
        return;
    }
    StartRoutine(ShowWallpaperMessage());
    // The art's key is the card id + "_BG"; the wallpaper is kept by card id, whose "_CG" the home shows.
    std::string name = currentCardSprite->name();
    // "abc_BG" becomes "abc". A name that is nothing but the suffix is left whole, so the id never
    // ends up empty.
    if (name.size() > 3 && name.ends_with("_BG")) name.resize(name.size() - 3);
    if (auto* home = cards::Home()) home->ChangeHomePageBG(name);
    // Saved even when no home screen is there to show it now.
    engine::Prefs::SetString("WallpaperCG", name);
    engine::Prefs::Save();
}

engine::Routine CardInventory::ShowWallpaperMessage() {
    if (!MessageImage) co_return;
    auto* fade = MessageImage->GetComponent<engine::CanvasGroup>();
    if (!fade) fade = &MessageImage->AddComponent<engine::CanvasGroup>();
    MessageImage->SetActive(true);
    fade->SetAlpha(0.f);
    engine::TweenFade(*fade, 1.f, 0.5f).SetEase(engine::Ease::Linear);
    // This second includes the half-second fade-in, so the message stands at full strength for
    // about 0.5 seconds before fading out.
    co_await engine::WaitForSeconds(1.f);
    engine::TweenFade(*fade, 0.f, 0.5f).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(0.5f);
    if (MessageImage) MessageImage->SetActive(false);
}

// ---- coin label -------------------------------------------------------------------------------------------------

void CardInventory::OnMoneyUpdate(int amount, bool isFetch) {
    // The bounce needs a visible animator and a label that already shows an amount. The first
    // amount, and any that comes from a fetch, is written directly.
    if (m_moneyAnimator && m_moneyAnimator->gameObject().activeInHierarchy() && m_moneyLabel &&
        !m_moneyLabel->text.get().empty() && !isFetch) {
        StartRoutine(AnimateMoney(amount));
        return;
    }
    if (m_moneyLabel) m_moneyLabel->text = engine::Format("{0}", amount);
}

engine::Routine CardInventory::AnimateMoney(int amount) {
    // Raises the coin label's sorting for the length of the animation; the last line of the
    // routine drops it again.
    if (m_moneyCanvas) {
        m_moneyCanvas->overrideSorting = true;
        m_moneyCanvas->sortingLayerName = "UI";
        m_moneyCanvas->sortingOrder = 10;
    }
    // Looked up afresh on each call, since the controller or its effect may disappear while the
    // routine is suspended.
    const auto effect = [] {
        auto* particles = ParticleController::instance;
        return particles ? particles->getMoneyParticleEffect.get() : nullptr;
    };
    const auto playing = [effect] { return effect() && effect()->isPlaying(); };
    // With coins in flight, the bounce waits until they reach the label, or goes on if the
    // controller is gone.
    if (playing())
        co_await engine::WaitUntil([] { return !ParticleController::instance || ParticleController::instance->moneyParticleArriveEndPoint; });
    const auto animator = [this] { return m_moneyAnimator.get(); };
    // The whole part counts finished loops and the fraction is progress in the current one. A
    // missing animator or unnamed state reads as 1, which the single-pass wait below takes as
    // finished.
    const auto normalized = [animator] {
        if (!animator()) return 1.f;
        const auto info = animator()->GetCurrentAnimatorStateInfo(0);
        return info.name.empty() ? 1.f : info.normalizedTime;
    };
    if (animator()) animator()->Play("Bounce");
    // Gives the animator the rest of the frame to enter "Bounce" before its progress is read.
    co_await engine::WaitForEndOfFrame{};
    if (playing()) {
        co_await engine::WaitUntil([effect] { return !effect() || effect()->isStopped(); });
        // Lets the current bounce finish instead of cutting it off: if the particles stop at 2.3,
        // the target is 3.
        const float loop = std::floor(normalized()) + 1.f;
        co_await engine::WaitUntil([normalized, loop] { return normalized() >= loop; });
    } else {
        co_await engine::WaitUntil([normalized] { return normalized() >= 1.f; });
    }
    if (animator()) animator()->Play("Static");
    // The new amount appears only once the bounce is over; until then the label keeps the old one.
    if (m_moneyLabel) m_moneyLabel->text = engine::Format("{0}", amount);
    co_await engine::WaitForSeconds(0.2f);
    if (m_moneyCanvas) m_moneyCanvas->overrideSorting = false;
}
