/*
 * Carries out the story's sound rows on one camera audio source. OnPlotExecute picks the command,
 * and each path for an "@sfx" row ends in Advance, even with sound switched off or a bad row,
 * because the story would otherwise stand still. Plays and FadesIn first await the clip by name,
 * then advance once playback has started, without waiting for the sound to end. Leaving the scene
 * is watched through a subscription held from OnEnable to OnDisable.
 */
#include "game/story/engine/SfxHandler.h"

#include "engine/core/Debug.h"
#include "engine/text/Strings.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/story/engine/AudioFades.h"
#include "game/story/engine/StoryText.h"

namespace Tavrek::Story {

using engine::Debug;

namespace {
void Advance() { StoryHandler::Instance()->NextPlot(1); }
}  // namespace

void SfxHandler::OnEnable() {
    if (SceneController::instance)
        sceneLoadSubscription_ = SceneController::instance->onSceneLoad.Add([this] { ExitStoryFadeOutSfx(); }, this);
}

void SfxHandler::OnDisable() {
    if (SceneController::instance && sceneLoadSubscription_) SceneController::instance->onSceneLoad.Remove(sceneLoadSubscription_);
    // Zero stands for no subscription, so a repeated disable removes nothing.
    sceneLoadSubscription_ = 0;
}

void SfxHandler::OnPlotExecute(Plot& plot) {
    // The line is rewritten in the plot itself, before the keyword check, so this happens for rows
    // of other kinds too.
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
    if (!plot.IsCommand() || plot.Keyword() != "@sfx") return;
    if (!AudioManager::isSFXOn) return Advance();
    const auto words = StoryText::Words(plot.Line);
    const std::string command = engine::ToLowerInvariant(words[0]);
    const bool named = words.size() >= 2;
    // The name is the last word: "plays door" plays "door".
    if (command == "plays" && named) {
        Plays(words.back());
    } else if (command == "stops") {
        if (m_camAudioSource) m_camAudioSource->Stop();
        Advance();
    } else if (command == "fades" && named && words[1] == "in" && words.size() >= 3) {
        FadesIn(words.back());
    } else if (command == "fades" && named && words[1] == "out") {
        FadeOutSfx();
        Advance();
    } else {
        Debug::LogError("Row " + std::to_string(plot.id) + ": \"@sfx " + plot.Line + "\" is not a sound command");
        Advance();
    }
}

// The name is taken by value because the coroutine can outlive the word list it came from.
engine::Task<> SfxHandler::Plays(std::string name) {
    Sfx* record = co_await Get(name);
    if (auto* source = m_camAudioSource.get()) {
        // The old sound stops even when the new name has no clip.
        if (source->isPlaying()) source->Stop();
        if (record && record->asset) {
            source->clip = record->asset;
            source->Play();
        }
    }
    Advance();
}

engine::Task<> SfxHandler::FadesIn(std::string name) {
    Sfx* record = co_await Get(name);
    auto* source = m_camAudioSource.get();
    if (record && record->asset && source) {
        if (source->isPlaying()) {
            engine::Ref<engine::AudioSource> ref = source;
            // A playing sound is faded out first and the new clip starts from that fade's
            // callback, so the change takes two fade lengths. The callback holds the clip itself,
            // not the record.
            AudioFades::FadeVolume(*source, 0, kFadeSeconds,
                                   [ref, clip = record->asset] { AudioFades::FadeInClip(*ref, clip, kFadeSeconds); });
        } else {
            AudioFades::FadeInClip(*source, record->asset, kFadeSeconds);
        }
    }
    Advance();
}

void SfxHandler::FadeInSfx(std::shared_ptr<engine::AudioClip> clip) {
    if (m_camAudioSource) AudioFades::FadeInClip(*m_camAudioSource, std::move(clip), kFadeSeconds);
}

void SfxHandler::FadeOutSfx() {
    if (m_camAudioSource) AudioFades::FadeOutAndStop(*m_camAudioSource, kFadeSeconds);
}

}  // namespace Tavrek::Story
