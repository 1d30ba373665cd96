/*
 * Runs the prologue panel from script rows. Style rows change a background and step at once; text
 * rows fill a box and start a fade, whose command then shows or enables the control that lets the
 * reader go on. A tap switches the controls off and steps the story. The closing row fades the
 * main group out, and the step follows the reset.
 */
#include "game/story/engine/dialogue/PrologueHandler.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/text/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/StoryUi.h"

namespace Tavrek::Story {

void PrologueHandler::Awake() {
    // Puts the boxes, alphas and controls in their hidden state before the first row can arrive.
    ResetComponent();
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
    if (nextPlotBtn) nextPlotBtn->onClick.Add([this] { NextPlotBtn(); }, this);
    if (choiceBtn)
        choiceBtn->onClick.Add([this] {
            NextPlotBtn();
            PlaySoundEffect();
        }, this);
}

void PrologueHandler::OnDestroy() {
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.RemoveOwner(this);
}

void PrologueHandler::ResetComponent() {
    StoryUi::Show(prologueBox, false);
    StoryUi::Show(prologueChoiceBox, false);
    // With the main alpha back at 0, the next "@prologue" fades in again instead of taking the
    // shortcut in IEFading.
    ChangeCanvasGroupAlpha(true, 0.f);
    ChangeCanvasGroupAlpha(false, 0.f);
    if (nextPlotBtn) StoryUi::Show(&nextPlotBtn->gameObject(), false);
    StoryUi::SetInteractable(choiceBtn, false);
}

void PrologueHandler::OnPlotExecute(Plot& plot) {
    auto* story = StoryHandler::Instance();
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, story->bookId());
    if (!plot.IsCommand()) return;
    const std::string actor = plot.Keyword();
    // Drops unrelated commands, so the final else sees just keywords that contain "prologue". It
    // logs those and steps, which keeps a mistyped row from halting the story.
    if (!engine::Contains(actor, "prologue")) return;
    if (actor == "@prologuebasestyle") {
        if (!SetStyle(plot.Line, prologueBaseStyleRef, prologueBaseBG))
            engine::Debug::LogWarning("Prologue handler error: no prologue base style of: " + plot.Line);
        story->NextPlot(1);
    } else if (actor == "@prologuechoicestyle") {
        if (!SetStyle(plot.Line, prologueChoiceStyleRef, prologueChoiceBG))
            engine::Debug::LogWarning("Prologue handler error: no prologue choice style of: " + plot.Line);
        story->NextPlot(1);
    } else if (actor == "@prologue") {
        StoryUi::SetText(prologueBoxText, plot.Line);
        StoryUi::Show(prologueBox, true);
        // The story is not stepped here: the fade ends by showing nextPlotBtn, and its tap does
        // that.
        StartRoutine(IEFading(true, true, kShowContinue));
    } else if (actor == "@prologuechoice") {
        StoryUi::SetText(prologueChoiceBoxText, plot.Line);
        StoryUi::Show(prologueChoiceBox, true);
        StartRoutine(IEFading(true, false, kEnableAnswer));
    } else if (actor == "@prologueclose") {
        StartRoutine(IEFading(false, true, kClose));
    } else {
        engine::Debug::LogError("Prologue handler error: Incorrect command format");
        story->NextPlot(1);
    }
}

bool PrologueHandler::SetStyle(const std::string& line, const std::vector<std::shared_ptr<engine::Sprite>>& styles,
                               engine::Image* bg) {
    int n = 0;
    try {
        n = StoryText::ParseInt(line);
    } catch (const std::invalid_argument&) {
        return false;
    }
    // Styles count from 0: with three sprites, 0 to 2 are accepted, while 3 and -1 return false
    // and leave the background unchanged. A valid number returns true even when no image is
    // assigned.
    if (n < 0 || n >= static_cast<int>(styles.size())) return false;
    if (bg) bg->sprite = styles[static_cast<size_t>(n)];
    return true;
}

engine::CanvasGroup* PrologueHandler::Group(bool isMainGroup) const {
    return isMainGroup ? prologueAllGroup.get() : prologueChoiceBoxGroup.get();
}

engine::Routine PrologueHandler::IEFading(bool isFadeIn, bool isMainGroup, int commandType) {
    auto* group = Group(isMainGroup);
    // NextPlotBtn leaves the panel visible, so a second "@prologue" in a row finds alpha 1 and
    // offers the button at once. The answer box has no such shortcut and fades from 0 each time.
    if (isFadeIn && isMainGroup && group && group->alpha() == 1.f) {
        CompleteFading(commandType);
        co_return;
    }
    // The timer holds the position within the fade: it starts at 0 to fade in and at kFadeSeconds
    // to fade out.
    float timer = isFadeIn ? 0.f : StoryUi::kFadeSeconds;
    while (StoryUi::StepFade(group, timer, isFadeIn)) co_await engine::NextFrame{};
    CompleteFading(commandType);
}

void PrologueHandler::ChangeCanvasGroupAlpha(bool isMainGroup, float alpha) {
    if (auto* group = Group(isMainGroup)) group->SetAlpha(alpha);
}

void PrologueHandler::CompleteFading(int commandType) {
    switch (commandType) {
        case kShowContinue:
            if (nextPlotBtn) StoryUi::Show(&nextPlotBtn->gameObject(), true);
            break;
        case kEnableAnswer: StoryUi::SetInteractable(choiceBtn, true); break;
        case kClose:
            // Reset comes before the step, so whatever the next row shows is not hidden again.
            ResetComponent();
            StoryHandler::Instance()->NextPlot(1);
            break;
        default: break;
    }
}

void PrologueHandler::NextPlotBtn() {
    // Both controls go off before the step, so a row it brings in can turn them on without this
    // method undoing that. The answer button shares this path.
    if (nextPlotBtn) StoryUi::Show(&nextPlotBtn->gameObject(), false);
    StoryUi::SetInteractable(choiceBtn, false);
    StoryHandler::Instance()->NextPlot(1);
}

void PrologueHandler::PlaySoundEffect() {
    if (AudioManager::instance) AudioManager::instance->Play("adorable");
}

}  // namespace Tavrek::Story
