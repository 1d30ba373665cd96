/*
 * Runs each camera row as one coroutine that starts tweens, waits as its form requires and then
 * advances the story. The tween handles are shared state: the coroutine polls them each frame,
 * while a dialogue tap ends a shake or pan through them from outside. A zoom reset is ended
 * through its cancellation source instead, and cleans up after itself. Malformed rows and
 * cancelled resets travel as exceptions to PlayRow, where every form of row meets the same ending.
 */
#include "game/story/engine/assets/CameraHandler.h"

#include <cmath>
#include <stdexcept>

#include "engine/content/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/media/animation/AnimatorOverrideController.h"
#include "engine/text/Strings.h"
#include "engine/tween/MediaTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/story/engine/assets/BackgroundHandler.h"
#include "game/story/engine/assets/RequisiteHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/assets/VfxHandler.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

using engine::Debug;

namespace {

// A row whose words cannot be read as its form needs.
class MalformedRow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns the parser's exception into MalformedRow, the type PlayRow catches, so a bad number is
// logged and the story still advances.
float Seconds(const std::string& word) {
    try {
        return static_cast<float>(StoryText::ParseDecimal(word));
    } catch (const std::invalid_argument&) {
        throw MalformedRow("\"" + word + "\" is not a number");
    }
}

// Thrown by ZoomReset once the camera is at rest; PlayRow logs it as a warning and advances as
// usual.
class ZoomCancelled : public std::runtime_error {
public:
    ZoomCancelled() : std::runtime_error("Zoom has been cancelled.") {}
};

// An empty handle counts as inactive, so a wait loop also ends when OnClickDialog resets the
// handle it polls.
bool Active(const std::optional<engine::TweenHandle>& tween) { return tween && tween->IsActive(); }

}  // namespace

// Every listener is registered with this as its owner, the key by which OnDestroy removes it.
void CameraHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
    UI::UINarratorDialogWindow::onClickDialog.Add([this] { OnClickDialog(); }, this);
    UI::UICharDialogWindow::onClickDialog.Add([this] { OnClickDialog(); }, this);
    BackgroundHandler::Instance()->onCmdFadedOut.Add([this] { OnCmdFadedOut(); }, this);
    RequisiteHandler::Instance()->onCmdFadedOut.Add([this] { OnCmdFadedOut(); }, this);
    VfxHandler::Instance()->onCmdFadedOut.Add([this] { OnCmdFadedOut(); }, this);
    // Kept because PlayCg replaces the animator's controller, and later override assets may need
    // this one as their base.
    if (m_camAnim) baseController_ = m_camAnim->runtimeAnimatorController;
}

// The callbacks capture this, so none may stay registered after destruction. HasInstance guards
// against handlers that are already gone at teardown.
void CameraHandler::OnDestroy() {
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.RemoveOwner(this);
    UI::UINarratorDialogWindow::onClickDialog.RemoveOwner(this);
    UI::UICharDialogWindow::onClickDialog.RemoveOwner(this);
    if (BackgroundHandler::HasInstance()) BackgroundHandler::Instance()->onCmdFadedOut.RemoveOwner(this);
    if (RequisiteHandler::HasInstance()) RequisiteHandler::Instance()->onCmdFadedOut.RemoveOwner(this);
    if (VfxHandler::HasInstance()) VfxHandler::Instance()->onCmdFadedOut.RemoveOwner(this);
}

// A result of 0 makes Shake skip the tween but keep the pause after it.
float CameraHandler::ShakeStrength(const std::string& intensity) {
    if (intensity == "normally") return 0.5f;
    if (intensity == "slightly") return 0.1f;
    if (intensity == "strongly") return 1.0f;
    return 0;
}

// A smaller orthographic size shows less of the scene: from 5 at rest, "less" magnifies by 5/4 and
// "more" by 5/3. Another word keeps the rest size, so that zoom only moves the camera.
float CameraHandler::ZoomSize(const std::string& zoom) {
    if (zoom == "less") return 4;
    if (zoom == "more") return 3;
    return kRestSize;
}

engine::Vector3 CameraHandler::ZoomPosition(const std::string& posKey) {
    if (posKey == "right") return {0.5f, -0.5f, kCameraZ};
    if (posKey == "top") return {0, 0.75f, kCameraZ};
    if (posKey == "down") return {0, -1, kCameraZ};
    return {-0.5f, -0.5f, kCameraZ};  // "left" and any other word
}

// A missing marker yields the camera's present position, which turns the move into one that goes
// nowhere.
engine::Vector3 CameraHandler::PositionOf(size_t index) const {
    if (index < m_camPos.size() && m_camPos[index]) return m_camPos[index]->position();
    return m_camTrans ? m_camTrans->position() : engine::Vector3{};
}

void CameraHandler::SetWorldSpace(bool world) {
    if (uiCanvas) uiCanvas->renderMode = world ? engine::RenderMode::WorldSpace : engine::RenderMode::ScreenSpaceCamera;
}

void CameraHandler::OnPlotExecute(Plot& plot) {
    if (!plot.IsCommand() || plot.Keyword() != "@camera") return;
    auto words = StoryText::Words(plot.Line);
    // Copied rather than referenced, because the next line moves words away.
    const std::string command = words.front();
    PlayRow(command, std::move(words), plot);
}

// The arguments are taken by value: OnPlotExecute does not await this task, so the coroutine must
// own them after that call has returned.
engine::Task<> CameraHandler::PlayRow(std::string command, std::vector<std::string> words, Plot row) {
    const bool moves = command == "shakes" || command == "pans";
    if (moves) SetWorldSpace(true);
    std::string malformed;
    try {
        if (command == "shakes") co_await DoShakeCommand(words);
        else if (command == "pans") co_await DoPanCommand(words);
        else if (command == "zooms") co_await DoZoomCommand(words);
        else LogRowFault(row, "the line is not a camera command");
    } catch (const MalformedRow& e) {
        malformed = e.what();
    } catch (const ZoomCancelled& e) {
        Debug::LogWarning(e.what());
    }
    if (!malformed.empty()) LogRowFault(row, malformed);
    // Placed after the catch blocks, so a malformed pan also gets its canvas mode restored before
    // the story advances.
    if (moves) SetWorldSpace(false);
    NextRow();
}

// The word count selects the form: "shakes slightly" has 2, "shakes for 2 seconds" has 4 with the
// time at index 2, "shakes strongly for 2 seconds" has 5 with it at index 3. Other counts start no
// shake.
engine::Task<> CameraHandler::DoShakeCommand(std::vector<std::string> commandLine) {
    switch (commandLine.size()) {
        case 1: co_await Shake("normally", kDefaultShakeSeconds); break;
        case 2: co_await Shake(commandLine[1], kDefaultShakeSeconds); break;
        case 4: co_await Shake("normally", Seconds(commandLine[2])); break;
        case 5: co_await Shake(commandLine[1], Seconds(commandLine[3])); break;
        default: break;
    }
}

// The handle is deliberately not reset here, so the next tap still finds it and recentres the
// camera, even when the shake has ended.
engine::Task<> CameraHandler::Shake(std::string intensity, float seconds) {
    const float strength = ShakeStrength(intensity);
    if (strength > 0 && m_camTrans)
        m_shakeTweener = engine::TweenShakePosition(*m_camTrans, seconds, strength, kShakeVibrato, kShakeRandomness, true);
    while (Active(m_shakeTweener)) co_await engine::Yield();
    co_await engine::Delay(kAfterShakeMs);
}

engine::Task<> CameraHandler::PanTo(size_t position, float seconds) {
    if (!m_camTrans) co_return;
    m_panTweener = engine::TweenMove(*m_camTrans, PositionOf(position), seconds).SetEase(engine::Ease::Linear);
    co_await WhilePanning();
}

// Polls the member, not a copy, so a tap that completes and resets the pan releases the waiting
// row.
engine::Task<> CameraHandler::WhilePanning() {
    while (Active(m_panTweener)) co_await engine::Yield();
}

engine::Task<> CameraHandler::DoPanCommand(std::vector<std::string> commandLine) {
    if (commandLine.size() == 2) {
        // Sweeps to the left marker and back to the middle, 0.8 seconds each way. A tap completes
        // just the leg in progress; the second still runs.
        co_await PanTo(0, kQuickPanSeconds);
        co_await PanTo(1, kQuickPanSeconds);
    } else {
        if (commandLine.size() < 3) throw MalformedRow("a pan names its target as the third word");
        const std::string target = engine::ToLowerInvariant(commandLine[2]);
        if (target == "left" || target == "middle" || target == "right") {
            // These indexes follow the order of m_camPos: left, middle, right.
            const size_t index = target == "left" ? 0 : (target == "middle" ? 1 : 2);
            if (m_camTrans)
                m_panTweener = engine::TweenMove(*m_camTrans, PositionOf(index), kPanSeconds).SetEase(engine::Ease::Linear);
        } else if (target == "cg") {
            if (commandLine.size() < 4) throw MalformedRow("\"cg\" needs a clip name or \"ended\"");
            if (commandLine[3] == "ended") {
                // The fades are awaited one after the other, so the animation is told to stop only
                // when both have finished.
                co_await BackgroundHandler::Instance()->FadeOut();
                co_await RequisiteHandler::Instance()->FadeOut();
                if (m_camAnim) m_camAnim->SetTrigger("Stop");
            } else {
                co_await PlayCg(commandLine[3]);
            }
        }
    }
    // Clearing the finished pan matters: a leftover handle would make the next tap take the pan
    // branch and never reach a zoom reset.
    if (m_panTweener) {
        co_await WhilePanning();
        m_panTweener.reset();
    }
}

// Book "b1" and clip "c2" give the key "b1/c2". An absent key and a failed load both leave
// controller null and share one error.
engine::Task<> CameraHandler::PlayCg(std::string clip) {
    const std::string key = StoryHandler::Instance()->bookId() + "/" + clip;
    std::shared_ptr<engine::AnimatorOverrideController> controller;
    if (engine::Addressables::Exists(key)) {
        auto op = engine::Addressables::LoadAssetAsync(key, engine::ContentKind::AnimatorOverride);
        co_await op->Task();
        if (op->Status() == engine::AsyncOperationStatus::Succeeded) controller = op->Result<engine::AnimatorOverrideController>();
    }
    if (!controller) {
        Debug::LogError("Could not find the clip file " + clip);
        co_return;
    }
    if (!m_camAnim) co_return;
    // Override assets play the camera's own state machine.
    if (!controller->runtimeAnimatorController)
        controller->runtimeAnimatorController = std::dynamic_pointer_cast<engine::AnimatorController>(baseController_);
    // The controller is assigned before the trigger is set, so that "Play" reaches the new one.
    m_camAnim->runtimeAnimatorController = controller;
    m_camAnim->SetTrigger("Play");
    // Waits one yield, not the length of the animation, so the story goes on while the CG plays.
    co_await engine::Yield();
}

// The word count fixes where each value sits: "zooms to right" has 3 words, "zooms more to right"
// 4, "zooms for 3 seconds to right" 6 and "zooms more for 3 seconds to right" 7. Forms without a
// strength use "less".
engine::Task<> CameraHandler::DoZoomCommand(std::vector<std::string> commandLine) {
    const auto& w = commandLine;
    switch (w.size()) {
        case 2: co_await ZoomReset(); break;
        case 3: co_await Zoom(w[2], "less", 0); break;
        case 4: co_await Zoom(w[3], w[1], 0); break;
        case 6: co_await Zoom(w[5], "less", Seconds(w[2])); break;
        case 7: co_await Zoom(w[6], w[1], Seconds(w[3])); break;
        default: break;
    }
}

// The camera moves for 1.5 seconds whatever the argument; seconds only sets how long the row is
// held. With 0 the story advances during the move, with 3 it waits 1.5 seconds beyond it. The
// tween handles are not stored, so a tap does not shorten this zoom.
engine::Task<> CameraHandler::Zoom(std::string posKey, std::string zoom, float seconds) {
    m_zoomAction = std::make_shared<engine::CancellationTokenSource>();
    if (m_cam) engine::TweenOrthoSize(*m_cam, ZoomSize(zoom), kZoomSeconds).SetEase(engine::Ease::Linear);
    if (m_camTrans) engine::TweenMove(*m_camTrans, ZoomPosition(posKey), kZoomSeconds).SetEase(engine::Ease::Linear);
    const double ms = std::nearbyint(static_cast<double>(seconds) * 1000.0);  // halves to even
    if (ms > 0) co_await engine::Delay(ms);
}

engine::Task<> CameraHandler::ZoomReset() {
    // The local pointer lets this reset watch its own source even if a later zoom replaces
    // m_zoomAction.
    auto action = std::make_shared<engine::CancellationTokenSource>();
    m_zoomAction = action;
    if (m_cam) m_zoomTweener = engine::TweenOrthoSize(*m_cam, kRestSize, kZoomSeconds).SetEase(engine::Ease::Linear);
    if (m_camTrans) m_zoomMoveTweener = engine::TweenMove(*m_camTrans, PositionOf(1), kZoomSeconds).SetEase(engine::Ease::Linear);
    bool cancelled = false;
    while (Active(m_zoomTweener) || Active(m_zoomMoveTweener)) {
        co_await engine::Yield();
        if (action->IsCancellationRequested()) {
            cancelled = true;
            break;
        }
    }
    // A cancelled reset jumps to the rest framing.
    if (m_zoomTweener) m_zoomTweener->Complete();
    if (m_zoomMoveTweener) m_zoomMoveTweener->Complete();
    m_zoomTweener.reset();
    m_zoomMoveTweener.reset();
    // Cleared only if still this reset's own, so a newer action is not lost.
    if (m_zoomAction == action) m_zoomAction = nullptr;
    // Thrown last, when the framing is final and the handles are empty.
    if (cancelled) throw ZoomCancelled();
}

// One tap ends one movement, tested in the order shake, pan, zoom reset.
void CameraHandler::OnClickDialog() {
    if (m_shakeTweener) {
        if (m_camTrans) m_camTrans->SetPosition(PositionOf(1));
        m_shakeTweener->Kill();
        m_shakeTweener.reset();
    } else if (m_panTweener) {
        m_panTweener->Complete();
        m_panTweener.reset();
    } else if (m_zoomTweener || m_zoomMoveTweener) {
        // Only requests the cancellation; ZoomReset sees it after its next yield and does the jump
        // and cleanup itself.
        if (m_zoomAction) m_zoomAction->Cancel();
    }
}

void CameraHandler::OnCmdFadedOut() {
    // Only the position is restored; the orthographic size of an earlier zoom remains until a
    // reset.
    if (m_camTrans) m_camTrans->SetPosition(PositionOf(1));
}

}  // namespace Tavrek::Story
