#pragma once
// "@stylejumper <tag>": play goes on after the label "<tag>-<n>", n the style saved for the tag
// (1 when none was saved).
#include <string>

#include "engine/core/scene/Component.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

class StyleJumperHandler : public engine::Component {
public:
    static StyleJumperHandler* instance;

    void OnPlotExecute(Plot& plot);
    void JumpTargetTag(const std::string& styleTag);
    void SaveStyle(const std::string& styleTag, int styleChose);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrek::Story
