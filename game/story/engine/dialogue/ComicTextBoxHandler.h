#pragma once
// "@comicbox <character or none> <words...>": the line in the comic box, the character entering
// (or, for none, the character on stage leaving).
#include "engine/core/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "game/story/engine/dialogue/TextBoxHandlerBase.h"

namespace Tavrek::Story {

class ComicTextBoxHandler : public TextBoxHandlerBase {
public:
    engine::Ref<engine::GameObject> comicTextBox;
    engine::Ref<engine::Text> content;

    void EnableComicTextBox(bool stat) { EnableBox(stat); }

protected:
    const char* Keyword() const override { return "@comicbox"; }
    const char* ErrorMessage() const override { return "ComicTextBox error: Incorrect command format"; }
    void EnableBox(bool stat) override;
    void ShowText(const std::string& character, const std::string& text) override;
    engine::Task<> PutOnStage(std::string character, std::string expression) override;
};

}  // namespace Tavrek::Story
