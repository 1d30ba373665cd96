#include "game/scenes/StoryScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/UIUserCurrencyBar.h"
#include "game/story/engine/StoryHandler.h"

namespace game {

void BuildStoryScene(engine::Scene& scene) {
    scene.CreateObject("StoryHandler").AddComponent<Tavrek::Story::StoryHandler>();
    auto& canvas = engine::CreateCanvas(scene, "StoryCanvas", 0);
    auto& bar = engine::CreateUIObject(canvas, "CurrencyBar");
    auto& rect = static_cast<engine::RectTransform&>(bar.transform());
    rect.SetAnchors({0, 0.94f}, {1, 1});
    rect.SetSizeDelta({0, 0});
    bar.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    bar.AddComponent<UIUserCurrencyBar>();
}

}  // namespace game
