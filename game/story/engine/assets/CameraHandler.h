#pragma once
// The story camera ("@camera" rows): shakes, pans between three positions, CG camera animations
// and zooms to fixed framings, chosen by the row's word count. Shakes, pans and zoom resets hold
// the story until they end; a zoom without a time does not; a timed zoom holds for its time. A
// dialogue tap recentres the camera after a shake, completes a running pan, or cancels a running
// zoom reset (the camera jumps to its rest framing and the row goes on). Fade-outs of the
// background, the prop and the effect overlay put the camera back at the middle position.
// A malformed row (a number that is not one, a short pan, "cg" without its clip) logs an error and
// advances. Moves use the linear ease; shakes draw from engine::Random, so a seeded run repeats.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/scene/Transform.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

class CameraHandler : public engine::Component {
public:
    static constexpr float kDefaultShakeSeconds = 0.5f;
    static constexpr int kAfterShakeMs = 250;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kQuickPanSeconds = 0.8f;
    static constexpr float kPanSeconds = 1.5f;
    static constexpr float kZoomSeconds = 1.5f;
    static constexpr float kRestSize = 5;
    static constexpr float kCameraZ = -10;

    engine::Ref<engine::Transform> m_camTrans;
    std::vector<engine::Ref<engine::Transform>> m_camPos;  // left, middle (rest), right
    engine::Ref<engine::Canvas> uiCanvas;
    engine::Ref<engine::Animator> m_camAnim;
    // Set while held: a pan and a reset until they end, a shake until the next dialogue tap.
    std::optional<engine::TweenHandle> m_panTweener;
    std::optional<engine::TweenHandle> m_shakeTweener;
    engine::Ref<engine::Camera> m_cam;
    std::optional<engine::TweenHandle> m_zoomTweener;
    std::optional<engine::TweenHandle> m_zoomMoveTweener;
    std::shared_ptr<engine::CancellationTokenSource> m_zoomAction;

    void OnPlotExecute(Plot& plot);
    engine::Task<> DoShakeCommand(std::vector<std::string> commandLine);
    engine::Task<> DoPanCommand(std::vector<std::string> commandLine);
    engine::Task<> DoZoomCommand(std::vector<std::string> commandLine);
    engine::Task<> Shake(std::string intensity, float seconds);
    engine::Task<> Zoom(std::string posKey, std::string zoom, float seconds);
    engine::Task<> ZoomReset();
    void OnClickDialog();
    void OnCmdFadedOut();
    void TestShake() { Shake("normally", kDefaultShakeSeconds); }

    // The fixed tables; 0 strength for a word that is not a strength.
    static float ShakeStrength(const std::string& intensity);
    static float ZoomSize(const std::string& zoom);
    static engine::Vector3 ZoomPosition(const std::string& posKey);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayRow(std::string command, std::vector<std::string> words, Plot row);
    engine::Task<> WhilePanning();
    engine::Task<> PanTo(size_t position, float seconds);
    engine::Task<> PlayCg(std::string clip);
    void SetWorldSpace(bool world);
    engine::Vector3 PositionOf(size_t index) const;

    std::shared_ptr<engine::RuntimeAnimatorController> baseController_;
};

}  // namespace Tavrek::Story
