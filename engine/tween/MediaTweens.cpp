#include "engine/tween/MediaTweens.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Tween TweenFade(SpriteRenderer& r, float alpha, float duration) {
    return TweenManager::To<float>(
               [&r] { return r.color.a; }, [&r](const float& a) { r.color.a = a; }, alpha, duration)
        .SetTarget(r);
}

Tween TweenColor(SpriteRenderer& r, Color to, float duration) {
    return TweenManager::To<Color>([&r] { return r.color; }, [&r](const Color& c) { r.color = c; }, to, duration)
        .SetTarget(r);
}

Tween TweenVolume(AudioSource& s, float volume, float duration) {
    return TweenManager::To<float>([&s] { return s.volume(); }, [&s](const float& v) { s.SetVolume(v); }, volume,
                                   duration)
        .SetTarget(s);
}

Tween TweenOrthoSize(Camera& c, float size, float duration) {
    return TweenManager::To<float>([&c] { return c.orthographicSize; }, [&c](const float& v) { c.orthographicSize = v; },
                                   size, duration)
        .SetTarget(c);
}

}  // namespace engine
