#pragma once
// Tweens of UI widgets; each targets its component (see TransformTweens.h).
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Slider.h"

namespace engine {

Tween TweenAnchorPos(RectTransform& rt, Vector2 to, float duration);
Tween TweenAnchorPosX(RectTransform& rt, float x, float duration);
Tween TweenAnchorPosY(RectTransform& rt, float y, float duration);
Tween TweenSizeDelta(RectTransform& rt, Vector2 to, float duration);
Tween TweenAnchorMax(RectTransform& rt, Vector2 to, float duration);

// See TweenManager::Shake, Punch and Jump; they act on the anchored position.
Tween TweenShakeAnchorPos(RectTransform& rt, float duration, float strength = 100, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
Tween TweenShakeAnchorPos(RectTransform& rt, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
Tween TweenPunchAnchorPos(RectTransform& rt, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenJumpAnchorPos(RectTransform& rt, Vector2 to, float jumpPower, int numJumps, float duration);

Tween TweenFade(CanvasGroup& group, float alpha, float duration);
// An image's or a text's colour alpha alone (the other channels are read again at every step).
Tween TweenFade(Graphic& graphic, float alpha, float duration);
Tween TweenColor(Graphic& graphic, Color to, float duration);
// Through SetValue, so the change event fires as the value moves.
Tween TweenValue(Slider& slider, float value, float duration);

}  // namespace engine
