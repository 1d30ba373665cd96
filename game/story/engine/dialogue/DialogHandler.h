#pragma once
// Sends every dialogue row (Type other than "command") to its window: narration to the narrator
// window, other speakers to the character window, or to the messenger during a chat; and routes
// the choice menus to the choice window or the messenger. A failing window skips its row.
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dialogue/Choice.h"

namespace Tavrek::Story {

class DialogHandler : public Tavrek::Utility::SceneSingleton<DialogHandler> {
public:
    enum class DialogType { NORMAL = 0, MESSENGER = 1, PHONE_CALL = 2 };
    DialogType dialogType = DialogType::NORMAL;

    void OnPlotExecute(Plot& plot);
    void OnChoiceCreated(Choice& choice);
    void OnChooseChoice(Plot& plot);

protected:
    void Awake() override;
};

}  // namespace Tavrek::Story
