#include "game/scenes/StoryScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/UIUserCurrencyBar.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/AutoPlayDialog.h"
#include "game/story/engine/BackgroundHandler.h"
#include "game/story/engine/BgmHandler.h"
#include "game/story/engine/ChoiceHandler.h"
#include "game/story/engine/DialogHandler.h"
#include "game/story/engine/FlagHandler.h"
#include "game/story/engine/IconHandler.h"
#include "game/story/engine/RequisiteHandler.h"
#include "game/story/engine/SfxHandler.h"
#include "game/story/engine/StoryHandler.h"
#include "game/story/engine/StyleJumperHandler.h"
#include "game/story/engine/TimingHandler.h"
#include "game/story/engine/VfxHandler.h"
#include "game/story/engine/VideoHandler.h"
#include "game/story/reader/GameAndEndHandler.h"

namespace game {

void BuildStoryEngine(engine::Scene& scene) {
    using namespace Tavrek::Story;
    auto& story = scene.CreateObject("StoryHandler");
    story.AddComponent<StoryHandler>();
    story.AddComponent<ChoiceHandler>();
    story.AddComponent<DialogHandler>();
    story.AddComponent<FlagHandler>();
    story.AddComponent<StyleJumperHandler>();
    story.AddComponent<TimingHandler>();
    story.AddComponent<AutoPlayDialog>();
    auto& assets = scene.CreateObject("StoryAssets");
    assets.AddComponent<CharactersHandler>();
    assets.AddComponent<BackgroundHandler>();
    assets.AddComponent<RequisiteHandler>();
    assets.AddComponent<IconHandler>();
    assets.AddComponent<VfxHandler>();
    assets.AddComponent<BgmHandler>();
    assets.AddComponent<SfxHandler>();
    assets.AddComponent<VideoHandler>();
    scene.CreateObject("GameAndEndHandler").AddComponent<UI::GameAndEndHandler>();
}

void BuildStoryScene(engine::Scene& scene) {
    BuildStoryEngine(scene);
    auto& canvas = engine::CreateCanvas(scene, "StoryCanvas", 0);
    auto& bar = engine::CreateUIObject(canvas, "CurrencyBar");
    auto& rect = *engine::RectTransformOf(bar);
    rect.SetAnchors({0, 0.94f}, {1, 1});
    rect.SetSizeDelta({0, 0});
    bar.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    bar.AddComponent<UIUserCurrencyBar>();
}

}  // namespace game
