#pragma once
// "@tips <icon index> <words...>" shows a tip panel (icon, text, a 0.5 s fade-in) and waits for its
// continue button, which fades it out while the story goes on. "@tipsvornend" shows the end
// button and waits for it; pressing it greys the story out and steps on. "@tipsvornendstopgrey"
// lifts the grey and steps on. The auto-play presses the continue button itself while it runs.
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

class TipsHandler : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> allTipIcons;
    engine::Ref<engine::Image> tipIcon;
    engine::Ref<engine::Text> tipContent;
    engine::Ref<engine::CanvasGroup> tipCG;
    engine::Ref<engine::Button> nextPlotButton;
    engine::Ref<engine::GameObject> vornendButtonObject;
    engine::Ref<engine::GameObject> greyOverlay;
    // The last tip has fully faded in (false from a "@tips" row until its fade-in ends).
    bool fadeInFinished = false;

    void OnPlotExecute(Plot& plot);
    engine::Routine IEFading(bool _isFadeIn);
    void ButtonNextPlot();
    void ButtonVornEnd();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowTip(Plot& plot);
    // A tip's fade replaces one still running, so the panel always ends where the last one goes.
    void StartFade(bool fadeIn);
    engine::RoutineHandle fade_;
};

}  // namespace Tavrek::Story
