#include "game/cards/SortAndFilter.h"

#include "game/cards/CardInventory.h"

void SortAndFilter::ApplyFiltersAndSort() {
    filteredCards.clear();
    auto* cards = CardInventory::Instance();
    if (!cards) return;
    for (const auto& card : cards->PlayerData)
        for (const auto& tile : cards->GetCard)
            if (tile && tile->name() == card.cardId) {
                tile->SetActive(true);
                filteredCards.push_back(tile);
                break;
            }
}
