/*
 * Plays the reward and level-up particle effects and works out on each Update which reward effects
 * have particles arriving. The reward methods go straight to Emit with a sound; the level-up ones
 * pass through ShowLevelUp, which places the effect first and stays silent. The kSlots table ties
 * each reward effect to its last count and arrival flag, so that Update and IsAllGetEffectsStopped
 * can treat them alike. Level-up effects are outside the table and have no arrival flag.
 */
#include "game/home/ParticleController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "game/foundation/audio/AudioManager.h"

ParticleController* ParticleController::instance = nullptr;

namespace {

// The thirteen reward effects in table order: effect, last count, arrival flag.
struct Slot {
    // These are pointers to members: they name a field and not an object, and are applied with
    // this->* to the controller at hand. That is what lets the table be constexpr.
    engine::Ref<engine::ParticleSystem> ParticleController::*effect;
    int ParticleController::*lastCount;
    bool ParticleController::*arrived;
};
// The three entries of a row must belong to the same reward. The rows share their types, so a
// mix-up would still compile and tie one effect to another's flag. A reward effect without a row
// would never get its flag updated, and IsAllGetEffectsStopped would ignore it.
constexpr Slot kSlots[] = {
    {&ParticleController::getGemParticleEffect, &ParticleController::lastGemParticleCount, &ParticleController::gemParticleArriveEndPoint},
    {&ParticleController::getTicketParticleEffect, &ParticleController::lastTicketParticleCount, &ParticleController::ticketParticleArriveEndPoint},
    {&ParticleController::getCoinParticleEffect, &ParticleController::lastCoinParticleCount, &ParticleController::coinParticleArriveEndPoint},
    {&ParticleController::getMoonstoneParticleEffect, &ParticleController::lastMoonstoneParticleCount, &ParticleController::moonstoneParticleArriveEndPoint},
    {&ParticleController::getMoneyParticleEffect, &ParticleController::lastMoneyParticleCount, &ParticleController::moneyParticleArriveEndPoint},
    {&ParticleController::getEXPSParticleEffect, &ParticleController::lastEXPSParticleCount, &ParticleController::expSParticleArriveEndPoint},
    {&ParticleController::getEXPMParticleEffect, &ParticleController::lastEXPMParticleCount, &ParticleController::expMParticleArriveEndPoint},
    {&ParticleController::getEXPLParticleEffect, &ParticleController::lastEXPLParticleCount, &ParticleController::expLParticleArriveEndPoint},
    {&ParticleController::getUniMaterialParticleEffect, &ParticleController::lastUniMaterialParticleCount, &ParticleController::uniMaterialParticleArriveEndPoint},
    {&ParticleController::getFireMaterialParticleEffect, &ParticleController::lastFireMaterialParticleCount, &ParticleController::fireMaterialParticleArriveEndPoint},
    {&ParticleController::getWaterMaterialParticleEffect, &ParticleController::lastWaterMaterialParticleCount, &ParticleController::waterMaterialParticleArriveEndPoint},
    {&ParticleController::getEarthMaterialParticleEffect, &ParticleController::lastEarthMaterialParticleCount, &ParticleController::earthMaterialParticleArriveEndPoint},
    {&ParticleController::getEnergyDrinkParticleEffect, &ParticleController::lastEnergyDrinkParticleCount, &ParticleController::energyDrinkParticleArriveEndPoint},
};

// An unassigned effect counts as stopped, so it cannot hold up code that waits for the effects to
// end.
bool Stopped(const engine::ParticleSystem* effect) { return !effect || effect->isStopped(); }

}  // namespace

void ParticleController::Awake() {
    if (instance && instance != this) {
        // The return keeps a later copy from taking over the instance or marking its own object to
        // survive scene loads.
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ParticleController::OnDestroy() {
    // A later copy also passes through here when it is destroyed, and must not clear the pointer
    // to the kept one.
    if (instance == this) instance = nullptr;
}

float ParticleController::EmissionRate(int particleCount) {
    // Widened before the addition, because INT_MAX + 1 would overflow an int. A count of 0 gives
    // 1, 20 gives 21, 499 and above give 500, and -1 and below give 0.
    const long long rate = static_cast<long long>(particleCount) + 1;
    return static_cast<float>(std::clamp<long long>(rate, 0, kMaxEmissionRate));
}

void ParticleController::Emit(engine::ParticleSystem* effect, int particleCount, bool sound) {
    if (!effect) return;
    // The count steers the emission rate and is not an exact number of particles. It is set before
    // Play so that the run starts with the new rate.
    effect->emission.rateOverTime = EmissionRate(particleCount);
    effect->Play();
    if (sound && AudioManager::instance) AudioManager::instance->Play("adorable");
}

void ParticleController::ShowLevelUp(engine::ParticleSystem* effect, engine::Transform* startPos, int particleCount) {
    if (!effect) return;
    // Without a start position the effect plays where it already stands.
    if (startPos) {
        const auto at = startPos->position();
        // Only x and y follow the start position; z is forced to 0, so a start at (3, 2, 90) puts
        // the effect at (3, 2, 0).
        effect->transform().SetPosition({at.x, at.y, 0});
    }
    Emit(effect, particleCount, false);
}

// The reward methods differ only in the effect they pass. For an unset effect Emit returns before
// the sound, so nothing is seen or heard.
void ParticleController::ShowGetGemEffect(int n) { Emit(getGemParticleEffect.get(), n, true); }
void ParticleController::ShowGetTicketEffect(int n) { Emit(getTicketParticleEffect.get(), n, true); }
void ParticleController::ShowGetCoinEffect(int n) { Emit(getCoinParticleEffect.get(), n, true); }
void ParticleController::ShowGetMoonstoneEffect(int n) { Emit(getMoonstoneParticleEffect.get(), n, true); }
void ParticleController::ShowGetMoneyEffect(int n) { Emit(getMoneyParticleEffect.get(), n, true); }
void ParticleController::ShowGetEXPSEffect(int n) { Emit(getEXPSParticleEffect.get(), n, true); }
void ParticleController::ShowGetEXPMEffect(int n) { Emit(getEXPMParticleEffect.get(), n, true); }
void ParticleController::ShowGetEXPLEffect(int n) { Emit(getEXPLParticleEffect.get(), n, true); }
void ParticleController::ShowGetUniMaterialEffect(int n) { Emit(getUniMaterialParticleEffect.get(), n, true); }
void ParticleController::ShowGetFireMaterialEffect(int n) { Emit(getFireMaterialParticleEffect.get(), n, true); }
void ParticleController::ShowGetWaterMaterialEffect(int n) { Emit(getWaterMaterialParticleEffect.get(), n, true); }
void ParticleController::ShowGetEarthMaterialEffect(int n) { Emit(getEarthMaterialParticleEffect.get(), n, true); }
void ParticleController::ShowGetEnergyDrinkEffect(int n) { Emit(getEnergyDrinkParticleEffect.get(), n, true); }
void ParticleController::ShowLevelUpEXPSEffect(int n) {
    ShowLevelUp(levelUpEXPSParticleEffect.get(), levelUpEXPSParticleEffectStartPos.get(), n);
}
void ParticleController::ShowLevelUpEXPMEffect(int n) {
    ShowLevelUp(levelUpEXPMParticleEffect.get(), levelUpEXPMParticleEffectStartPos.get(), n);
}
void ParticleController::ShowLevelUpEXPLEffect(int n) {
    ShowLevelUp(levelUpEXPLParticleEffect.get(), levelUpEXPLParticleEffectStartPos.get(), n);
}

void ParticleController::Update() {
    for (const auto& slot : kSlots) {
        const engine::ParticleSystem* effect = (this->*slot.effect).get();
        const int count = effect ? effect->particleCount() : 0;
        // A drop against the previous Update means that particles have vanished: 12 then 9 gives
        // true, while 9 then 9 or 9 then 14 gives false as long as the effect runs.
        this->*slot.arrived = count < this->*slot.lastCount || Stopped(effect);
        // Has to follow the comparison. Stored first, the count would be compared with itself and
        // only a stopped effect could raise the flag.
        this->*slot.lastCount = count;
    }
}

bool ParticleController::IsAllGetEffectsStopped() const {
    // Asks the effects themselves and not the arrival flags, which also turn true while an effect
    // is still running.
    return std::all_of(std::begin(kSlots), std::end(kSlots), [this](const Slot& slot) { return Stopped((this->*slot.effect).get()); });
}

bool ParticleController::IsAllLevelUpEffectsStopped() const {
    // These effects have no table, so a further level-up effect must be added to this condition by
    // hand.
    return Stopped(levelUpEXPSParticleEffect.get()) && Stopped(levelUpEXPMParticleEffect.get()) &&
           Stopped(levelUpEXPLParticleEffect.get());
}
