#pragma once
// Volume fades of the story's audio sources (linear, on scaled time, targeting the source).
#include <functional>
#include <string>

#include "engine/media/audio/AudioSource.h"

namespace Tavrek::Story::AudioFades {

// Tweens the volume from its value to `to` over seconds, then runs done (if the source still exists).
void FadeVolume(engine::AudioSource& source, float to, float seconds, std::function<void()> done = {});
// The source's clip: set, played from volume 0 and faded up to 1.
void FadeInClip(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, float seconds);
// Faded to 0, then stopped.
void FadeOutAndStop(engine::AudioSource& source, float seconds);
// What is playing fades out first, then the clip fades in; a silent source fades the clip in at once.
void FadeOutThenIn(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, float seconds);

// The verb of an "@bgm"/"@sfx" row and the name it plays: "plays N", "stops", "fades in N", "fades out".
enum class AudioVerb { Plays, Stops, FadesIn, FadesOut, None };
struct AudioRow {
    AudioVerb verb = AudioVerb::None;
    std::string name;
};
AudioRow ReadAudioRow(const std::string& line);

}  // namespace Tavrek::Story::AudioFades
