/*
 * Supplies the headphone box's own steps to TextBoxHandlerBase, which calls ShowText and then
 * PutOnStage for each matching row.
 */
#include "game/story/engine/dialogue/HeadPhoneTextBoxHandler.h"

#include "game/story/characters/CharactersHandler.h"

namespace Tavrek::Story {

void HeadPhoneTextBoxHandler::EnableBox(bool stat) {
    if (headphoneTextBox) headphoneTextBox->SetActive(stat);
}

void HeadPhoneTextBoxHandler::ShowText(const std::string& character, const std::string& text) {
    const bool player = character == "Player";
    EnableBox(true);
    // Both layouts are set each time, so the one left from the previous line is switched off when
    // the speaker changes.
    if (playerBox) playerBox->SetActive(player);
    if (npcBox) npcBox->SetActive(!player);
    if (auto* label = player ? playerBoxContent.get() : npcBoxContent.get()) label->text = text;
}

engine::Task<> HeadPhoneTextBoxHandler::PutOnStage(std::string character, std::string expression) {
    // "Player" gets no special case here: it is passed on as a character name like the others.
    co_await CharactersHandler::Instance()->ShowCharacter(character, expression, "enters");
}

}  // namespace Tavrek::Story
