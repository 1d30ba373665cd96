#pragma once
// The battle's named sounds and its music and effect sources. The least of it so far: a sound is
// logged by name and nothing plays.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "game/foundation/titledata/cards/CardType.h"

namespace engine {
class AudioSource;
}

class BattleAudio : public engine::Component {
public:
    static inline BattleAudio* instance = nullptr;

    engine::Ref<engine::AudioSource> bgm_audioSource;
    engine::Ref<engine::AudioSource> sfx_audioSource;

    // Plays the clip of that name once.
    void PlayAudio(const std::string& _audioName);
    // Plays the element's name followed by the given name ("Fire" + "SkillAttack").
    void ClassificationElement(const std::string& _audioName, CardType::ElementType _element);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
