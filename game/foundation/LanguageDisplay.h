#pragma once
// Puts the translation of one key into the text element of its object and keeps it current
// while enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LanguageDisplay : public engine::Component {
public:
    std::string queryKey;
    engine::Event<> onRefreshedText;

    void RefreshText();
    void ForceUpdateDisplay() { RefreshText(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
