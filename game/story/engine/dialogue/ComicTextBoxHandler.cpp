/*
 * Supplies the comic box's own steps to TextBoxHandlerBase, which reads the row, calls ShowText
 * and then PutOnStage, and handles the tap.
 */
#include "game/story/engine/dialogue/ComicTextBoxHandler.h"

#include "engine/text/Strings.h"
#include "game/story/characters/CharactersHandler.h"

namespace Tavrek::Story {

void ComicTextBoxHandler::EnableBox(bool stat) {
    if (comicTextBox) comicTextBox->SetActive(stat);
}

void ComicTextBoxHandler::ShowText(const std::string&, const std::string& text) {
    EnableBox(true);
    if (content) content->text = text;
}

engine::Task<> ComicTextBoxHandler::PutOnStage(std::string character, std::string expression) {
    // The word matches in any letter case, and the expression is then ignored. The base waits for
    // this task before its button delay starts.
    if (engine::ToLowerInvariant(character) == "none") co_await CharactersHandler::Instance()->HideCharacter();
    else co_await CharactersHandler::Instance()->ShowCharacter(character, expression, "enters");
}

}  // namespace Tavrek::Story
