/*
 * Volume fades for an audio source, with FadeVolume as the base the other two build on. They
 * return at once while the tween runs on.
 */
#include "game/story/engine/AudioFades.h"

#include "engine/core/GameObject.h"
#include "engine/tween/MediaTweens.h"

namespace Tavrek::Story::AudioFades {

void FadeVolume(engine::AudioSource& source, float to, float seconds, std::function<void()> done) {
    engine::Ref<engine::AudioSource> ref = &source;
    // The callback is dropped if the source is gone by the end, so callbacks may use the source
    // without checking it again.
    engine::TweenVolume(source, to, seconds).SetEase(engine::Ease::Linear).OnComplete([ref, done = std::move(done)] {
        if (ref && done) done();
    });
}

void FadeInClip(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, float seconds) {
    source.clip = std::move(clip);
    // Silenced before Play, so the clip does not start at the old volume.
    source.SetVolume(0);
    source.Play();
    FadeVolume(source, 1, seconds);
}

void FadeOutAndStop(engine::AudioSource& source, float seconds) {
    engine::Ref<engine::AudioSource> ref = &source;
    FadeVolume(source, 0, seconds, [ref] { ref->Stop(); });
}

}  // namespace Tavrek::Story::AudioFades
