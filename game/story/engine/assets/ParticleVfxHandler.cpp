/*
 * Starts and stops particle effects by name, for story rows and for direct callers. Awake turns
 * the scene's effect list into particleVFXDict and subscribes to the story's rows; from then on
 * Find serves the lookups. OnPlotExecute advances the story without waiting for an effect to end,
 * while EnableParticle and DisableParticle leave the story where it is. OnDestroy gives the
 * subscription back.
 */
#include "game/story/engine/assets/ParticleVfxHandler.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

using engine::Debug;

ParticleVfxHandler* ParticleVfxHandler::instance = nullptr;

bool ParticleVfxHandler::IsEyeEffect(const std::string& name) {
    static const std::array<const char*, 6> kEyes = {"eyeaizen", "eyejun", "eyeronin", "eyeaizenvorn", "eyejunvorn", "eyeroninvorn"};
    // Lower-cases its own copy, so callers may pass any case; Find matches the exact case instead.
    const std::string lower = engine::ToLowerInvariant(name);
    for (const char* eye : kEyes)
        if (lower == eye) return true;
    return false;
}

void ParticleVfxHandler::Awake() {
    instance = this;
    particleVFXDict.clear();
    for (const auto& entry : particleVFX) {
        // emplace keeps the first entry of a name: with "rain" listed twice, the second system is
        // reported and cannot be reached by name.
        if (!particleVFXDict.emplace(entry.particleVFXName, entry.particleVFXPs).second)
            Debug::LogError("ParticleVFX error: the effect table names " + entry.particleVFXName + " twice");
    }
    subscription_ = StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void ParticleVfxHandler::Start() {
    if (!eyeEffectOffset) return;
    const engine::Vector3 at = CharactersHandler::Instance()->GetNPCEyeEffectPosition();
    eyeEffectOffset->SetPosition({at.x, at.y, 0});
}

void ParticleVfxHandler::OnDestroy() {
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.Remove(subscription_);
    // A handler that woke later has already put itself here, and its pointer must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

engine::ParticleSystem* ParticleVfxHandler::Find(const std::string& name) const {
    auto it = particleVFXDict.find(name);
    return it == particleVFXDict.end() ? nullptr : it->second.get();
}

void ParticleVfxHandler::EnableParticle(const std::string& particleName) {
    auto* ps = Find(particleName);
    if (!ps) return;
    ps->gameObject().SetActive(true);
    ps->Play();
}

void ParticleVfxHandler::DisableParticle(const std::string& particleName) {
    auto* ps = Find(particleName);
    if (!ps) return;
    ps->Stop();
    ps->gameObject().SetActive(false);
}

void ParticleVfxHandler::OnPlotExecute(Plot& plot) {
    // The row is passed by reference and rewritten before the keyword test, so the replaced text
    // stays in it for other kinds of rows too.
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
    if (!plot.IsCommand() || plot.Keyword() != "@particlevfx") return;
    const auto words = StoryText::Words(plot.Line);
    if (words.size() < 2) {
        Debug::LogError("ParticleVFX error: Incorrect command format");
        NextRow();
        return;
    }
    const std::string command = engine::ToLowerInvariant(words[0]);
    const std::string name = engine::ToLowerInvariant(words[1]);
    auto* ps = Find(name);
    if (!ps) {
        Debug::LogWarning("No particle vfx of name: " + name);
    } else if (command == "plays") {
        // "Plays EyeJun" is read as "plays" and "eyejun", which also activates the object; an
        // effect outside the eye list only gets Play, and only when it is not running yet.
        if (IsEyeEffect(name)) {
            EnableParticle(name);
        } else {
            if (name == "choicestar" && AudioManager::instance) AudioManager::instance->Play("adorable");
            if (!ps->isPlaying()) ps->Play();
        }
    } else if (command == "stops") {
        if (IsEyeEffect(name)) DisableParticle(name);
        else if (ps->isPlaying()) ps->Stop();
    } else {
        LogRowFault(plot, "the line is not a particle command", "the row is skipped");
    }
    // Unknown names and unknown verbs reach this call too, so they cannot hold the story; a row
    // that is too short has already advanced above and returned.
    NextRow();
}

}  // namespace Tavrek::Story
