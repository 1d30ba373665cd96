/*
 * Filters and orders the card tiles of the collection grid. The panel's buttons only change the
 * criterion and the filter flags; ApplyFiltersAndSort turns them into a result. It shows the owned
 * tiles again, collects those that pass into filteredCards, lets SortCards reorder that list, and
 * has UpdateCardVisibility write it back as sibling order and active state. Tiles and cards are
 * matched by object name, so a tile must be named exactly by its card id. The first run waits
 * until the inventory holds cards.
 */
#include "game/cards/SortAndFilter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardInventory.h"
#include "game/cards/CardParts.h"
#include "game/cards/TeamSlotPrefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

using engine::Debug;

namespace {

// Follows the order of SortCriteria without None, so a criterion's caption sits at its value minus
// one: Rarity is 2 and uses entry 1. A new criterion needs its entry at the matching place.
const char* const kCaptionKeys[] = {"CardInventory_SortFilter_Level", "CardInventory_SortFilter_Rarity",
                                    "CardInventory_SortFilter_Stars", "CardInventory_HP", "CardInventory_ATK",
                                    "CardInventory_BattlePower"};

const char* CriteriaName(SortAndFilter::SortCriteria criteria) {
    // Indexed by the enum value itself, with None at 0, unlike the caption keys above.
    static const char* const names[] = {"None", "Level", "Rarity", "Stars", "HP", "ATK", "BattlePower"};
    const int index = static_cast<int>(criteria);
    return index >= 0 && index <= 6 ? names[index] : "Unknown";
}

// What a card is sorted on; a card without its owned or title-data record counts as 0.
struct SortKeys {
    int level = 0, rarity = 0, hp = 0, atk = 0, power = 0;
};

// Gathers every key at once, whatever the criterion, so that sorting needs no further lookups.
// Level needs only the owned record and rarity only the title data; the other three need both.
SortKeys KeysOf(const std::string& cardId) {
    SortKeys keys;
    auto* inventory = CardInventory::Instance();
    auto* owned = inventory ? inventory->GetCardById(cardId) : nullptr;
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
    if (owned) keys.level = owned->Card_Level;
    if (info) keys.rarity = info->rarity;
    if (owned && info) {
        // The flag is true when the rank equals the level divided by ten, rounded down: level 25
        // with rank 2 passes true, with rank 1 false. The result is a share added to the base
        // value, so 0.5 turns 100 HP into 150.
        const float factor = 1.0f + titleData->CalculateStrengthen(owned->Card_Level,
                                                                   owned->Card_Rank == owned->Card_Level / 10);
        keys.hp = engine::FloatToInt(factor * static_cast<float>(info->hp));
        keys.atk = engine::FloatToInt(factor * static_cast<float>(info->atk));
        keys.power = titleData->CalculateCardPower(cardId, owned->Card_Level, owned->Card_Rank);
    }
    return keys;
}

// Compares instead of subtracting, since the difference of two large ints of opposite sign could
// overflow.
int Compare(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// The key comparison of the criterion, first argument against second.
int CompareKeys(const SortKeys& a, const SortKeys& b, SortAndFilter::SortCriteria criteria) {
    using C = SortAndFilter::SortCriteria;
    switch (criteria) {
        // Level and Stars break ties on each other's key: at equal level 30, rarity 4 ranks above
        // rarity 3. The remaining criteria leave a tie to the caller.
        case C::Level: return a.level != b.level ? Compare(a.level, b.level) : Compare(a.rarity, b.rarity);
        case C::Rarity: return Compare(a.rarity, b.rarity);
        case C::Stars: return a.rarity != b.rarity ? Compare(a.rarity, b.rarity) : Compare(a.level, b.level);
        case C::HP: return Compare(a.hp, b.hp);
        case C::ATK: return Compare(a.atk, b.atk);
        case C::BattlePower: return Compare(a.power, b.power);
        case C::None: break;
    }
    return 0;
}

}  // namespace

bool SortAndFilter::FilterGroup::Any() const { return std::find(on.begin(), on.end(), true) != on.end(); }

void SortAndFilter::Awake() {
    // A second copy destroys its whole game object, not just this component, and leaves the first
    // one as the instance.
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void SortAndFilter::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the pointer to the live instance.
    if (instance == this) instance = nullptr;
}

void SortAndFilter::Start() {
    if (!GectCardObject) GectCardObject = &gameObject();
    for (int i = 0; i < 6; ++i) {
        // The index is captured by value, so each button keeps its own. Adding 1 skips None:
        // button 0 sets Level and button 5 sets BattlePower.
        cards::BindButton(sortButtons[i], [this, i] {
            SetSortCriteria(static_cast<SortCriteria>(i + 1), sortButtons[i].get());
        });
    }
    for (int i = 0; i < 5; ++i) {
        cards::BindButton(elementFilters.buttons[i], [this, i] { ToggleFilter(elementFilters, i); });
        cards::BindButton(classFilters.buttons[i], [this, i] { ToggleFilter(classFilters, i); });
    }
    cards::BindButton(ResetButton, [this] { ResetFilters(); });
    cards::BindButton(ConfirmButton, [this] { ApplyFiltersAndSort(); });
    // Done before the wait below, so the criterion, caption and highlighted button are in place
    // when the first sort runs.
    SetSortCriteria(SortCriteria::Level, sortButtons[0].get());
    WaitForInitializationAndSort();
}

// Gives way repeatedly until the inventory exists and holds at least one card, as sorting earlier
// would find no owned tiles. While the collection is empty it keeps waiting.
engine::Task<> SortAndFilter::WaitForInitializationAndSort() {
    while (!CardInventory::Instance() || CardInventory::Instance()->PlayerData.empty()) co_await engine::Yield();
    ApplyFiltersAndSort();
}

void SortAndFilter::AudioSoundSortAndFilter() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
}

void SortAndFilter::SetSortCriteria(SortCriteria criteria, engine::Button* clickedButton) {
    // The old button is reset before the new one is marked. When the same button is chosen twice
    // it gets choiceImage and then DefultImage, so it still ends up marked.
    if (currentActiveSortButton) {
        if (auto* image = currentActiveSortButton->gameObject().GetComponent<engine::Image>())
            image->sprite = choiceImage;
    }
    currentSortCriteria = criteria;
    currentActiveSortButton = clickedButton;
    if (clickedButton) {
        if (auto* image = clickedButton->gameObject().GetComponent<engine::Image>()) image->sprite = DefultImage;
    }
    const int index = static_cast<int>(criteria);
    // For None or a value out of range the caption keeps its previous text.
    if (ChoiceButton && index >= 1 && index <= 6) ChoiceButton->text = cards::Translate(kCaptionKeys[index - 1]);
    Debug::Log(engine::Format("Sort criteria set to: {0}. ChoiceButton updated to: {1}", CriteriaName(criteria),
                              ChoiceButton ? ChoiceButton->text.get() : std::string()));
}

// Flips one flag and its button's look but leaves the grid alone until ApplyFiltersAndSort runs.
// An index outside 0 to 4 is ignored, which protects the fixed arrays.
void SortAndFilter::ToggleFilter(FilterGroup& group, int index) {
    if (index < 0 || index >= 5) return;
    group.on[index] = !group.on[index];
    auto* button = group.buttons[index].get();
    Debug::Log(engine::Format("Toggling filter for {0}. New state: {1}", button ? button->gameObject().name() : "",
                              group.on[index] ? "True" : "False"));
    UpdateButtonVisual(button, group.on[index]);
}

// An "on" filter means its cards are hidden, so the button is greyed and crossed out. All four
// colour states get the same value, so hovering or pressing does not hide which state the filter
// is in.
void SortAndFilter::UpdateButtonVisual(engine::Button* button, bool on) {
    if (!button) return;
    const engine::Color color = on ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
    button->colors.normalColor = button->colors.highlightedColor = color;
    button->colors.pressedColor = button->colors.selectedColor = color;
    if (auto* cross = button->gameObject().Find("CrossIcon")) cross->SetActive(on);
    engine::Canvas::ForceUpdateCanvases();
}

void SortAndFilter::ResetFilters() {
    SetSortCriteria(SortCriteria::Level, sortButtons[0].get());
    for (auto* group : {&elementFilters, &classFilters}) {
        for (int i = 0; i < 5; ++i) {
            group->on[i] = false;
            UpdateButtonVisual(group->buttons[i].get(), false);
        }
    }
    // Unlike the single toggles, a reset takes effect at once, and through this call it also
    // closes the panel.
    ApplyFiltersAndSort();
}

bool SortAndFilter::IsCardInTeam(const std::string& cardId) {
    for (const auto& id : TeamSlotPrefs::ReadAll())
        if (id == cardId) return true;
    return false;
}

bool SortAndFilter::PassesFilters(const std::string& cardId) const {
    // Tested before anything else, so a team card passes whatever the filters say, even without
    // title data. Any other card without title data is rejected while a filter is on.
    if (IsCardInTeam(cardId)) return true;
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
    if (!info) return false;
    // Enum values start one above the button index: value 3 is governed by button 2. A value that
    // maps outside 0 to 4 has no button and is not filtered out.
    const int element = static_cast<int>(info->elementType) - 1;
    if (elementFilters.Any() && element >= 0 && element < 5 && elementFilters.on[element]) return false;
    const int characterClass = static_cast<int>(info->characterClass) - 1;
    if (classFilters.Any() && characterClass >= 0 && characterClass < 5 && classFilters.on[characterClass])
        return false;
    return true;
}

void SortAndFilter::ApplyFiltersAndSort() {
    // Repeated from Start because this method is public and may be called before Start has run.
    if (!GectCardObject) GectCardObject = &gameObject();
    auto* inventory = CardInventory::Instance();
    auto& grid = GectCardObject->transform();
    auto childNamed = [&](const std::string& name) -> engine::GameObject* {
        for (int i = 0; i < grid.childCount(); ++i)
            if (grid.GetChild(i)->gameObject().name() == name) return &grid.GetChild(i)->gameObject();
        return nullptr;
    };
    std::vector<engine::Ref<engine::GameObject>> shown;
    if (inventory) {
        for (const auto& card : inventory->PlayerData) {
            if (auto* tile = childNamed(card.cardId)) {
                // The previous run switched off the tiles it left out. They must be active again
                // before filtering, which only considers children whose own active flag is set.
                tile->SetActive(true);
                shown.emplace_back(tile);
            }
        }
    }
    filteredCards.clear();
    Debug::Log(engine::Format("Applying filters. Total cards: {0}", grid.childCount()));
    // With no filter on, the owned tiles are taken as they are and PassesFilters is not asked, so
    // cards without title data stay visible here.
    if (!elementFilters.Any() && !classFilters.Any()) {
        filteredCards = shown;
    } else {
        for (int i = 0; i < grid.childCount(); ++i) {
            auto& child = grid.GetChild(i)->gameObject();
            if (child.activeSelf() && PassesFilters(child.name())) filteredCards.emplace_back(&child);
        }
    }
    Debug::Log(engine::Format("Filtered active cards: {0}", filteredCards.size()));
    // Sorting has to come first, because the visibility step uses each tile's position in the list
    // as its place in the grid.
    SortCards();
    UpdateCardVisibility();
    cards::SetActive(SortFilter.get(), false);
}

void SortAndFilter::SortCards() {
    // For None or an unknown value the list keeps the order in which it was collected.
    const bool sorted = currentSortCriteria >= SortCriteria::Level && currentSortCriteria <= SortCriteria::BattlePower;
    engine::Ref<engine::GameObject> first;
    auto* inventory = CardInventory::Instance();
    // During the tutorial this card is taken out before sorting and put back at the front
    // afterwards, ahead of even the team cards. If it did not pass the filters, nothing is moved.
    if (inventory && inventory->Tutorial) {
        auto it = std::find_if(filteredCards.begin(), filteredCards.end(),
                               [](const auto& tile) { return tile && tile->name() == "card_001"; });
        if (it != filteredCards.end()) {
            first = *it;
            filteredCards.erase(it);
        }
    }
    if (sorted) {
        struct Entry {
            engine::Ref<engine::GameObject> tile;
            std::string id;
            bool inTeam;
            SortKeys keys;
        };
        std::vector<Entry> entries;
        for (const auto& tile : filteredCards) {
            std::string id = tile ? tile->name() : std::string();
            // Team membership and keys are worked out once per tile here, since the comparison
            // runs many times and each lookup reads the saved team or the card data.
            entries.push_back({tile, id, IsCardInTeam(id), KeysOf(id)});
        }
        // Team cards first, then the key highest first, then the card id.
        std::stable_sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
            if (a.inTeam != b.inTeam) return a.inTeam;
            // A positive result means a has the larger key and goes first: level 12 against 9
            // gives 1. Equal entries must yield false in both directions, which the strict id
            // comparison below ensures.
            if (int c = CompareKeys(a.keys, b.keys, currentSortCriteria); c != 0) return c > 0;
            return a.id < b.id;
        });
        filteredCards.clear();
        for (auto& entry : entries) filteredCards.push_back(entry.tile);
    }
    if (first) filteredCards.insert(filteredCards.begin(), first);
}

void SortAndFilter::UpdateCardVisibility() {
    Debug::Log("Updating card visibility...");
    // Places are given from the front, so setting a later tile does not disturb those already
    // placed. With A, B, C in the grid and B, A listed, B moves to 0 and A is then at 1, leaving C
    // behind them.
    for (size_t i = 0; i < filteredCards.size(); ++i) {
        if (!filteredCards[i]) continue;
        filteredCards[i]->transform().SetSiblingIndex(static_cast<int>(i));
        filteredCards[i]->SetActive(true);
    }
    auto& grid = GectCardObject->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
        auto& child = grid.GetChild(i)->gameObject();
        bool listed = std::any_of(filteredCards.begin(), filteredCards.end(),
                                  [&](const auto& tile) { return tile.get() == &child; });
        // Hides every child that is not in the list, both filtered cards and tiles of cards the
        // player does not own.
        if (!listed) child.SetActive(false);
    }
}
