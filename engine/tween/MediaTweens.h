#pragma once
// Tweens of media components; each targets its component (see TransformTweens.h).
#include "engine/media/audio/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/images/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {

// The alpha alone: the colour's other channels are read again at every step.
Tween TweenFade(SpriteRenderer& renderer, float alpha, float duration);
Tween TweenColor(SpriteRenderer& renderer, Color to, float duration);
Tween TweenVolume(AudioSource& source, float volume, float duration);
Tween TweenOrthoSize(Camera& camera, float size, float duration);

}  // namespace engine
