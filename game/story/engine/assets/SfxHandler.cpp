#include "game/story/engine/assets/SfxHandler.h"

#include "engine/core/Debug.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/story/engine/assets/AudioFades.h"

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
    sceneLoadSubscription_ = 0;
}

void SfxHandler::OnPlotExecute(Plot& plot) {
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
    if (!plot.IsCommand() || plot.Keyword() != "@sfx") return;
    if (!AudioManager::isSFXOn) return Advance();
    const AudioFades::AudioRow row = AudioFades::ReadAudioRow(plot.Line);
    switch (row.verb) {
    case AudioFades::AudioVerb::Plays: Plays(row.name); break;
    case AudioFades::AudioVerb::FadesIn: FadesIn(row.name); break;
    case AudioFades::AudioVerb::Stops:
        if (m_camAudioSource) m_camAudioSource->Stop();
        Advance();
        break;
    case AudioFades::AudioVerb::FadesOut:
        FadeOutSfx();
        Advance();
        break;
    case AudioFades::AudioVerb::None:
        Debug::LogError("Row " + std::to_string(plot.id) + ": \"@sfx " + plot.Line + "\" is not a sound command");
        Advance();
        break;
    }
}

engine::Task<> SfxHandler::Plays(std::string name) {
    Sfx* record = co_await Get(name);
    if (auto* source = m_camAudioSource.get()) {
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
    if (record && record->asset && source) AudioFades::FadeOutThenIn(*source, record->asset, kFadeSeconds);
    Advance();
}

void SfxHandler::FadeInSfx(std::shared_ptr<engine::AudioClip> clip) {
    if (m_camAudioSource) AudioFades::FadeInClip(*m_camAudioSource, std::move(clip), kFadeSeconds);
}

void SfxHandler::FadeOutSfx() {
    if (m_camAudioSource) AudioFades::FadeOutAndStop(*m_camAudioSource, kFadeSeconds);
}

}  // namespace Tavrek::Story
