/*
 * Sets up a monster and wraps the unit operations of its BattleUnit base with what a monster needs
 * around them: log lines, HUD updates and the report of its death to BattleManager. monsterID and
 * level have to be set before Initialized, which derives the picture key and the stats from them.
 * Changes to shields and statuses are followed by a recomputation or a HUD refresh, so the display
 * follows the stored state.
 */
#include "game/battle/BattleMonsterData.h"

#include "engine/core/Debug.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleUI.h"
#include "game/cards/CardDataManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

namespace {

constexpr const char* kFallbackPicture = "monster_004_Image";

// Tries the monster's own picture, then the fallback once. The fallback flag marks the second
// attempt, so a missing fallback ends the chain instead of asking for itself again.
void LoadPicture(engine::Ref<BattleMonsterData> self, const std::string& key, bool fallback) {
    auto arrived = [self, fallback](std::shared_ptr<engine::Sprite> sprite) {
        // The answer may arrive after the monster is gone, in which case it is dropped.
        if (!self) return;
        if (!sprite && !fallback) {
            engine::Debug::LogWarning("Failed to load sprite for monster " + self->monsterID);
            LoadPicture(self, kFallbackPicture, true);
            return;
        }
        // Whatever the fallback returns is shown; without one the view keeps its placeholder.
        if (self->monster_image && sprite) self->monster_image->sprite = sprite;
        // Also set when no sprite came at all, so code that waits for this flag is not held up by
        // a missing picture.
        self->pictureLoaded = true;
    };
    if (CardDataManager::instance) CardDataManager::instance->LoadSprite(key, arrived);
    else arrived(nullptr);
}

}  // namespace

void BattleMonsterData::Initialized() {
    LoadPicture(this, monsterID + "_Image", false);
    auto* titles = PlayFabTitleDataManager::instance;
    const auto* row = titles ? titles->ReadMonsterInfoData(monsterID) : nullptr;
    // The picture is already requested at this point; without a row the stats keep the values they
    // had.
    if (!row) {
        engine::Debug::LogWarning("No monster data for " + monsterID);
        return;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
        rect->SetAnchors({0.5f, row->anchorsMinY}, {0.5f, row->anchorsMaxY});
        rect->SetAnchoredPosition({0, 0});
    }
    elementType = row->elementType;
    attackType = row->attackType;
    const float f = battle::MonsterLevelFactor(level);
    // The factor is applied to the base stat and the fraction cut off. At level 41 the factor is
    // 11, so a row with 100 hp gives 1100.
    initialHP = nowHP = battle::Trunc(static_cast<float>(row->hp) * f);
    initialATK = nowATK = battle::Trunc(static_cast<float>(row->atk) * f);
    engine::Debug::Log(monsterID + " 等級係數:" + std::to_string(f));
}

void BattleMonsterData::GetHit(int _damage, bool _normalAttack) {
    // A fallen monster ignores further hits, so its death is not reported again by a later one.
    if (isDead) return;
    const Hit hit = TakeHit(_damage, _normalAttack);
    engine::Debug::Log(monsterID + " 受到傷害:" + std::to_string(hit.taken) + ",護盾吸收:" + std::to_string(hit.absorbed) +
                       ",基礎傷害:" + std::to_string(_damage));
    if (hit.fell) {
        if (BattleManager::instance) BattleManager::instance->Dead(monsterID, positionID, false);
        isDead = true;
    }
    if (BattleUI::instance) {
        BattleUI::instance->MonsterGetHit(hit.taken, "damage", this);
        BattleUI::instance->UpdateMonsterUI(this);
    }
}

void BattleMonsterData::GetHeal(int _value) {
    Heal(_value);
    engine::Debug::Log(monsterID + " 回復:" + std::to_string(_value));
    if (BattleUI::instance) {
        // The display gets the requested amount, not what Heal made of it.
        BattleUI::instance->MonsterGetHit(_value, "heal", this);
        BattleUI::instance->UpdateMonsterUI(this);
    }
}

void BattleMonsterData::GetShield(int _value) {
    if (isDead) return;
    AppendShield(_value);
    if (BattleUI::instance) BattleUI::instance->MonsterGetHit(_value, "shield", this);
    engine::Debug::Log(monsterID + " 獲得護盾:" + std::to_string(_value));
    // The shield is stored as a status entry, so the values derived from statuses have to be
    // recomputed after it is added.
    UpdateStatusValue();
}

void BattleMonsterData::GetBuff(BattleBuffValue _buff) {
    const bool renewed = RenewOrAppend(_buff);
    engine::Debug::Log(monsterID + (renewed ? " 狀態更新:" : " 獲得狀態:") + _buff.statusID);
    // The effect is played only for a status that is new, not renewed, and only on the monster
    // currently targeted.
    if (!renewed && BattleManager::instance && BattleManager::instance->targetMonster.get() == this)
        ShowStatusEffect(_buff.statusID);
    if (BattleUI::instance) BattleUI::instance->UpdateMonsterUI(this);
}

void BattleMonsterData::EachTurnStatus() {
    CountDownStatuses();
    if (BattleUI::instance) BattleUI::instance->UpdateMonsterUI(this);
}

void BattleMonsterData::EachTurnTakeHealOrDamage() {
    // Healing comes first and can save the monster: at 10 of 100 HP, with no shield, a heal of 20
    // and damage of 25 leave it at 5.
    if (keepHeal > 0) GetHeal(keepHeal);
    if (keepDamage > 0) GetHit(keepDamage, false);
}

void BattleMonsterData::UpdateStatusValue() {
    RecomputeStatuses();
    if (BattleUI::instance) BattleUI::instance->UpdateMonsterUI(this);
}

// Groups status ids by the effect they play. An id without a branch, such as status_015, shows
// nothing.
void BattleMonsterData::ShowStatusEffect(const std::string& id) {
    auto* ui = BattleUI::instance;
    if (!ui) return;
    if (id == "status_009") ui->ShowStunBuffEffect();
    else if (id == "status_010") ui->ShowPoisonBuffEffect();
    else if (id == "status_012") ui->ShowCounterAttackBuffEffect();
    else if (id == "status_014") ui->ShowTauntBuffEffect();
    else if (id == "status_002" || id == "status_004" || id == "status_006" || id == "status_008")
        ui->ShowNegativeBuffEffect();
    else if (id == "status_001" || id == "status_003" || id == "status_005" || id == "status_007" ||
             id == "status_011" || id == "status_013" || id == "status_016")
        ui->ShowPositiveBuffEffect();
}
