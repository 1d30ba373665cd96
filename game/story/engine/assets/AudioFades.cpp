/*
 * Builds the fades on one linear volume tween and chains the follow-up, a stop or the next clip's
 * fade in, as its completion callback, so these calls return while the sound is still changing. A
 * separate reader turns a row's text into a verb and a clip name.
 */
#include "game/story/engine/assets/AudioFades.h"

#include "engine/core/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/tween/MediaTweens.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace Tavrek::Story::AudioFades {

void FadeVolume(engine::AudioSource& source, float to, float seconds, std::function<void()> done) {
    engine::Ref<engine::AudioSource> ref = &source;
    engine::TweenVolume(source, to, seconds).SetEase(engine::Ease::Linear).OnComplete([ref, done = std::move(done)] {
        // The lambdas passed in by FadeOutAndStop and FadeOutThenIn dereference their own ref
        // unchecked and rely on this test.
        if (ref && done) done();
    });
}

void FadeInClip(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, float seconds) {
    source.clip = std::move(clip);
    // Must precede both Play, or the clip would start at the old volume, and FadeVolume, which
    // tweens from the current value.
    source.SetVolume(0);
    source.Play();
    FadeVolume(source, 1, seconds);
}

void FadeOutAndStop(engine::AudioSource& source, float seconds) {
    engine::Ref<engine::AudioSource> ref = &source;
    FadeVolume(source, 0, seconds, [ref] { ref->Stop(); });
}

void FadeOutThenIn(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, float seconds) {
    if (!source.isPlaying()) return FadeInClip(source, std::move(clip), seconds);
    engine::Ref<engine::AudioSource> ref = &source;
    FadeVolume(source, 0, seconds, [ref, clip = std::move(clip), seconds] { FadeInClip(*ref, clip, seconds); });
}

// The name is the last word, so "fades in calm rain" gives "rain". "plays" or "fades in" without a
// name yields None.
AudioRow ReadAudioRow(const std::string& line) {
    const auto words = StoryText::Words(line);
    const std::string command = engine::ToLowerInvariant(words[0]);
    const bool named = words.size() >= 2;
    if (command == "plays" && named) return {AudioVerb::Plays, words.back()};
    if (command == "stops") return {AudioVerb::Stops, {}};
    if (command == "fades" && named && words[1] == "in" && words.size() >= 3) return {AudioVerb::FadesIn, words.back()};
    if (command == "fades" && named && words[1] == "out") return {AudioVerb::FadesOut, {}};
    return {};
}

}  // namespace Tavrek::Story::AudioFades
