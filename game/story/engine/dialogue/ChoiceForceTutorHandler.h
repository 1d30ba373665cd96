#pragma once
// "@choiceforce": the forced-choice tutorial page, shown the first time only ("choiceForceSeen"),
// then the next choice menu runs its forced presentation; the story steps on at once. The choice
// menu hides the page when an option is picked.
#include "engine/core/scene/Component.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

class ChoiceForceTutorHandler : public engine::Component {
public:
    static inline ChoiceForceTutorHandler* instance = nullptr;
    engine::Ref<engine::GameObject> choiceForceTutorPage;

    void OnPlotExecute(Plot& plot);
    void EnableChoiceForcePage(bool stat);
    bool SeenChoiceForce() const;
    void SeeChoiceForce();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrek::Story
