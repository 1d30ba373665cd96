#pragma once
// The not-enough-currency popup. The least of it so far: the missing currency's type (0 diamonds,
// 1 energy, 2 shards), set before opening, and shown or hidden; its contents come with the shop.
#include "engine/core/Component.h"

class IAPPackPopup : public engine::Component {
public:
    static inline IAPPackPopup* instance = nullptr;
    static inline int notEnoughType = 0;
    bool isShown = false;

    void EnablePopup(bool stat, bool /*showUnlockChoiceTips*/) { isShown = stat; }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
