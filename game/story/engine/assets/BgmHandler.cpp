#include "game/story/engine/assets/BgmHandler.h"

#include "engine/core/Debug.h"
#include "game/foundation/startup/SceneController.h"
#include "game/story/engine/assets/AudioFades.h"
#include "game/story/engine/dispatch/StoryPrefs.h"

namespace Tavrek::Story {

using engine::Debug;

namespace {
void Advance() { StoryHandler::Instance()->NextPlot(1); }
}  // namespace

void BgmHandler::OnEnable() {
    if (SceneController::instance)
        sceneLoadSubscription_ = SceneController::instance->onSceneLoad.Add([this] { ExitStoryFadeOutBgm(); }, this);
}

void BgmHandler::OnDisable() {
    if (SceneController::instance && sceneLoadSubscription_) SceneController::instance->onSceneLoad.Remove(sceneLoadSubscription_);
    sceneLoadSubscription_ = 0;
}

void BgmHandler::OnPlotExecute(Plot& plot) {
    if (!plot.IsCommand() || plot.Keyword() != "@bgm") return;
    const AudioFades::AudioRow row = AudioFades::ReadAudioRow(plot.Line);
    switch (row.verb) {
    case AudioFades::AudioVerb::Plays: Plays(row.name); break;
    case AudioFades::AudioVerb::FadesIn: FadesIn(row.name); break;
    case AudioFades::AudioVerb::Stops:
        if (m_camAudioSource) m_camAudioSource->Stop();
        Advance();
        break;
    case AudioFades::AudioVerb::FadesOut:
        FadeOutBgm();
        Advance();
        break;
    case AudioFades::AudioVerb::None:
        Debug::LogError("Row " + std::to_string(plot.id) + ": \"@bgm " + plot.Line + "\" is not a music command");
        Advance();
        break;
    }
}

engine::Task<> BgmHandler::Plays(std::string name) {
    Bgm* record = co_await Get(name);
    const bool found = record && record->asset;
    auto* source = m_camAudioSource.get();
    if (!source) {
        Advance();
        co_return;
    }
    if (found && source->clip && source->clip->name() == record->name) {
        Debug::LogError("--------背音同樣既名 唔做動作--------");
        Advance();
        co_return;
    }
    if (source->isPlaying()) source->Stop();
    if (found) {
        StoryPrefs::SetString(StoryPrefs::ChapterKey("StoryBGM"), record->name);
        source->clip = record->asset;
        source->Play();
    }
    Advance();
}

engine::Task<> BgmHandler::FadesIn(std::string name) {
    Bgm* record = co_await Get(name);
    auto* source = m_camAudioSource.get();
    if (record && record->asset && source) {
        StoryPrefs::SetString(StoryPrefs::ChapterKey("StoryBGM"), record->name);
        // The same track playing goes on as it is.
        const bool sameClip = source->clip && source->clip->name() == record->name;
        if (!source->isPlaying() || !sameClip) AudioFades::FadeOutThenIn(*source, record->asset, kFadeSeconds);
    }
    Advance();
}

void BgmHandler::FadeInBgm(std::shared_ptr<engine::AudioClip> clip) {
    if (m_camAudioSource) AudioFades::FadeInClip(*m_camAudioSource, std::move(clip), kFadeSeconds);
}

void BgmHandler::FadeOutBgm() {
    if (m_camAudioSource) AudioFades::FadeOutAndStop(*m_camAudioSource, kFadeSeconds);
}

engine::Task<> BgmHandler::ReadOldRecord(std::string bgm) {
    Bgm* record = co_await Get(bgm);
    auto* source = m_camAudioSource.get();
    if (!source) co_return;
    if (source->isPlaying()) source->Stop();
    if (record && record->asset) {
        source->clip = record->asset;
        source->Play();
    } else {
        Debug::LogWarning("Cannot get BGM Assets " + bgm);
    }
}

}  // namespace Tavrek::Story
