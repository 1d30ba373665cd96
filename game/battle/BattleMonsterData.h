#pragma once
// One spawned monster: its stats from title data and its level, the hit, heal, shield and status
// operations. A monster has no status icons of its own; the HUD draws the target's.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "game/battle/BattleUnit.h"
#include "game/foundation/titledata/cards/BattleValueType.h"

namespace engine {
class Image;
}

class BattleMonsterData : public engine::Component, public BattleUnit {
public:
    BattleMonsterData() : BattleUnit(true) {}

    engine::Ref<engine::Image> monster_image;
    std::string monsterID;
    BattleValueType::Range attackType = BattleValueType::Range::Single;
    // The picture was answered (a missing one shows the fallback or the placeholder).
    bool pictureLoaded = false;

    // Reads the monster's row and its level factor; loads its picture.
    void Initialized();
    void GetHit(int _damage, bool _normalAttack);
    void GetHeal(int _value);
    // A two-turn "status_015" entry of that value, shown in blue; it absorbs damage.
    void GetShield(int _value);
    void GetBuff(BattleBuffValue _buff);
    void EachTurnStatus();
    // Regeneration, then poison (through shields, without the injury multiplier): at the start
    // of the monster turn, as cards take theirs at the start of the player's.
    void EachTurnTakeHealOrDamage();
    void UpdateStatusValue();

private:
    void ShowStatusEffect(const std::string& statusID);
};
