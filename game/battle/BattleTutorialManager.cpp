/*
 * Marks the running battle as scripted through a flag on BattleManager and counts the steps
 * passed; without a BattleManager the set-ups do nothing.
 */
#include "game/battle/BattleTutorialManager.h"

#include "game/battle/BattleManager.h"

void BattleTutorialManager::SetUpFirstTutorial() {
    if (BattleManager::instance) BattleManager::instance->isTutorial = true;
}

void BattleTutorialManager::SetUpSecondTutorial() {
    if (BattleManager::instance) BattleManager::instance->isSecondTutorial = true;
}

void BattleTutorialManager::StatusUpdate() {}
void BattleTutorialManager::SecondStatusUpdate() {}
void BattleTutorialManager::SecondWinStatusUpdate() {}
// Raises the stage counter alone; no step list is read.
void BattleTutorialManager::NextStatus() { ++nowtutorialStage; }
