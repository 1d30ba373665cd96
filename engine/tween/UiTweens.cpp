#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
TweenGetter<Vector2> Anchored(RectTransform& rt) {
    return [&rt] { return rt.anchoredPosition(); };
}
TweenSetter<Vector2> SetAnchored(RectTransform& rt) {
    return [&rt](const Vector2& v) { rt.SetAnchoredPosition(v); };
}

Tween AnchoredAxis(RectTransform& rt, bool y, float to, float duration) {
    return TweenManager::To<float>([&rt, y] { return y ? rt.anchoredPosition().y : rt.anchoredPosition().x; },
                                   [&rt, y](const float& v) {
                                       Vector2 p = rt.anchoredPosition();
                                       (y ? p.y : p.x) = v;
                                       rt.SetAnchoredPosition(p);
                                   },
                                   to, duration)
        .SetTarget(rt);
}
}  // namespace

Tween TweenAnchorPos(RectTransform& rt, Vector2 to, float duration) {
    return TweenManager::To<Vector2>(Anchored(rt), SetAnchored(rt), to, duration).SetTarget(rt);
}
Tween TweenAnchorPosX(RectTransform& rt, float x, float duration) { return AnchoredAxis(rt, false, x, duration); }
Tween TweenAnchorPosY(RectTransform& rt, float y, float duration) { return AnchoredAxis(rt, true, y, duration); }

Tween TweenSizeDelta(RectTransform& rt, Vector2 to, float duration) {
    return TweenManager::To<Vector2>([&rt] { return rt.sizeDelta(); }, [&rt](const Vector2& v) { rt.SetSizeDelta(v); },
                                     to, duration)
        .SetTarget(rt);
}

Tween TweenAnchorMax(RectTransform& rt, Vector2 to, float duration) {
    return TweenManager::To<Vector2>([&rt] { return rt.anchorMax(); }, [&rt](const Vector2& v) { rt.SetAnchorMax(v); },
                                     to, duration)
        .SetTarget(rt);
}

Tween TweenShakeAnchorPos(RectTransform& rt, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut) {
    return TweenShakeAnchorPos(rt, duration, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}
Tween TweenShakeAnchorPos(RectTransform& rt, float duration, Vector2 strength, int vibrato, float randomness,
                          bool fadeOut) {
    return TweenManager::Shake<Vector2>(Anchored(rt), SetAnchored(rt), duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(rt);
}
Tween TweenPunchAnchorPos(RectTransform& rt, Vector2 punch, float duration, int vibrato, float elasticity) {
    return TweenManager::Punch<Vector2>(Anchored(rt), SetAnchored(rt), punch, duration, vibrato, elasticity)
        .SetTarget(rt);
}
Tween TweenJumpAnchorPos(RectTransform& rt, Vector2 to, float jumpPower, int numJumps, float duration) {
    return TweenManager::Jump<Vector2>(Anchored(rt), SetAnchored(rt), to, jumpPower, numJumps, duration).SetTarget(rt);
}

Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
    return TweenManager::To<float>([&group] { return group.alpha(); }, [&group](const float& a) { group.SetAlpha(a); },
                                   alpha, duration)
        .SetTarget(group);
}

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    return TweenManager::To<float>([&graphic] { return graphic.color.a; },
                                   [&graphic](const float& a) { graphic.color.a = a; }, alpha, duration)
        .SetTarget(graphic);
}

Tween TweenColor(Graphic& graphic, Color to, float duration) {
    return TweenManager::To<Color>([&graphic] { return graphic.color; },
                                   [&graphic](const Color& c) { graphic.color = c; }, to, duration)
        .SetTarget(graphic);
}

Tween TweenValue(Slider& slider, float value, float duration) {
    return TweenManager::To<float>([&slider] { return slider.value(); }, [&slider](const float& v) { slider.SetValue(v); },
                                   value, duration)
        .SetTarget(slider);
}

}  // namespace engine
