#pragma once
// "@headphonebox <character or Player> <words...>": the line heard through headphones, in the
// player's layout when the character word is exactly "Player", else in the other speaker's.
#include "engine/core/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "game/story/engine/dialogue/TextBoxHandlerBase.h"

namespace Tavrek::Story {

class HeadPhoneTextBoxHandler : public TextBoxHandlerBase {
public:
    engine::Ref<engine::GameObject> headphoneTextBox;
    engine::Ref<engine::GameObject> playerBox;
    engine::Ref<engine::Text> playerBoxContent;
    engine::Ref<engine::GameObject> npcBox;
    engine::Ref<engine::Text> npcBoxContent;

    void EnableHeadphoneTextBox(bool stat) { EnableBox(stat); }

protected:
    const char* Keyword() const override { return "@headphonebox"; }
    const char* ErrorMessage() const override { return "HeadPhoneTextBox error: Incorrect command format"; }
    void EnableBox(bool stat) override;
    void ShowText(const std::string& character, const std::string& text) override;
    engine::Task<> PutOnStage(std::string character, std::string expression) override;
};

}  // namespace Tavrek::Story
