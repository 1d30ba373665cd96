#pragma once
// The in-story messenger chat, the component of the popup "UIPopupMessenger". While a chat is
// open every dialogue row becomes a bubble (the player's on the right, others' on the left after
// their typing dots); a tap finishes the newest bubble or steps the story on, and a tap hint
// shows 3 s after a bubble is read. Answers are offered as buttons; a paid answer costs diamonds
// once per book (bookId/MessageChoice_<name>), and a refused or failed charge takes nothing.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/popups/UIPopup.h"
#include "engine/ui/popups/UIView.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dialogue/Choice.h"

namespace Tavrek::Story::UI {

class UIMessengerChoice;
class UIMsgDialog;

class UIMessenger : public Tavrek::Utility::SceneSingleton<UIMessenger> {
public:
    engine::Ref<engine::Image> m_profilePic;
    engine::Prefab m_msgLeftPrefab;
    engine::Prefab m_msgRightPrefab;
    engine::Prefab m_hintPrefab;
    engine::Prefab m_choicePrefab;  // its root carries a UIMessengerChoice
    engine::Ref<engine::GameObject> m_msgViewTransform;
    engine::Ref<engine::Text> m_targetNameLabel;
    engine::Ref<engine::Text> m_statusLabel;
    engine::Ref<engine::Text> m_inputfieldLabel;
    engine::Ref<engine::UIView> m_choicesView;
    engine::Ref<engine::ScrollRect> m_chatScrollRect;
    engine::Ref<engine::Button> m_proceedButton;
    engine::Ref<engine::Button> m_inputfieldButton;
    engine::Ref<engine::GameObject> staticText;
    engine::Ref<engine::GameObject> m_touchToContinue;
    engine::Ref<engine::GameObject> m_touchChoiceTips;
    bool countDownTouchContinueTimer = false;
    float countTouchContinueTime = 0;
    float countTouchTimeAfterShowText = 3;
    engine::Ref<engine::UIPopup> m_popup;

    UIMsgDialog* m_currentMsg() const { return m_currentMsg_.get(); }
    engine::Ref<UIMsgDialog> m_currentMsg_;  // the bubble being read

    engine::Task<> Show(std::string characterName);
    engine::Task<> Hide();
    engine::Task<> Send(Plot& plot);
    void OnChoiceCreated(Choice& choice);
    void OnChooseChoice();
    void OnClicked();
    // False when the answer was not taken (not enough diamonds, the charge failed).
    engine::Task<bool> OnClickedChoice(Choice choice);
    void PlaySoundEffect();
    // The input line opens the answers (and gives up its input).
    void OpenChoices();

    static std::string PaidKey(const std::string& bookId, const std::string& choiceName) {
        return bookId + "/MessageChoice_" + choiceName;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTapHint(bool stat);
    void ScrollToBottom();
};

}  // namespace Tavrek::Story::UI
