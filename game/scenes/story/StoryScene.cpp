/*
 * Assembles the story scene: one object carries the handlers that run the story, another most of
 * the asset handlers, and further objects hold the characters, pictures, sound and screens.
 * Construction order matters, because later steps find earlier ones by the name "StoryHandler" or
 * through a handler's Instance() and use the result at once. The engine part is therefore built
 * before the canvases that show it. Sorting orders then layer the result, from the background at
 * -10 through the story canvas at 0 and the stage caption at 1 to the dress-up room at 20.
 */
#include "game/scenes/story/StoryScene.h"

#include "engine/core/Engine.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/media/images/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/scenes/main/HomeScreen.h"
#include "game/scenes/story/StoryEffects.h"
#include "game/scenes/story/StoryEndPopups.h"
#include "game/scenes/story/StoryPanels.h"
#include "game/scenes/story/StoryPhoneScreens.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/story/characters/CharacterStyleHandler.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/characters/UICharacterStage.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/engine/affection/AffectionHandler.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/assets/BackgroundHandler.h"
#include "game/story/engine/assets/BgmHandler.h"
#include "game/story/engine/assets/CameraHandler.h"
#include "game/story/engine/dialogue/ChoiceForceTutorHandler.h"
#include "game/story/engine/dialogue/ChoiceHandler.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "game/story/engine/dispatch/FlagHandler.h"
#include "game/story/engine/affection/HalvgardStoryEndHandler.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/engine/dialogue/PrologueHandler.h"
#include "game/story/engine/phone/MessengerHandler.h"
#include "game/story/engine/assets/RequisiteHandler.h"
#include "game/story/engine/assets/SfxHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dialogue/StyleJumperHandler.h"
#include "game/story/engine/dispatch/TimingHandler.h"
#include "game/story/engine/affection/TipsHandler.h"
#include "game/story/engine/assets/VfxHandler.h"
#include "game/story/engine/assets/VideoHandler.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/scenes/story/StoryReaderScene.h"

namespace game {

namespace {

// The stage of the story characters: the five anchors, the "left" and "right" places per screen
// shape, the stand-by skeletons, the style commands with the story's dress-up room, and the
// stage caption.
void BuildCharacterStage(engine::Scene& scene, Tavrek::Story::CharactersHandler& characters) {
    using namespace Tavrek::Story;
    // The five anchors hang under one parent and are stored from left to right, so index 0 stands
    // at x = -3, index 2 in the middle and index 4 at x = 3. Their order in m_positions is their
    // meaning, so a new anchor in between would shift the ones after it.
    auto& anchors = scene.CreateObject("CharacterPositions");
    const float anchorX[] = {-3.f, -1.5f, 0.f, 1.5f, 3.f};
    for (int i = 0; i < 5; ++i) {
        auto& anchor = scene.CreateObject("Position" + std::to_string(i));
        anchor.transform().SetParent(&anchors.transform());
        anchor.transform().SetPosition({anchorX[i], -1.f, 0.f});
        characters.m_positions.push_back(&anchor.transform());
    }
    // Narrower screens bring "left" and "right" closer to the middle (bands 0 to 6).
    const float sideX[] = {1.3f, 1.35f, 1.4f, 1.2f, 1.15f, 1.1f, 1.05f};
    // Both lists grow together, so one band index fits either side. Band 3, for example, gives
    // -1.2 for the left place and 1.2 for the right. Adding a band means adding one number to
    // sideX.
    for (float x : sideX) {
        characters.m_positionsXLV3s.push_back({-x, -1.f, 0.f});
        characters.m_positionsXRV3s.push_back({x, -1.f, 0.f});
    }
    characters.m_tempPlayerSkeleton = CharacterSpineData::LoadResource("Offline1/Player/CharacterSpineData_Player");
    characters.m_tempCharSkeleton = CharacterSpineData::LoadResource("Characters/StandBy");

    auto& roomCanvas = engine::CreateCanvas(scene, "ChangingRoomCanvas", 20);
    auto& room = roomCanvas.AddComponent<UIChangingRoomHotTorvane>();
    room.inStory = true;
    auto& container = kit::Area(roomCanvas, "Container", {0, 0}, {1, 1});
    container.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.15f, 0.95f};
    kit::Translated(container, "Title", {0.1f, 0.8f}, {0.9f, 0.9f}, 48, "ChangingRoom_Title");
    auto& next = kit::ButtonWith(container, "ContinueBtn", {0.3f, 0.1f}, {0.7f, 0.18f}, "ChangingRoom_Continue");
    next.onClick.Add([&room] { room.OnClick_ContinueBtn(); });
    // The room component sits on the canvas and the container below it is what gets hidden, so the
    // component's object stays active while the room is closed.
    room.container = &container;
    room.continueBtn = &next.gameObject();
    container.SetActive(false);
    // The result of Find is used directly, so the object named "StoryHandler" has to exist by now.
    // BuildStoryEngine creates it first and calls this function near its end. The style handler
    // also needs the finished room, which is why it is added here and not with the other row
    // handlers.
    scene.Find("StoryHandler")->AddComponent<CharacterStyleHandler>().changingRoomPage = &room;

    auto& stageCanvas = engine::CreateCanvas(scene, "CharacterStageCanvas", 1);
    auto& caption = kit::Label(stageCanvas, "Stage", {0.05f, 0.55f}, {0.95f, 0.7f}, 36);
    caption.textViewOnly = true;  // the window shows the figures themselves
    stageCanvas.AddComponent<UICharacterStage>().label = &caption;
}

}  // namespace

// Creates the handlers in the order in which they subscribe, so moving a line among the
// StoryHandler components can change which of them sees a story row first. The stage and the media
// come last, since they fill in fields of handlers added further up.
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
    // The reference is kept because BuildCharacterStage fills this component's anchors, side
    // places and stand-by skeletons.
    auto& characters = assets.AddComponent<CharactersHandler>();
    assets.AddComponent<BackgroundHandler>();
    // The prop draws and takes its taps on an object of its own.
    auto& prop = scene.CreateObject("Requisite");
    auto& requisite = prop.AddComponent<RequisiteHandler>();
    requisite.m_spriteRenderer = &prop.AddComponent<engine::SpriteRenderer>();
    requisite.m_boxCollider2D = &prop.AddComponent<engine::BoxCollider2D>();
    requisite.m_boxCollider2D->size = {4, 4};
    // The collider starts switched off, so the empty prop takes no taps until it is enabled.
    requisite.m_boxCollider2D->SetEnabled(false);
    assets.AddComponent<IconHandler>();
    assets.AddComponent<VfxHandler>();
    assets.AddComponent<BgmHandler>();
    assets.AddComponent<SfxHandler>();
    assets.AddComponent<VideoHandler>();
    BuildStoryEffects(scene);
    scene.CreateObject("GameAndEndHandler").AddComponent<UI::GameAndEndHandler>();
    BuildCharacterStage(scene, characters);
    // BuildStoryMedia reaches the background, music and effects handlers through Instance() and
    // writes to them without a check, so it has to follow the lines that add them.
    BuildStoryMedia(scene);
}

// The background picture behind everything, its second layer, and the music and effects sources.
void BuildStoryMedia(engine::Scene& scene) {
    using namespace Tavrek::Story;
    auto& canvas = engine::CreateCanvas(scene, "BackgroundCanvas", -10);
    // Seen through the camera and sorted with the world, so the characters stand in front of it.
    canvas.GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceCamera;
    auto& picture = engine::CreateUIObject(canvas, "BackgroundImage");
    auto& rect = *engine::RectTransformOf(picture);
    // Anchors at the corners together with a zero size delta make the picture exactly as large as
    // the canvas. The currency bar in BuildStoryScene uses the same pair of calls.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto* background = BackgroundHandler::Instance();
    background->backgroundImage = &picture.AddComponent<engine::Image>();
    // White with alpha 0 keeps the Image invisible while it has no picture to show; white also
    // leaves a picture's own colours unchanged once the alpha is raised.
    background->backgroundImage->color = {1, 1, 1, 0};
    // Only a picture: taps pass through it to the prop's collider.
    background->backgroundImage->raycastTarget = false;
    auto& layer = scene.CreateObject("BackgroundLayer");
    background->m_spriteRenderer = &layer.AddComponent<engine::SpriteRenderer>();
    // One step below the default order of 0, which keeps this layer behind sprites that use the
    // default.
    layer.GetComponent<engine::SpriteRenderer>()->sortingOrder = -1;
    auto& audio = scene.CreateObject("StoryAudio");
    // Music and effects get separate sources on the same object, so looping, stopping or changing
    // the volume of one leaves the other alone. With two components of one type, a lookup by type
    // could not tell them apart, so the references are handed over here. Neither starts by itself.
    auto& music = audio.AddComponent<engine::AudioSource>();
    music.playOnAwake = false;
    music.loop = true;
    BgmHandler::Instance()->m_camAudioSource = &music;
    auto& effects = audio.AddComponent<engine::AudioSource>();
    effects.playOnAwake = false;
    SfxHandler::Instance()->m_camAudioSource = &effects;
}

// Runs the engine part first, because the panels below need the StoryHandler object. The story
// canvas is shared by the currency bar, the panels and the phone screens, while the reader and the
// end popups receive the scene itself.
void BuildStoryScene(engine::Scene& scene) {
    BuildStoryEngine(scene);
    auto& canvas = engine::CreateCanvas(scene, "StoryCanvas", 0);
    // The camera handler is optional here: if the scene has none, the canvas is simply not handed
    // over.
    if (auto* camera = engine::FindObjectOfType<Tavrek::Story::CameraHandler>()) camera->uiCanvas = canvas.GetComponent<engine::Canvas>();
    auto& bar = engine::CreateUIObject(canvas, "CurrencyBar");
    auto& rect = *engine::RectTransformOf(bar);
    // The bar takes the top 6% of the canvas, from 0.94 to 1, over the full width.
    rect.SetAnchors({0, 0.94f}, {1, 1});
    rect.SetSizeDelta({0, 0});
    bar.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    BuildStoryCurrencyBar(bar);
    BuildStoryReader(scene);
    BuildStoryPanels(*scene.Find("StoryHandler"), canvas);
    BuildStoryPhoneScreens(canvas);
    BuildStoryEndPopups(scene);
}

}  // namespace game
