/*
 * Loads the named track, compares it with the clip the source holds, then saves its name and
 * starts it. The two row commands advance the story whether or not the track was found and do not
 * wait for a fade to finish; the resume path leaves the story where it is.
 */
#include "game/story/engine/assets/BgmHandler.h"

#include "engine/core/Debug.h"
#include "game/story/engine/dispatch/StoryPrefs.h"

namespace Tavrek::Story {

using engine::Debug;

const BgmHandler::Kind& BgmHandler::kind() const {
    static const Kind music{"@bgm", "the line is not a music command", false};
    return music;
}

engine::Task<> BgmHandler::Plays(std::string name) {
    Bgm* record = co_await Get(name);
    const bool found = record && record->asset;
    auto* source = m_camAudioSource.get();
    if (!source) {
        NextRow();
        co_return;
    }
    // Clips are compared by name, and whether the source is playing is not asked, unlike in
    // FadesIn.
    if (found && source->clip && source->clip->name() == record->name) {
        Debug::LogError("--------背音同樣既名 唔做動作--------");
        NextRow();
        co_return;
    }
    // A track that could not be loaded still silences the current one, but StoryBGM keeps the
    // earlier name.
    if (source->isPlaying()) source->Stop();
    if (found) {
        StoryPrefs::SetString(StoryPrefs::ChapterKey("StoryBGM"), record->name);
        source->clip = record->asset;
        source->Play();
    }
    NextRow();
}

engine::Task<> BgmHandler::FadesIn(std::string name) {
    Bgm* record = co_await Get(name);
    auto* source = m_camAudioSource.get();
    if (record && record->asset && source) {
        StoryPrefs::SetString(StoryPrefs::ChapterKey("StoryBGM"), record->name);
        // The same track playing goes on as it is.
        const bool sameClip = source->clip && source->clip->name() == record->name;
        // Another track takes 0.5 seconds to fade out and the new one 0.5 to fade in, while the
        // story has already moved on.
        if (!source->isPlaying() || !sameClip) AudioFades::FadeOutThenIn(*source, record->asset, kFadeSeconds);
    }
    NextRow();
}

engine::Task<> BgmHandler::ReadOldRecord(std::string bgm) {
    Bgm* record = co_await Get(bgm);
    auto* source = m_camAudioSource.get();
    if (!source) co_return;
    // Stopped before the record is checked, so a missing track leaves silence.
    if (source->isPlaying()) source->Stop();
    if (record && record->asset) {
        source->clip = record->asset;
        source->Play();
    } else {
        Debug::LogWarning("Cannot get BGM Assets " + bgm);
    }
}

}  // namespace Tavrek::Story
