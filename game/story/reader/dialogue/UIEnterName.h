#pragma once
// The player-name entry of "@story asks": a field with a suggested name as its placeholder, a
// shuffle button and confirm. A name of 3 to 12 Latin letters and spaces (trimmed; an empty
// field takes the suggestion) is saved as "PlayerName" and the story steps on; anything else
// shows the rejection message for 5 s and the entry stays.
#include <string>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/startup/SceneSingleton.h"

namespace Tavrek::Story::UI {

class UIEnterName : public Tavrek::Utility::SceneSingleton<UIEnterName> {
public:
    static inline UIEnterName* instance = nullptr;
    engine::Ref<engine::InputField> m_inputfield;
    engine::Ref<engine::Text> m_inputfieldPlaceHolder;
    engine::Ref<engine::GameObject> uiEnterNameCanvas;
    engine::Ref<engine::GameObject> incorrectInputToast;
    std::vector<std::string> defaultNameData = {"Blair", "Raven",  "Skylar", "Zara",  "Sloane", "Nova",
                                                "Harlow", "Lennox", "Quinn",  "Fallon", "Ivy",   "Mia",
                                                "Chloe", "Ella",   "Grace",  "Hazel", "Ruby",   "Sophie"};
    std::string defaultPlayerName;
    bool isToastRuning = false;

    virtual void EnableUIEnterNameCanvas(bool stat);
    bool isShown() const { return uiEnterNameCanvas ? uiEnterNameCanvas->activeSelf() : shown_; }
    void OnConfirmButtonPressed();
    void ButtonRandomizeName();
    void ShowInputKeyboard();
    void CheckingInputKey(const std::string&) {}
    // Latin letters and white space only, 3 to 12 characters.
    static bool IsAcceptedName(const std::string& name);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine IEShowToast();
    void ShowSuggestion();
    bool shown_ = false;
};

}  // namespace Tavrek::Story::UI
