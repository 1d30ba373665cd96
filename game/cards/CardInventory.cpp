// The owned list, card power and the battle team.
#include "game/cards/CardInventory.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/media/images/Sprite.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardDataManager.h"
#include "game/cards/CardParts.h"
#include "game/cards/SortAndFilter.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/CardItemCustomData.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/TutorialManager.h"

using engine::Debug;

namespace {

// The integer under a custom-data key; throws with the reason when it is missing or not an integer.
int ParseKey(const std::map<std::string, std::string>& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) throw std::runtime_error(std::string("The given key '") + key + "' was not present");
    int value = 0;
    if (!engine::TryParseInt(it->second, value))
        throw std::runtime_error("The input string '" + it->second + "' was not in a correct format");
    return value;
}

}  // namespace

void CardInventory::Awake() {
    // An object that loses the claim must not subscribe, or each fetch would be handled twice.
    if (!ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root)) return;
    if (auto* data = PlayFabUserDataManager::instance) {
        inventoryFetchedId_ = data->onInventoryFetched.Add([this] { UpdateInventoryFromPlayFab(); });
        coinsUpdatedId_ = data->onCoinsUpdated.Add([this](int amount, bool isFetch) { OnMoneyUpdate(amount, isFetch); });
        // The login's fetch may have come before the collection existed.
        UpdateInventoryFromPlayFab();
    }
    // The managers are looked up at the tap, so the button works with whichever exist then and
    // does nothing during a tutorial.
    cards::BindButton(m_moneyBtn, [] {
        auto* tutorials = TutorialManager::Instance();
        if (tutorials && tutorials->IsDuringAnyTutorial()) return;
        if (auto* home = cards::Home()) home->OnClick_ShowShopUI(0);
    });
}

void CardInventory::OnDestroy() {
    // An object that lost the claim in Awake never subscribed and has nothing to remove.
    if (instance != this) return;
    if (auto* data = PlayFabUserDataManager::instance) {
        // Both handlers capture this, so they have to go before the object does.
        data->onInventoryFetched.Remove(inventoryFetchedId_);
        data->onCoinsUpdated.Remove(coinsUpdatedId_);
    }
    ReleasePersistentInstance(instance, *this);
}

// The pointer leads into PlayerData and is invalid once the next inventory update rebuilds that
// list. Null means the card is not owned.
CardInventory::PlayercardData* CardInventory::GetCardById(const std::string& cardId) {
    for (auto& card : PlayerData)
        if (card.cardId == cardId) return &card;
    return nullptr;
}

// Null can mean no selection, which is logged, or a selected card that is no longer owned, which
// is not.
CardInventory::PlayercardData* CardInventory::GetSelectedCardData() {
    if (selectedCardId.empty()) {
        Debug::LogWarning("No card selected!");
        return nullptr;
    }
    return GetCardById(selectedCardId);
}

// A card that is unknown to the title data or not owned counts as 0, so callers can add or
// subtract the result without a check.
int CardInventory::CalculateCardPower(const std::string& cardId) {
    auto* titleData = PlayFabTitleDataManager::instance;
    if (!titleData || !titleData->ReadCardData(cardId)) return 0;
    const auto* card = GetCardById(cardId);
    return card ? titleData->CalculateCardPower(cardId, card->Card_Level, card->Card_Rank) : 0;
}

void CardInventory::UpdateInventoryFromPlayFab() {
    // Gives items an empty list to refer to when there is no user data manager; the collection is
    // then emptied.
    static const std::vector<PlayFabUserDataManager::ItemInstance> kNone;
    auto* data = PlayFabUserDataManager::instance;
    const auto& items = data ? data->ReadCardList() : kNone;
    Debug::Log(engine::Format("UpdateInventoryFromPlayFab called with {0} items", static_cast<int>(items.size())));
    // The list is rebuilt from nothing, so cards that have left the inventory disappear and
    // pointers from GetCardById stop being valid.
    PlayerData.clear();
    for (const auto& item : items) {
        // Parsed whole before anything is kept, so a bad item changes no record.
        PlayercardData parsed{.cardId = item.ItemId};
        try {
            parsed.Card_Number = ParseKey(item.CustomData, CardItemCustomData::kCardNumber);
            parsed.Card_Level = ParseKey(item.CustomData, CardItemCustomData::kCardLevel);
            parsed.Card_Exp = ParseKey(item.CustomData, CardItemCustomData::kCardExp);
            parsed.Card_Rank = ParseKey(item.CustomData, CardItemCustomData::kCardRank);
        } catch (const std::exception& e) {
            Debug::LogError("Error parsing card data for " + item.ItemId + ": " + e.what());
            // Only this item is left out; the rest of the inventory still loads.
            continue;
        }
        if (auto* existing = GetCardById(item.ItemId))
            *existing = parsed;  // two items of one id: the later wins
        else
            PlayerData.push_back(parsed);
    }
    RefreshGrids();
    Debug::Log(engine::Format("Updated inventory with {0} cards", static_cast<int>(PlayerData.size())));
    // Comes after the rebuild because the slots' levels and powers are read from PlayerData.
    LoadTeamData();
}

std::shared_ptr<engine::Sprite> CardInventory::GetRaritySprite(int rarity) const {
    // Rarity 5 takes picture 0, 4 takes 1, and 3 and 2 share picture 2. Other rarities, or a list
    // too short for the index, get the default frame.
    const int index = rarity == 5 ? 0 : rarity == 4 ? 1 : (rarity == 2 || rarity == 3) ? 2 : -1;
    if (index >= 0 && index < static_cast<int>(RaityOutsideImage.size())) return RaityOutsideImage[index];
    return defultOutsideRaity;
}

std::shared_ptr<engine::Sprite> CardInventory::GetElementTypeSprite(CardType::ElementType element) const {
    // Element values count from 1 and the list from 0, so value 1 takes the first picture. Values
    // outside 1 to 5 give null.
    const int index = static_cast<int>(element) - 1;
    if (index < 0 || index >= 5 || index >= static_cast<int>(ElementType.size())) return nullptr;
    return ElementType[index];
}

std::shared_ptr<engine::Sprite> CardInventory::GetCharacterClassSprite(CardType::CharacterClass characterClass) const {
    const int index = static_cast<int>(characterClass) - 1;
    // A class outside 1 to 5 is logged; a valid class whose picture is missing from the list gives
    // null without a message.
    if (index < 0 || index >= 5) {
        Debug::LogWarning(engine::Format("Unknown CharacterClass: {0}", static_cast<int>(characterClass)));
        return nullptr;
    }
    return index < static_cast<int>(CharacterClass.size()) ? CharacterClass[index] : nullptr;
}

// ---- battle team --------------------------------------------------------------------------------

void CardInventory::LoadTeamData() {
    // Each filled slot adds its card's power below, so without this reset every inventory update
    // would add the team again: cards of 100 and 250 would show 350, then 700.
    totalTeamPower = 0;
    for (int s = 0; s < TeamSlotPrefs::kSlotCount; ++s) UpdateTeamSlot(s, TeamSlotPrefs::Read(s), true);
    // Needed for an empty team, since UpdateTeamSlot returns for an empty slot before it shows the
    // total.
    ShowTeamPower();
}

// With loading set, the id comes from the preferences: its power is added and nothing is written.
// Otherwise the slot is saved and the total is left to the caller.
void CardInventory::UpdateTeamSlot(int slot, const std::string& cardId, bool loading) {
    if (slot < 0 || slot >= TeamSlotPrefs::kSlotCount) {
        Debug::LogWarning("Invalid slot index!");
        return;
    }
    // Null when the screen has no object for this slot; the saving and the power still take place.
    engine::GameObject* slotObject = slot < static_cast<int>(Ateam.size()) ? Ateam[slot].get() : nullptr;
    auto* slotImage = slotObject ? slotObject->GetComponent<engine::Image>() : nullptr;
    // An empty id only repaints the slot. Deleting the saved key, the in-team mark and the power
    // is done by RemoveCardFromTeam.
    if (cardId.empty()) {
        if (slotImage) slotImage->sprite = Defultimage;
        cards::SetText(slotObject, "Name", cards::Translate("CardInventory_EmptySlot"));
        return;
    }
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* card = titleData ? titleData->ReadCardData(cardId) : nullptr;
    if (card && slot < static_cast<int>(AteamOutsideRaity.size()) && AteamOutsideRaity[slot])
        AteamOutsideRaity[slot]->sprite = GetRaritySprite(card->rarity);
    if (auto* sprites = CardDataManager::Instance()) {
        engine::Ref<engine::Image> target = slotImage;
        // The callback may run long after this call, so it captures a ref to the image and tests
        // it before painting, and does not touch the inventory.
        sprites->LoadSprite(cardId + "_480x920", [target, cardId](std::shared_ptr<engine::Sprite> sprite) {
            if (!sprite) {
                Debug::LogWarning("Failed to load sprite for card " + cardId);
                return;
            }
            if (target) target->sprite = sprite;
        });
    }
    if (card && slotObject) {
        const auto* owned = GetCardById(cardId);
        cards::SetText(slotObject, "Name", card->cardName);
        // A card that is not in the owned list is shown at level 1.
        cards::SetText(slotObject, "LvText", engine::Format("Lv.{0}", owned ? owned->Card_Level : 1));
        cards::SetIcon(slotObject, "ElementType", GetElementTypeSprite(card->elementType), cards::ElementName(card->elementType));
        cards::SetIcon(slotObject, "CharacterClass", GetCharacterClassSprite(card->characterClass),
                       cards::ClassName(card->characterClass));
        cards::ShowStars(slotObject->Find("CardRank"), card->rarity, true);
    }
    if (card) SetInTeamMark(cardId, true);
    if (loading) {
        totalTeamPower += CalculateCardPower(cardId);
        ShowTeamPower();
    } else {
        engine::Prefs::SetString(TeamSlotPrefs::Key(slot), cardId);
        engine::Prefs::Save();
    }
    if (auto* sorter = SortAndFilter::Instance()) sorter->ApplyFiltersAndSort();
    Debug::Log(engine::Format("Added card {0} to team slot {1}", cardId, slot));
}

void CardInventory::AddCardToTeam() {
    AudioCard();
    // Reported before the checks, so the tutorial moves on even when no card is added.
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("EnterBattle", 9);
    if (selectedCardId.empty()) {
        Debug::LogWarning("No card selected!");
        return;
    }
    // The saved slots, not the tiles on screen, decide who is in the team.
    const auto team = TeamSlotPrefs::ReadAll();
    if (std::find(team.begin(), team.end(), selectedCardId) != team.end()) {
        Debug::LogWarning("Card is already in the team!");
        return;
    }
    // An empty id marks a free slot and the first one is taken: with slots 0 and 2 filled, the
    // card goes to slot 1.
    const auto free = std::find(team.begin(), team.end(), std::string());
    if (free == team.end()) {
        Debug::LogWarning("Team is full!");
        // The popup closes for a full team as it does after success; with no selection or a card
        // already in the team it stays open.
        cards::SetActive(CardDataPopup.get(), false);
        return;
    }
    const int slot = static_cast<int>(free - team.begin());
    UpdateTeamSlot(slot, selectedCardId, false);
    // Counted after UpdateTeamSlot has saved the slot, otherwise the new card would be missing
    // from the count.
    engine::Prefs::SetInt(TeamSlotPrefs::kFilledTeamSlots, TeamSlotPrefs::CountFilled());
    engine::Prefs::Save();
    // UpdateTeamSlot sets the mark only for a card with a title data record; this covers the
    // others.
    SetInTeamMark(selectedCardId, true);
    // Added here because UpdateTeamSlot leaves the total alone when it is not loading.
    totalTeamPower += CalculateCardPower(selectedCardId);
    ShowTeamPower();
    Debug::Log(engine::Format("Added card {0} to team slot {1}", selectedCardId, slot));
    cards::SetActive(CardDataPopup.get(), false);
}

// The sound is played here and not in RemoveCardFromTeam, so ClearTeam stays silent.
void CardInventory::OnTeamSlotClicked(int slot) {
    AudioCard();
    RemoveCardFromTeam(slot);
}

void CardInventory::RemoveCardFromTeam(int slot) {
    if (slot < 0 || slot >= TeamSlotPrefs::kSlotCount) {
        Debug::LogWarning("Invalid slot index!");
        return;
    }
    engine::GameObject* slotObject = slot < static_cast<int>(Ateam.size()) ? Ateam[slot].get() : nullptr;
    if (auto* image = slotObject ? slotObject->GetComponent<engine::Image>() : nullptr) image->sprite = Defultimage;
    // Read before the key is deleted, because the power, the mark and the selection below all
    // depend on the id.
    const std::string cardId = TeamSlotPrefs::Read(slot);
    engine::Prefs::DeleteKey(TeamSlotPrefs::Key(slot));
    if (!cardId.empty()) {
        // Uses the card's present level and rank, so the subtraction matches what was added only
        // if neither has changed since.
        totalTeamPower -= CalculateCardPower(cardId);
        ShowTeamPower();
    }
    if (slotObject) {
        cards::SetText(slotObject, "LvText", "");
        for (const char* child : {"ElementType", "CharacterClass", "CardRank"}) cards::SetActive(slotObject->Find(child), false);
    }
    if (!cardId.empty()) SetInTeamMark(cardId, false);
    // Counted from the slots, so an empty slot tapped leaves the count as it is.
    engine::Prefs::SetInt(TeamSlotPrefs::kFilledTeamSlots, TeamSlotPrefs::CountFilled());
    engine::Prefs::Save();
    // A removed card does not stay selected, so AddCardToTeam needs a new choice first.
    if (!cardId.empty() && cardId == selectedCardId) selectedCardId.clear();
    // Paints the placeholder name and picture; nothing is saved, as the empty id returns early.
    UpdateTeamSlot(slot, "", false);
    if (slot < static_cast<int>(AteamOutsideRaity.size()) && AteamOutsideRaity[slot])
        AteamOutsideRaity[slot]->sprite = defultOutsideRaity;
    // Needed here because UpdateTeamSlot returns for an empty id before it reaches its own
    // refresh.
    if (auto* sorter = SortAndFilter::Instance()) sorter->ApplyFiltersAndSort();
    ShowTeamPower();
}

void CardInventory::ClearTeam() {
    // Goes through the full removal for every slot, so marks, saved keys, count and total are all
    // brought up to date.
    for (int s = 0; s < TeamSlotPrefs::kSlotCount; ++s) RemoveCardFromTeam(s);
}

void CardInventory::AutoTeam() {
    AudioCard();
    auto* sorter = SortAndFilter::Instance();
    // Stops before ClearTeam, so the present team is kept when there is no list to choose from.
    if (!sorter) {
        Debug::LogError("SortAndFilter instance not found! 🚫");
        return;
    }
    std::vector<std::pair<std::string, int>> ranked;
    // Candidates are the cards the present filter shows, so a filter also limits the team. A
    // tile's name is its card id.
    for (const auto& tile : sorter->GetCurrentFilteredAndSortedCards())
        if (tile) ranked.emplace_back(tile->name(), CalculateCardPower(tile->name()));
    // Strongest first; the stable sort keeps cards of equal power in their order on screen.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (ranked.size() > TeamSlotPrefs::kSlotCount) ranked.resize(TeamSlotPrefs::kSlotCount);
    // Only after the ranking is complete, because each removal applies the filters and the sort
    // again and may change the list of tiles.
    ClearTeam();
    // Fills from slot 0 without gaps; fewer candidates than slots leave the last ones empty.
    for (size_t i = 0; i < ranked.size(); ++i) UpdateTeamSlot(static_cast<int>(i), ranked[i].first, false);
    engine::Prefs::SetInt(TeamSlotPrefs::kFilledTeamSlots, static_cast<int>(ranked.size()));
    engine::Prefs::Save();
    // The calls above saved the slots without adding power, so the total is counted afresh from
    // what was saved.
    totalTeamPower = 0;
    for (int s = 0; s < TeamSlotPrefs::kSlotCount; ++s) {
        const std::string cardId = TeamSlotPrefs::Read(s);
        if (cardId.empty()) continue;
        Debug::Log(TeamSlotPrefs::Key(s));
        totalTeamPower += CalculateCardPower(cardId);
    }
    ShowTeamPower();
}

void CardInventory::ShowTeamPower() {
    if (PowerBattleTeam) PowerBattleTeam->text = engine::Format("{0}", totalTeamPower);
    // The count comes from the saved slots, so a caller has to write or delete its key before
    // calling this.
    if (teamCountText)
        teamCountText->text =
            engine::Format(cards::Translate("CardInventory_TeamCount"), TeamSlotPrefs::CountFilled(), TeamSlotPrefs::kSlotCount);
}

// Tiles carry the card id as their name; null entries are skipped, and null is returned when no
// tile matches.
engine::GameObject* CardInventory::OwnedTile(const std::string& cardId) const {
    for (const auto& tile : GetCard)
        if (tile && tile->name() == cardId) return tile.get();
    return nullptr;
}

void CardInventory::SetInTeamMark(const std::string& cardId, bool shown) {
    // With no tiles at all the mark is skipped silently; a card missing from a filled list is
    // logged.
    if (GetCard.empty()) return;  // no screen
    auto* tile = OwnedTile(cardId);
    if (!tile) {
        Debug::LogWarning("Card " + cardId + " not found in GetCard list");
        return;
    }
    auto* choice = tile->Find("Choice");
    if (!choice) {
        Debug::LogWarning("Choice child not found for card " + cardId);
        return;
    }
    choice->SetActive(shown);
}

void CardInventory::AudioCard() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
}
