#pragma once
// The story scene's auto-advance. It never steps the story itself: once the waiting window's line,
// chat message or tip has fully appeared it waits (1 s, or a forced step's wait), holds while
// another screen is over the story (checkCanMoveOn), and then presses that window's own continue
// control. The player's switch starts off in every story scene; a dialogue line can arm one
// forced step with SetForceAutoPlay, also while the switch is off. While either is on, the manual
// continue controls are disabled, except the character window's during a call: its lines set no
// window, so they are left to the player.
//
// currentWindow names the window waiting: 0 none, 1 character window, 2 narrator window, 3 chat,
// -1 tip. DialogHandler and TipsHandler set it; the dialogue windows put it back to 0 when they
// are continued, and for a tip or a chat message this component does so itself when the story
// reaches any later row (so a continued tip or message is never pressed a second time).
#include <memory>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "game/story/engine/dispatch/Plot.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Tavrek::Story {
class TipsHandler;
namespace UI {
class UICharDialogWindow;
class UINarratorDialogWindow;
class UIMessenger;
}  // namespace UI
}  // namespace Tavrek::Story

class AutoPlayDialog : public engine::Component {
public:
    static inline AutoPlayDialog* instance = nullptr;
    engine::Ref<Tavrek::Story::TipsHandler> tipsHandler;
    engine::Ref<Tavrek::Story::UI::UICharDialogWindow> charWindow;
    engine::Ref<Tavrek::Story::UI::UINarratorDialogWindow> narratorWindow;
    int currentWindow = 0;
    engine::Ref<engine::Button> autoPlayBtn;
    engine::Ref<engine::Image> btnImg;
    std::shared_ptr<engine::Sprite> enabledImg;
    std::shared_ptr<engine::Sprite> disabledImg;
    engine::Ref<engine::Button> settingBtn;
    float forceWaitTime = 1.f;
    // The player's switch (off when the scene starts), a pending forced step, and whether no other
    // screen is over the story.
    bool autoPlayEnabled = false;
    bool forceAutoPlay = false;
    bool checkCanMoveOn = true;
    // Whether the auto-advance routine is running.
    bool isAdvancing() const { return static_cast<bool>(routine_); }

    // Arms (true) or disarms a forced step with its wait; once chapter 1 has been finished the
    // switch, the diamond button and the settings button are locked while one is armed.
    void SetForceAutoPlay(bool state, float waitTime);
    void SetCheckCanMoveOn(bool state) { checkCanMoveOn = state; }
    void OnClick_AutoPlayDialogButton();
    engine::Routine NextPlot();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPlotExecute(Tavrek::Story::Plot& plot);
    void EnableContinueControls(bool enabled);
    void Press(int window);
    void ShowSwitchImage();
    // The dialogue windows: the wired ones, else the scene's own.
    Tavrek::Story::UI::UICharDialogWindow* CharWindow() const;
    Tavrek::Story::UI::UINarratorDialogWindow* NarratorWindow() const;
    // The chat while one is open.
    Tavrek::Story::UI::UIMessenger* OpenChat() const;
    engine::RoutineHandle routine_;
};

namespace Tavrek::Story {
using ::AutoPlayDialog;
}
