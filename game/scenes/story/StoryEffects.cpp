/*
 * Creates the scene objects behind the story's visual effects and connects them to the handlers
 * that play them. The overlay part works on a VfxHandler and a VideoHandler obtained through
 * Instance(), so both must exist before the build. The particle and camera parts create their own
 * handlers and fill them at once. Overlays and tap buttons start disabled, clear or inactive, so
 * the story screens below stay visible and usable until an effect needs them.
 */
#include "game/scenes/story/StoryEffects.h"

#include <array>

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/headless/ScreenHint.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorController.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/story/engine/assets/CameraHandler.h"
#include "game/story/engine/assets/ParticleVfxHandler.h"
#include "game/story/engine/dispatch/TimingHandler.h"
#include "game/story/engine/assets/VfxHandler.h"
#include "game/story/engine/assets/VideoHandler.h"

namespace game {

namespace {

using namespace Tavrek::Story;

engine::Image& FullScreenImage(engine::GameObject& canvas, const char* name, float alpha) {
    auto& object = engine::CreateUIObject(canvas, name);
    // Anchors at the corners with no extra size make the image follow the canvas at any
    // resolution.
    engine::RectTransformOf(object)->SetAnchors({0, 0}, {1, 1});
    engine::RectTransformOf(object)->SetSizeDelta({0, 0});
    auto& image = object.AddComponent<engine::Image>();
    image.color = {1, 1, 1, alpha};
    // Layers over the story's screens: they must not take the taps meant for the screens below.
    image.raycastTarget = false;
    return image;
}

engine::Button& HiddenButton(engine::GameObject& canvas, const char* name) {
    auto& object = engine::CreateUIObject(canvas, name);
    // The image is fully clear yet gives the button an area to hit; while the object is active it
    // can take a tap without showing anything.
    object.AddComponent<engine::Image>().color = {0, 0, 0, 0};
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<engine::ScreenHint>().label = "Continue";
    object.SetActive(false);
    return button;
}

void BuildEffectLayers(engine::Scene& scene) {
    auto& canvas = engine::CreateCanvas(scene, "EffectCanvas", 5);
    auto& vfx = *VfxHandler::Instance();
    auto& effect = FullScreenImage(canvas, "EffectBG", 1);
    // Only the image component is turned off; the object stays active, so enabling the component
    // is enough to show it.
    effect.SetEnabled(false);
    vfx.effectBG = &effect;
    vfx.BG = &FullScreenImage(canvas, "VfxBackdrop", 0);
    // The helper makes a white layer; with black at alpha 0, raising the alpha darkens the screen
    // instead of whitening it.
    vfx.BG->color = {0, 0, 0, 0};
    vfx.m_spriteRenderer = &FullScreenImage(canvas, "VfxOverlay", 0);
    vfx.buttonNext = &HiddenButton(canvas, "VfxButtonNext");

    auto& video = *VideoHandler::Instance();
    auto& surface = engine::CreateUIObject(canvas, "VideoSurface");
    surface.AddComponent<engine::RawImage>();
    surface.SetActive(false);
    video.rawImageObj = &surface;
    // The player sits on its own object, not on the surface, so hiding the surface does not
    // deactivate the player.
    video.videoPlayer = &scene.CreateObject("VideoPlayer").AddComponent<engine::VideoPlayer>();
    video.buttonNext = &HiddenButton(canvas, "VideoButtonNext");
    // "@hold WaitForInput" waits for a tap anywhere.
    if (auto* story = scene.Find("StoryHandler"); story && story->GetComponent<TimingHandler>())
        story->GetComponent<TimingHandler>()->buttonNext = &HiddenButton(canvas, "HoldButtonNext");
}

void BuildParticles(engine::Scene& scene) {
    auto& root = scene.CreateObject("ParticleVfx");
    // Eye effects hang under this child, so moving it shifts them together and leaves the other
    // effects in place.
    auto& eyes = root.CreateChild("EyeEffectOffset");
    auto& handler = root.AddComponent<ParticleVfxHandler>();
    handler.eyeEffectOffset = &eyes.transform();
    static const std::array<const char*, 8> kNames = {"choicestar", "style",        "eyeaizen",   "eyejun",
                                                      "eyeronin",   "eyeaizenvorn", "eyejunvorn", "eyeroninvorn"};
    for (const char* name : kNames) {
        // This one test decides the parent and the playback: eye effects loop over 2 seconds and
        // start inactive, the others run once for 1 second.
        const bool eye = ParticleVfxHandler::IsEyeEffect(name);
        auto& object = (eye ? eyes : root).CreateChild(name);
        auto& ps = object.AddComponent<engine::ParticleSystem>();
        ps.main.loop = eye;
        ps.main.duration = eye ? 2.f : 1.f;
        ps.main.startLifetime = 1;
        if (eye) object.SetActive(false);
        handler.particleVFX.push_back({name, &ps});
    }
}

void BuildCamera(engine::Scene& scene) {
    auto& cameraObject = scene.CreateObject("StoryCamera");
    cameraObject.transform().SetPosition({0, 0, CameraHandler::kCameraZ});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = CameraHandler::kRestSize;
    auto controller = std::make_shared<engine::AnimatorController>("StoryCamera");
    controller->AddState("Idle", 1, true);
    controller->AddState("CG", 1, false);
    controller->AddParameter("Play", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Stop", engine::AnimatorControllerParameterType::Trigger);
    // The transitions start from any state, so Play works at any moment. CG does not loop and has
    // no timed way back; Stop returns to Idle.
    controller->AddAnyStateTransition("CG").conditions.push_back({engine::AnimatorConditionMode::If, "Play"});
    controller->AddAnyStateTransition("Idle").conditions.push_back({engine::AnimatorConditionMode::If, "Stop"});
    auto& animator = cameraObject.AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = controller;

    auto& handler = scene.CreateObject("CameraHandler").AddComponent<CameraHandler>();
    handler.m_camTrans = &cameraObject.transform();
    handler.m_cam = &camera;
    handler.m_camAnim = &animator;
    // The order fixes the indexes in m_camPos: 0 is left at x = -2, 1 the middle at 0, 2 right at
    // 2. All share the camera's z, so moving between them is purely sideways.
    static const std::array<std::pair<const char*, float>, 3> kPositions = {{{"CamPosLeft", -2}, {"CamPosMiddle", 0}, {"CamPosRight", 2}}};
    for (const auto& [name, x] : kPositions) {
        auto& position = scene.CreateObject(name);
        position.transform().SetPosition({x, 0, CameraHandler::kCameraZ});
        handler.m_camPos.push_back(&position.transform());
    }
    handler.uiCanvas = engine::CreateCanvas(scene, "StoryCameraCanvas", 0).GetComponent<engine::Canvas>();
}

}  // namespace

// Meant to run once per scene, since each call creates a new set of objects.
void BuildStoryEffects(engine::Scene& scene) {
    BuildEffectLayers(scene);
    BuildParticles(scene);
    BuildCamera(scene);
}

}  // namespace game
