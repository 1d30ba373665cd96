#pragma once
// Base of the story's special text boxes (comic and headphone): a row of the box's keyword names
// a character and a line, the box shows the line, the character is put on stage, and 500 ms
// later the box's button lets the reader tap on. The tap hides the box and steps the story.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

class TextBoxHandlerBase : public engine::Component {
public:
    static constexpr double kButtonDelayMs = 500;

    engine::Ref<engine::Button> nextPlotButton;

    engine::Task<> OnPlotExecute(Plot& plot);
    void ButtonNextPlot();

    // The text of a row's words after the character word, each followed by one blank; "@Player"
    // becomes the stored player name.
    static std::string BoxText(const std::vector<std::string>& words);

protected:
    void Awake() override;
    void Start() override;

    virtual const char* Keyword() const = 0;
    virtual const char* ErrorMessage() const = 0;
    virtual void EnableBox(bool stat) = 0;
    virtual void ShowText(const std::string& character, const std::string& text) = 0;
    virtual engine::Task<> PutOnStage(std::string character, std::string expression) = 0;
};

}  // namespace Tavrek::Story
