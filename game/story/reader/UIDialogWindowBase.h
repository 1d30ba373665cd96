#pragma once
// Base of the story's dialogue windows. The least of it so far: the row shown, and the tap that
// continues the story once the line has been read. The reader's windows fill in the rest.
#include "engine/core/Event.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/Plot.h"
#include "game/story/engine/StoryHandler.h"

namespace Tavrek::Story::UI {

template <class T>
class UIDialogWindowBase : public Tavrek::Utility::SceneSingleton<T> {
public:
    // The row now shown; none once the reader has continued.
    Plot* shownPlot = nullptr;
    // A tap on a written line, just before the window continues the story.
    static inline engine::Event<> onClickDialog;

    virtual void OnDialogExecute(Plot& plot) { shownPlot = &plot; }
    virtual void OnClick() {
        shownPlot = nullptr;
        onClickDialog.Invoke();
        StoryHandler::Instance()->NextPlot(1);
    }
};

}  // namespace Tavrek::Story::UI
