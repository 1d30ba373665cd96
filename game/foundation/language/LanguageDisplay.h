#pragma once
// Puts the translation of one key into the text elements of its object and keeps them current
// while enabled.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/ui/text/Text.h"

class LanguageDisplay : public engine::Component {
public:
    std::string queryKey;
    // The plain, rich and right-to-left texts to fill; an unset one is looked up on the same
    // object at the first refresh and remembered.
    engine::Ref<engine::Text> displayText;
    engine::Ref<engine::Text> displayTMPText;
    engine::Ref<engine::Text> displayRTLTMPText;
    engine::Event<> onRefreshedText;

    void RefreshText();
    void ForceUpdateDisplay() { RefreshText(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool lookedUp_ = false;
};
