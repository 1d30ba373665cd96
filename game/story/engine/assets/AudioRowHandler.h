#pragma once
// The rows of a story audio source ("@bgm", "@sfx"): "plays <name>", "stops", "fades in <name>"
// and "fades out". Stops and fades out act at once and advance; plays and fades in are the
// kind's own (Plays, FadesIn) and advance once their action has started. The source fades out
// when a scene load begins while the handler is enabled. Other rows of the keyword are skipped as
// faulty.
#include <memory>
#include <string>

#include "engine/media/audio/AudioClip.h"
#include "engine/media/audio/AudioSource.h"
#include "game/foundation/startup/SceneController.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"
#include "game/story/engine/assets/AudioFades.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

template <class TSingleton, class TAsset>
class AudioRowHandler : public AddressableAssetHandler<TSingleton, TAsset, std::shared_ptr<engine::AudioClip>> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::AudioSource> m_camAudioSource;

    void CreateAsset(TAsset& obj, std::shared_ptr<engine::AudioClip> asset) override { obj.asset = std::move(asset); }

    void OnPlotExecute(Plot& plot) override {
        if (kind().substitutesEveryRow)
            plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
        if (!plot.IsCommand() || plot.Keyword() != kind().keyword) return;
        if (!Audible()) return NextRow();
        const AudioFades::AudioRow row = AudioFades::ReadAudioRow(plot.Line);
        switch (row.verb) {
        case AudioFades::AudioVerb::Plays: Plays(row.name); break;
        case AudioFades::AudioVerb::FadesIn: FadesIn(row.name); break;
        case AudioFades::AudioVerb::Stops:
            if (m_camAudioSource) m_camAudioSource->Stop();
            NextRow();
            break;
        case AudioFades::AudioVerb::FadesOut:
            FadeOut();
            NextRow();
            break;
        case AudioFades::AudioVerb::None: SkipFaultyRow(plot, kind().notACommand); break;
        }
    }

    // Sets the clip, plays it from volume 0 and fades it up to 1.
    void FadeIn(std::shared_ptr<engine::AudioClip> clip) {
        if (m_camAudioSource) AudioFades::FadeInClip(*m_camAudioSource, std::move(clip), kFadeSeconds);
    }
    // Fades the volume to 0, then stops the source (also at the chapter end and a scene load).
    void FadeOut() {
        if (m_camAudioSource) AudioFades::FadeOutAndStop(*m_camAudioSource, kFadeSeconds);
    }

protected:
    struct Kind {
        const char* keyword;
        // The fault of a row of the keyword that is none of the four commands.
        const char* notACommand;
        // Choice-variable tokens are replaced in every row received, not only the kind's own.
        bool substitutesEveryRow;
    };
    virtual const Kind& kind() const = 0;
    // Whether rows play; otherwise they only advance.
    virtual bool Audible() const { return true; }
    virtual engine::Task<> Plays(std::string name) = 0;
    virtual engine::Task<> FadesIn(std::string name) = 0;

    void OnEnable() override {
        if (SceneController::instance)
            sceneLoadSubscription_ = SceneController::instance->onSceneLoad.Add([this] { FadeOut(); }, this);
    }
    void OnDisable() override {
        if (SceneController::instance && sceneLoadSubscription_)
            SceneController::instance->onSceneLoad.Remove(sceneLoadSubscription_);
        sceneLoadSubscription_ = 0;
    }
    engine::Task<std::shared_ptr<engine::AudioClip>> LoadContent(std::string key) override {
        return this->LoadAddressable(std::move(key), engine::ContentKind::Audio);
    }

private:
    int sceneLoadSubscription_ = 0;
};

}  // namespace Tavrek::Story
