#pragma once
// A caption of the story stage for the text view: one line per figure that shows, with its
// expression and the stage position it stands nearest to.
#include "engine/core/scene/Component.h"
#include "engine/ui/text/Text.h"

namespace Tavrek::Story {

class UICharacterStage : public engine::Component {
public:
    engine::Ref<engine::Text> label;

protected:
    void LateUpdate() override;
};

}  // namespace Tavrek::Story
