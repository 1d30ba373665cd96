/*
 * Offers callers a method to start each effect, a query per reward to poll for arriving particles,
 * and two checks for the end of a whole group. Within the class only Update writes the last counts
 * and arrival flags, reaching them through a table in the source file, so each reward effect needs
 * its own count and flag here. The arrival queries return what the last Update stored, whereas the
 * two group checks ask the effects at the moment of the call.
 */
#pragma once
// The reward particle effects, one per kind of reward, each flying to its counter, with an arrival
// flag per effect recomputed every frame (before the counters' routines read it): true once some
// particles have vanished since the last frame, or while the effect is stopped. Also the three
// card level-up effects. The emission rate is the particle count plus one, clamped to 0..500.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// remove themselves.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/ParticleSystem.h"

class ParticleController : public engine::Component {
public:
    // Reached at a particle count of 499, since the rate is the count plus one.
    static constexpr int kMaxEmissionRate = 500;

    // Null before the first Awake and again after the kept instance is destroyed, so callers have
    // to check it.
    static ParticleController* instance;

    // A reference may stay unset: showing that effect does nothing, and Update treats it as
    // stopped, which makes its arrival flag true.
    engine::Ref<engine::ParticleSystem> getGemParticleEffect, getTicketParticleEffect, getCoinParticleEffect,
        getMoonstoneParticleEffect, getMoneyParticleEffect, getEXPSParticleEffect, getEXPMParticleEffect,
        getEXPLParticleEffect, getUniMaterialParticleEffect, getFireMaterialParticleEffect,
        getWaterMaterialParticleEffect, getEarthMaterialParticleEffect, getEnergyDrinkParticleEffect;
    // The counts seen by the previous Update, against which a drop is measured. Starting from 0
    // they cannot show a drop on the first Update, so only a stopped effect raises its flag then.
    int lastGemParticleCount = 0, lastTicketParticleCount = 0, lastCoinParticleCount = 0,
        lastMoonstoneParticleCount = 0, lastMoneyParticleCount = 0, lastEXPSParticleCount = 0,
        lastEXPMParticleCount = 0, lastEXPLParticleCount = 0, lastUniMaterialParticleCount = 0,
        lastFireMaterialParticleCount = 0, lastWaterMaterialParticleCount = 0, lastEarthMaterialParticleCount = 0,
        lastEnergyDrinkParticleCount = 0;
    // False until the first Update. After that the flag of an idle effect is true, so a true flag
    // alone does not prove that anything was shown.
    bool gemParticleArriveEndPoint = false, ticketParticleArriveEndPoint = false, coinParticleArriveEndPoint = false,
         moonstoneParticleArriveEndPoint = false, moneyParticleArriveEndPoint = false,
         expSParticleArriveEndPoint = false, expMParticleArriveEndPoint = false, expLParticleArriveEndPoint = false,
         uniMaterialParticleArriveEndPoint = false, fireMaterialParticleArriveEndPoint = false,
         waterMaterialParticleArriveEndPoint = false, earthMaterialParticleArriveEndPoint = false,
         energyDrinkParticleArriveEndPoint = false;

    // Not covered by Update, so they have neither a last count nor an arrival flag;
    // IsAllLevelUpEffectsStopped is the way to follow them.
    engine::Ref<engine::ParticleSystem> levelUpEXPSParticleEffect, levelUpEXPMParticleEffect, levelUpEXPLParticleEffect;
    // Where each level-up effect is moved before it plays. One left unset keeps its effect in
    // place.
    engine::Ref<engine::Transform> levelUpEXPSParticleEffectStartPos, levelUpEXPMParticleEffectStartPos,
        levelUpEXPLParticleEffectStartPos;

    // The count only sets the emission rate: 0 still emits at rate 1, and a negative count gives
    // rate 0. A second call replaces the rate and calls Play again; the two counts are not added
    // up.
    void ShowGetGemEffect(int particleCount);
    void ShowGetTicketEffect(int particleCount);
    void ShowGetCoinEffect(int particleCount);
    void ShowGetMoonstoneEffect(int particleCount);
    void ShowGetMoneyEffect(int particleCount);
    void ShowGetEXPSEffect(int particleCount);
    void ShowGetEXPMEffect(int particleCount);
    void ShowGetEXPLEffect(int particleCount);
    void ShowGetUniMaterialEffect(int particleCount);
    void ShowGetFireMaterialEffect(int particleCount);
    void ShowGetWaterMaterialEffect(int particleCount);
    void ShowGetEarthMaterialEffect(int particleCount);
    void ShowGetEnergyDrinkEffect(int particleCount);
    // Unlike the reward methods, the level-up methods play no sound.
    void ShowLevelUpEXPSEffect(int particleCount);
    void ShowLevelUpEXPMEffect(int particleCount);
    void ShowLevelUpEXPLEffect(int particleCount);

    // A snapshot from the last Update. Right after the effect is started it can still be true from
    // the idle time before, so a caller that waits for arrivals must let an Update pass first.
    bool IsGetGemEffectArriveEndPoint() const { return gemParticleArriveEndPoint; }
    bool IsGetTicketEffectArriveEndPoint() const { return ticketParticleArriveEndPoint; }
    bool IsGetCoinEffectArriveEndPoint() const { return coinParticleArriveEndPoint; }
    bool IsGetMoonstoneEffectArriveEndPoint() const { return moonstoneParticleArriveEndPoint; }
    bool IsGetMoneyEffectArriveEndPoint() const { return moneyParticleArriveEndPoint; }
    bool IsGetEXPSEffectArriveEndPoint() const { return expSParticleArriveEndPoint; }
    bool IsGetEXPMEffectArriveEndPoint() const { return expMParticleArriveEndPoint; }
    bool IsGetEXPLEffectArriveEndPoint() const { return expLParticleArriveEndPoint; }
    bool IsGetUniMaterialEffectArriveEndPoint() const { return uniMaterialParticleArriveEndPoint; }
    bool IsGetFireMaterialEffectArriveEndPoint() const { return fireMaterialParticleArriveEndPoint; }
    bool IsGetWaterMaterialEffectArriveEndPoint() const { return waterMaterialParticleArriveEndPoint; }
    bool IsGetEarthMaterialEffectArriveEndPoint() const { return earthMaterialParticleArriveEndPoint; }
    bool IsGetEnergyDrinkEffectArriveEndPoint() const { return energyDrinkParticleArriveEndPoint; }

    // True when each reward effect is unset or stopped, which also holds before anything has been
    // shown.
    bool IsAllGetEffectsStopped() const;
    bool IsAllLevelUpEffectsStopped() const;

    // The emission rate a particle count gives.
    static float EmissionRate(int particleCount);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The common end of the Show methods. It ignores a null effect, and skips the sound when there
    // is no AudioManager.
    void Emit(engine::ParticleSystem* effect, int particleCount, bool sound);
    // Moves the effect to startPos, if there is one, before handing it to Emit without sound.
    void ShowLevelUp(engine::ParticleSystem* effect, engine::Transform* startPos, int particleCount);
};
