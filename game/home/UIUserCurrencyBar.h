#pragma once
// The currency bar over the story. So far: the story-entry job it closes once it is ready.
#include "engine/core/Component.h"

class UIUserCurrencyBar : public engine::Component {
public:
    static UIUserCurrencyBar* instance;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
