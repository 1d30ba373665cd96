#pragma once
// The prologue panel: "@prologue <text>" shows the main text (fading the panel in unless it is
// already fully shown) and waits for nextPlotBtn; "@prologuechoice <text>" fades the answer box in
// from nothing and waits for a tap on it; "@prologueclose" fades everything out over 0.5 s, resets
// the panel and steps on; "@prologuebasestyle n" and "@prologuechoicestyle n" pick a box
// background and step on. Fades are 0.5 s, one step per frame; a new fade never stops a running one.
#include <memory>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "game/story/engine/dispatch/Plot.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Tavrek::Story {

class PrologueHandler : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> prologueBaseStyleRef;
    engine::Ref<engine::Image> prologueBaseBG;
    std::vector<std::shared_ptr<engine::Sprite>> prologueChoiceStyleRef;
    engine::Ref<engine::Image> prologueChoiceBG;
    engine::Ref<engine::GameObject> prologueBox;
    engine::Ref<engine::GameObject> prologueChoiceBox;
    engine::Ref<engine::Text> prologueBoxText;
    engine::Ref<engine::Text> prologueChoiceBoxText;
    engine::Ref<engine::CanvasGroup> prologueAllGroup;
    engine::Ref<engine::CanvasGroup> prologueChoiceBoxGroup;
    engine::Ref<engine::Button> nextPlotBtn;
    engine::Ref<engine::Button> choiceBtn;

    // What a fade does when it ends.
    enum Command { kShowContinue = 0, kEnableAnswer = 1, kClose = 2 };

    void OnPlotExecute(Plot& plot);
    void ResetComponent();
    engine::Routine IEFading(bool isFadeIn, bool isMainGroup, int commandType);
    void ChangeCanvasGroupAlpha(bool isMainGroup, float alpha);
    void CompleteFading(int commandType);
    void NextPlotBtn();
    void PlaySoundEffect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Sets a box background from its style list; false when the Line names no style.
    bool SetStyle(const std::string& line, const std::vector<std::shared_ptr<engine::Sprite>>& styles, engine::Image* bg);
    engine::CanvasGroup* Group(bool isMainGroup) const;
};

}  // namespace Tavrek::Story
