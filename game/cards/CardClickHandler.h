#pragma once
// On every collection tile, bound to the tile's button: a tap opens the detail popup of the
// tile's card (the tile's name).
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "game/cards/CardInventory.h"

class CardClickHandler : public engine::Component {
public:
    // True on owned-grid tiles.
    bool isObtainedCard = false;

    void OnClick() {
        if (auto* cards = CardInventory::Instance()) cards->ShowCardDataPopup(gameObject().name(), isObtainedCard);
    }
};
