/*
 * Plays the rows' sound effects on the camera's audio source, either at once or through a fade.
 * Both ways load the clip first and advance the story without waiting for the sound to end.
 */
#include "game/story/engine/assets/SfxHandler.h"

#include "game/foundation/audio/AudioManager.h"

namespace Tavrek::Story {

const SfxHandler::Kind& SfxHandler::kind() const {
    static const Kind sound{"@sfx", "the line is not a sound command", true};
    return sound;
}

bool SfxHandler::Audible() const { return AudioManager::isSFXOn; }

engine::Task<> SfxHandler::Plays(std::string name) {
    Sfx* record = co_await Get(name);
    if (auto* source = m_camAudioSource.get()) {
        // The old sound stops even when the new clip was not found; FadesIn leaves it playing in
        // that case.
        if (source->isPlaying()) source->Stop();
        if (record && record->asset) {
            source->clip = record->asset;
            source->Play();
        }
    }
    NextRow();
}

engine::Task<> SfxHandler::FadesIn(std::string name) {
    Sfx* record = co_await Get(name);
    auto* source = m_camAudioSource.get();
    if (record && record->asset && source) AudioFades::FadeOutThenIn(*source, record->asset, kFadeSeconds);
    NextRow();
}

}  // namespace Tavrek::Story
