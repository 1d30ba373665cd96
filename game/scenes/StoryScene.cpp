#include "game/scenes/StoryScene.h"

#include "engine/core/Engine.h"
#include "engine/media/AudioSource.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/HomeScreen.h"
#include "game/scenes/StoryEffects.h"
#include "game/scenes/StoryPanels.h"
#include "game/scenes/StoryPhoneScreens.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/AffectionHandler.h"
#include "game/story/engine/AutoPlayDialog.h"
#include "game/story/engine/BackgroundHandler.h"
#include "game/story/engine/BgmHandler.h"
#include "game/story/engine/CameraHandler.h"
#include "game/story/engine/ChoiceForceTutorHandler.h"
#include "game/story/engine/ChoiceHandler.h"
#include "game/story/engine/DialogHandler.h"
#include "game/story/engine/FlagHandler.h"
#include "game/story/engine/HalvgardStoryEndHandler.h"
#include "game/story/engine/IconHandler.h"
#include "game/story/engine/PrologueHandler.h"
#include "game/story/engine/MessengerHandler.h"
#include "game/story/engine/RequisiteHandler.h"
#include "game/story/engine/SfxHandler.h"
#include "game/story/engine/StoryHandler.h"
#include "game/story/engine/StyleJumperHandler.h"
#include "game/story/engine/TimingHandler.h"
#include "game/story/engine/TipsHandler.h"
#include "game/story/engine/VfxHandler.h"
#include "game/story/engine/VideoHandler.h"
#include "game/story/reader/GameAndEndHandler.h"
#include "game/scenes/StoryReaderScene.h"

namespace game {

void BuildStoryEngine(engine::Scene& scene) {
    using namespace Tavrek::Story;
    auto& story = scene.CreateObject("StoryHandler");
    story.AddComponent<StoryHandler>();
    story.AddComponent<AutoPlayDialog>();  // subscribes first: it clears a continued tip or chat message
    story.AddComponent<ChoiceHandler>();
    story.AddComponent<DialogHandler>();
    story.AddComponent<FlagHandler>();
    story.AddComponent<StyleJumperHandler>();
    story.AddComponent<TimingHandler>();
    story.AddComponent<PrologueHandler>();
    story.AddComponent<TipsHandler>();
    story.AddComponent<AffectionHandler>();
    story.AddComponent<ChoiceForceTutorHandler>();
    story.AddComponent<HalvgardStoryEndHandler>();
    story.AddComponent<MessengerHandler>();
    auto& assets = scene.CreateObject("StoryAssets");
    assets.AddComponent<CharactersHandler>();
    assets.AddComponent<BackgroundHandler>();
    // The prop draws and takes its taps on an object of its own.
    auto& prop = scene.CreateObject("Requisite");
    auto& requisite = prop.AddComponent<RequisiteHandler>();
    requisite.m_spriteRenderer = &prop.AddComponent<engine::SpriteRenderer>();
    requisite.m_boxCollider2D = &prop.AddComponent<engine::BoxCollider2D>();
    requisite.m_boxCollider2D->size = {4, 4};
    requisite.m_boxCollider2D->SetEnabled(false);
    assets.AddComponent<IconHandler>();
    assets.AddComponent<VfxHandler>();
    assets.AddComponent<BgmHandler>();
    assets.AddComponent<SfxHandler>();
    assets.AddComponent<VideoHandler>();
    BuildStoryEffects(scene);
    scene.CreateObject("GameAndEndHandler").AddComponent<UI::GameAndEndHandler>();
    BuildStoryMedia(scene);
}

// The background picture behind everything, its second layer, and the music and effects sources.
void BuildStoryMedia(engine::Scene& scene) {
    using namespace Tavrek::Story;
    auto& canvas = engine::CreateCanvas(scene, "BackgroundCanvas", -10);
    auto& picture = engine::CreateUIObject(canvas, "BackgroundImage");
    auto& rect = *engine::RectTransformOf(picture);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto* background = BackgroundHandler::Instance();
    background->backgroundImage = &picture.AddComponent<engine::Image>();
    background->backgroundImage->color = {1, 1, 1, 0};
    auto& layer = scene.CreateObject("BackgroundLayer");
    background->m_spriteRenderer = &layer.AddComponent<engine::SpriteRenderer>();
    layer.GetComponent<engine::SpriteRenderer>()->sortingOrder = -1;
    auto& audio = scene.CreateObject("StoryAudio");
    auto& music = audio.AddComponent<engine::AudioSource>();
    music.playOnAwake = false;
    music.loop = true;
    BgmHandler::Instance()->m_camAudioSource = &music;
    auto& effects = audio.AddComponent<engine::AudioSource>();
    effects.playOnAwake = false;
    SfxHandler::Instance()->m_camAudioSource = &effects;
}

void BuildStoryScene(engine::Scene& scene) {
    BuildStoryEngine(scene);
    auto& canvas = engine::CreateCanvas(scene, "StoryCanvas", 0);
    if (auto* camera = engine::FindObjectOfType<Tavrek::Story::CameraHandler>()) camera->uiCanvas = canvas.GetComponent<engine::Canvas>();
    auto& bar = engine::CreateUIObject(canvas, "CurrencyBar");
    auto& rect = *engine::RectTransformOf(bar);
    rect.SetAnchors({0, 0.94f}, {1, 1});
    rect.SetSizeDelta({0, 0});
    bar.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    BuildStoryCurrencyBar(bar);
    BuildStoryReader(scene);
    BuildStoryPanels(*scene.Find("StoryHandler"), canvas);
    BuildStoryPhoneScreens(canvas);
}

}  // namespace game
