/*
 * Tracks how long a clip and its one-shots would sound, without making any. Play and PlayOneShot
 * record what starts and in which frame, and Update counts the time on until each runs out. The
 * clip has one position, while each one-shot has its own time left; pausing holds them all.
 */
#include "engine/media/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/time/Time.h"

namespace engine {

// NaN would pass through clamp, so a volume that is not finite becomes 0.
void AudioSource::SetVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f; }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    if (!clip) return;
    playing_ = true;
    // Lifts a pause, which also lets held one-shots run on; Play does not remove them.
    paused_ = false;
    time_ = 0;
    startFrame_ = Time::frameCount();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    voices_.clear();
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // Read first, because the clip pointer is moved away in the next line.
    double length = oneShot->length();
    voices_.push_back({std::move(oneShot), length, volumeScale, Time::frameCount()});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !voices_.empty()); }

void AudioSource::SetTime(float seconds) {
    double length = clip ? clip->length() : 0;
    time_ = std::clamp(static_cast<double>(std::isfinite(seconds) ? seconds : 0.f), 0.0, length);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (paused_) return;
    int frame = Time::frameCount();
    // A negative pitch counts as 0 and holds the position. At pitch 2 a clip of 3 seconds lasts
    // 1.5.
    double step = static_cast<double>(Time::unscaledDeltaTime()) * std::max(pitch, 0.f);
    if (playing_ && frame != startFrame_) {
        double length = clip ? clip->length() : 0;
        time_ += step;
        if (time_ >= length) {
            if (loop && length > 0) {
                // Keeps the overshoot: a length of 2 reached at 2.2 goes on from 0.2. The length
                // test above keeps zero out of fmod.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (auto& v : voices_)
        if (v.startFrame != frame) v.left -= step;
    std::erase_if(voices_, [](const Voice& v) { return v.left <= 0; });
}

}  // namespace engine
