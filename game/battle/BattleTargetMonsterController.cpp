/*
 * Finds a monster's carousel entry by its transform; the click and layout calls change nothing.
 */
#include "game/battle/BattleTargetMonsterController.h"

void BattleTargetMonsterController::OnClickChangeTarget(bool) {}

void BattleTargetMonsterController::UpdateMonsterUI(bool) {}

BattleTargetMonsterController::MonsterTransform BattleTargetMonsterController::ReadMonsterTransform(
    engine::Transform* _transform) const {
    for (auto it = monsterTransformList.rbegin(); it != monsterTransformList.rend(); ++it)
        if (it->monsterTarget.get() == _transform) return *it;
    // Either way the caller gets a copy, so changing it leaves monsterTransformList as it was.
    return {};
}
