/*
 * Takes the calls through which the battle reports its turns, hits, statuses and outcome, and
 * returns from each without reading an argument or changing any state. A null monster or card and
 * an empty reward list are therefore accepted, the calls need no order, and nothing here delays or
 * alters the battle.
 */
#include "game/battle/BattleUI.h"

void BattleUI::BattleStartUpdateUI() {}
void BattleUI::InitFunctionButton() {}
void BattleUI::WaveStart() {}
void BattleUI::EnemiesTurnStart() {}
void BattleUI::PlayerTurnStart() {}
void BattleUI::MonsterTeamHPSliderInit() {}
void BattleUI::TargetChangeValueUI(BattleMonsterData*) {}
void BattleUI::UpdateMonsterUI(BattleMonsterData*) {}
void BattleUI::MonsterGetHit(int, const std::string&, BattleMonsterData*) {}
void BattleUI::MonsterGetHitAnimation(BattleMonsterData*) {}
void BattleUI::MonsterAttackAnimation() {}
void BattleUI::MonsterDeadAnimation(BattleMonsterData*) {}
void BattleUI::PlayerAttackMonsterEffect(const std::string&) {}
void BattleUI::PlayerSkillAttackMonsterEffect(const std::string&, BattleMonsterData*) {}
void BattleUI::ShowStunBuffEffect() {}
void BattleUI::ShowPoisonBuffEffect() {}
void BattleUI::ShowCounterAttackBuffEffect() {}
void BattleUI::ShowTauntBuffEffect() {}
void BattleUI::ShowPositiveBuffEffect() {}
void BattleUI::ShowNegativeBuffEffect() {}
void BattleUI::SkillInfoButton(bool, BattleCardData*) {}
void BattleUI::StageVictory(int) {}
void BattleUI::ShowReward(const std::vector<RewardData>&) {}
void BattleUI::StageDefeated() {}
void BattleUI::AutoButton() {}
void BattleUI::SpeedUpButton() {}
void BattleUI::MenuPageButton() {}
void BattleUI::QAPageButton(bool) {}
void BattleUI::CardActionWarning() {}
