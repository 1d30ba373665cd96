/*
 * Chains single-jump tweens into an endless hop: Play waits and starts the first Jump, and each
 * Jump starts the next from its own completion callback. Stop breaks the chain and destroys the
 * object, so the component is finished after it.
 */
#include "game/story/reader/dialogue/UIJumpEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/text/Numbers.h"
#include "engine/tween/UiTweens.h"

namespace Tavrek::Story::UI {

void UIJumpEffect::Start() {
    rectTransform = engine::RectTransformOf(gameObject());
    if (m_playOnAwake) Play(m_awakePlayDelay);
}

engine::Task<> UIJumpEffect::Play(float delay) {
    m_cts = engine::CancellationTokenSource();
    const auto token = m_cts.Token();
    try {
        // Seconds become milliseconds: a delay of 0.25 waits 250.
        co_await engine::Delay(engine::RoundToEven(delay * 1000.0), token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    } catch (const engine::TaskCanceledException&) {
        co_return;
    }
    if (!token.IsCancellationRequested()) Jump();
}

void UIJumpEffect::Jump() {
    if (!rectTransform) return;
    // The target is the current position, so the dot lands where it took off and repeated hops do
    // not drift.
    m_sequence = engine::TweenJumpAnchorPos(*rectTransform, rectTransform->anchoredPosition(), m_jumpPower, 1, m_duration)
                     .SetTarget(gameObject())
                     .OnComplete([this] { Jump(); });
}

void UIJumpEffect::Stop() {
    // The completion callback holds a bare this, so the tween is killed before the object goes.
    // The cancel ends a Play that is still in its delay.
    m_sequence.Kill();
    m_cts.Cancel();
    engine::Destroy(&gameObject());
}

}  // namespace Tavrek::Story::UI
