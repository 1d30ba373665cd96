/*
 * Drives a battle as a chain of routines that sleep, check that the battle still runs and hand on
 * to the next. ClearWave opens a wave through IENextWaveCutscene and SpwanMonster; actions end in
 * ConsumeAction, whose EndTrun leads through IEEndTurnRestTime to EnemieTurn or back to MyTurn.
 * Falls come in through Dead, which lowers leftMonster at once but leaves the monster list to
 * IEDeadAnimation, so the count can run ahead of the list. The unit lists shrink during play, so
 * loops that can cause a fall walk a copy.
 */
#include "game/battle/BattleManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/core/scene/Transform.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/ui/widgets/Image.h"
#include "game/battle/BattleAudio.h"
#include "game/battle/BattleMenuUI.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleSkillManager.h"
#include "game/battle/BattleStatusUI.h"
#include "game/battle/BattleTargetMonsterController.h"
#include "game/battle/BattleTutorialManager.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BattleVictoryGrant.h"
#include "game/cards/CardDataManager.h"
#include "game/cards/CardInventory.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/titledata/EnumMembers.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/stages/StagesManager.h"

using engine::WaitForSeconds;

namespace {

constexpr int kHomeSceneIndex = 1;

// Without a skill manager nothing counts as skilling, so waits on this pass at once.
bool Skilling() { return BattleSkillManager::instance && BattleSkillManager::instance->skilling; }

void Sound(const std::string& name) {
    if (BattleAudio::instance) BattleAudio::instance->PlayAudio(name);
}

BattleUI* UI() { return BattleUI::instance; }

BattleTargetMonsterController* Carousel() { return BattleTargetMonsterController::instance; }

template <class T>
bool AnyCanAct(const std::vector<engine::Ref<T>>& list) {
    // Empty refs, fallen units and units that have already acted don't count; an empty list gives
    // false, which the callers treat as the end of the turn.
    return std::any_of(list.begin(), list.end(), [](const engine::Ref<T>& u) { return u && u->canAction && !u->isDead; });
}

}  // namespace

// ---- set-up ----

void BattleManager::Awake() {
    instance = this;
    gameSpeed = 1;
    battleCardDataList.clear();
    // Unset views are dropped here, so an index in battleCardDataList need not match an index in
    // battleCardViews.
    for (const auto& view : battleCardViews)
        if (view) battleCardDataList.push_back(view);
}

// The time scale belongs to the engine, not to this scene, so it is put back to 1 or the next
// scene would run at battle speed. The instance is cleared only if it is still this object, so a
// manager that has registered since keeps its place.
void BattleManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    engine::Time::SetTimeScale(1);
}

// A key that was never written reads as 0 and so counts as not done.
bool BattleManager::TutorialKeyNotDone(const char* key) { return engine::Prefs::GetInt(key, 0) == 0; }

// Works in two passes over the slots: the first reads ids, levels and ranks, the second calls
// InitializedValue. The stage lookup sits between them, so a stage without data leaves before any
// view is initialized or any routine starts.
void BattleManager::Start() {
    stageID = engine::Prefs::GetString("BattleStage_ID", "");
    for (int i = 0; i < 5; ++i) {
        playerTeamCardList[static_cast<std::size_t>(i)] = engine::Prefs::GetString("TeamSlot_" + std::to_string(i), "");
        const std::string& cardId = playerTeamCardList[static_cast<std::size_t>(i)];
        // Slots and views run in opposite directions: slot 0 goes to view 4, slot 1 to view 3,
        // slot 4 to view 0. The second loop below must use the same mapping, or a card would get
        // another card's level.
        auto* view = battleCardViews[static_cast<std::size_t>(4 - i)].get();
        if (!view || cardId.empty()) continue;
        auto* owned = CardInventory::instance ? CardInventory::instance->GetCardById(cardId) : nullptr;
        if (owned) {
            view->level = owned->Card_Level;
            view->rank = owned->Card_Rank;
        } else {
            // Not in the owned list (not fetched yet, or gone): it fights at level 1, rank 0.
            engine::Debug::LogWarning("Team card " + cardId + " is not owned; it fights at level 1, rank 0");
            view->level = 1;
            view->rank = 0;
        }
    }
    auto* titles = PlayFabTitleDataManager::instance;
    const auto* row = titles ? titles->ReadBattleStagesData(stageID) : nullptr;
    if (!row) return AbandonBattle("No battle stage \"" + stageID + "\" in title data");
    battleStagesData = *row;

    StartRoutine(IEWaitLoadingStart());
    for (int i = 0; i < 5; ++i) {
        auto* view = battleCardViews[static_cast<std::size_t>(4 - i)].get();
        if (!view) continue;
        view->cardID = playerTeamCardList[static_cast<std::size_t>(i)];
        view->InitializedValue();
    }
    auto* tutorials = BattleTutorialManager::instance;
    // The first tutorial takes precedence; the second comes only on its own stage and stays due
    // while either of its two keys is open.
    if (TutorialKeyNotDone("EnterBattleTutorialComplete")) {
        if (tutorials) tutorials->SetUpFirstTutorial();
    } else if (stageID == "stage_battle_main_normal_002" &&
               (TutorialKeyNotDone("EnterBattle2TutorialComplete") || TutorialKeyNotDone("LevelUpTutorialComplete"))) {
        if (tutorials) tutorials->SetUpSecondTutorial();
    }
    // Read after the tutorial set-up calls, so a flag raised by them is already seen here.
    if (!isTutorial && !isSecondTutorial && UI()) UI()->InitFunctionButton();
    if (auto* menu = BattleMenuUI::instance) {
        // The menu gets its copy of the stage data before Initialized runs.
        menu->battleStageData = battleStagesData;
        menu->Initialized();
    }
    if (BattleStatusUI::instance) BattleStatusUI::instance->Initialized();
    LoadMap();
}

void BattleManager::LoadMap() {
    // The sprite may arrive after this manager is gone, so the callback holds a checked reference
    // instead of a bare this. mapLoaded_ lets only the first arrival through, so the image wait is
    // started once.
    engine::Ref<BattleManager> self(this);
    const std::string key = battleStagesData.map;
    auto arrived = [self, key](std::shared_ptr<engine::Sprite> sprite) {
        if (!self || self->mapLoaded_) return;
        self->mapLoaded_ = true;
        // A missing map leaves the plain background and the battle goes on.
        if (!sprite) engine::Debug::LogWarning("Failed to load sprite for map " + key);
        if (UI() && UI()->map_image && sprite) UI()->map_image->sprite = sprite;
        // Started with or without a sprite, because the loading job is closed at the end of this
        // routine.
        self->StartRoutine(self->IEWaitLoadingImage());
    };
    if (CardDataManager::instance) CardDataManager::instance->LoadSprite(key, arrived);
    else arrived(nullptr);
}

engine::Routine BattleManager::IEWaitLoadingImage() {
    // The list size is read again at each check, so a card that leaves the list lowers the number
    // waited for, and an empty list passes at once.
    co_await engine::WaitUntil([this] { return loadEndCount >= static_cast<int>(battleCardDataList.size()); });
    CloseLoadingJob();
}

// Reached both from the normal end of loading and from AbandonBattle; the flag makes the second
// call do nothing.
void BattleManager::CloseLoadingJob() {
    if (loadingJobClosed_) return;
    loadingJobClosed_ = true;
    if (SceneController::instance && MainGameFlow::instance)
        SceneController::instance->UpdateJobProgress(MainGameFlow::instance->BattleDownloadAssetsJobID, 1);
}

// Raises isEnd first, so that routines still asleep leave at their next check. The loading job is
// closed here too: when Start gives up early, LoadMap never runs and nothing else would close it.
void BattleManager::AbandonBattle(const std::string& why) {
    engine::Debug::LogError(why + "; back home");
    isEnd = true;
    canControl = false;
    engine::Time::SetTimeScale(1);
    CloseLoadingJob();
    if (SceneController::instance) SceneController::instance->LoadScene(kHomeSceneIndex, -1);
    else engine::SceneManager::LoadScene(kHomeSceneIndex);
}

// Opens the battle once the loading screen has gone. AbandonBattle may have run during that wait,
// hence the check of isEnd before any state is set.
engine::Routine BattleManager::IEWaitLoadingStart() {
    co_await engine::WaitWhile([] { return SceneController::instance && SceneController::instance->isLoading; });
    if (isEnd) co_return;
    // Counted before the first wave is opened, so it is the team's size at the start and stays
    // unchanged as cards fall.
    playerStartCardCount = static_cast<int>(battleCardDataList.size());
    nowTurn = 1;
    isMyTurn = canControl = true;
    ClearWave();
    if (UI()) UI()->BattleStartUpdateUI();
    if (!battleBGMList.empty()) {
        // The pick is used directly as an index, so this relies on the integer Range leaving out
        // its upper bound.
        const int pick = engine::Random::Range(0, static_cast<int>(battleBGMList.size()));
        if (bgm_Audio) {
            bgm_Audio->clip = battleBGMList[static_cast<std::size_t>(pick)];
            bgm_Audio->Play();
        }
    }
    ReportLevelEnd("Start");
}

// "Start" sends the battle event in its short form; other results add the star count and the five
// cards. The star goes to the battle event only, not to "level_end".
void BattleManager::ReportLevelEnd(const std::string& success, int star) {
    if (FirebaseManager::instance)
        FirebaseManager::instance->LogEvent("level_end", {{"level_name", stageID}, {"success", success}});
    auto* events = PlayFabAnalyticsManager::instance;
    if (!events) return;
    if (success == "Start") return events->Battle(stageID, success);
    // Each team slot's card with its level in the collection (0 for an empty slot).
    std::array<int, 5> levels{};
    // Goes by the team slots rather than battleCardDataList, so fallen cards are reported too. A
    // card that is not owned reports level 0 here, although Start lets it fight at level 1.
    for (std::size_t i = 0; i < 5; ++i) {
        const auto* owned = CardInventory::instance && !playerTeamCardList[i].empty()
                                ? CardInventory::instance->GetCardById(playerTeamCardList[i])
                                : nullptr;
        levels[i] = owned ? owned->Card_Level : 0;
    }
    const auto& ids = playerTeamCardList;
    events->Battle(stageID, success, star, ids[0], levels[0], ids[1], levels[1], ids[2], levels[2], ids[3], levels[3],
                   ids[4], levels[4]);
}

// ---- waves ----

void BattleManager::ClearWave() {
    // nowWave counts from 1 and is raised before the test. With three entries in enemies, calls
    // one to three open waves 1 to 3, and the fourth finds 3 >= 4 false and goes to
    // IEwaitLastMonsterDead.
    ++nowWave;
    if (static_cast<int>(battleStagesData.enemies.size()) >= nowWave) StartRoutine(IENextWaveCutscene());
    else StartRoutine(IEwaitLastMonsterDead());
}

// Raises waitSpawnMonster before its first wait, so a turn change that is under way holds until
// the wave stands. The lead-in differs: 1.5 s from wave 2 on, none on wave 1 while the first
// tutorial is open, otherwise 1 s.
engine::Routine BattleManager::IENextWaveCutscene() {
    canControl = false;
    waitSpawnMonster = true;
    if (nowWave >= 2) {
        co_await WaitForSeconds(1.5f);
    } else if (TutorialKeyNotDone("EnterBattleTutorialComplete")) {
        if (BattleTutorialManager::instance) BattleTutorialManager::instance->StatusUpdate();
    } else {
        co_await WaitForSeconds(1.f);
        if (stageID == "stage_battle_main_normal_002" && BattleTutorialManager::instance) {
            if (TutorialKeyNotDone("EnterBattle2TutorialComplete")) BattleTutorialManager::instance->SecondStatusUpdate();
            else if (TutorialKeyNotDone("LevelUpTutorialComplete")) BattleTutorialManager::instance->SecondWinStatusUpdate();
        }
    }
    if (isEnd) co_return;
    if (UI()) UI()->WaveStart();
    co_await WaitForSeconds(2.f);
    // False means that the battle was abandoned or that an empty wave has already called
    // ClearWave. Going on in the second case would lower waitSpawnMonster under the next wave's
    // cutscene.
    if (isEnd || !SpwanMonster()) co_return;
    co_await WaitForSeconds(0.75f);
    // Only the first wave returns control here. When a later wave replaces a cleared one,
    // IEEndTurnRestTime sees waitSpawnMonster drop, runs MyTurn and then gives control back.
    if (nowWave == 1) canControl = true;
    waitSpawnMonster = false;
}

// Finds the wave by its name, not by its place in the list, so entries may stand in any order but
// must be named "Wave1", "Wave2" and so on without a gap. Returns true only when at least one
// monster is on the field.
bool BattleManager::SpwanMonster() {
    const std::string name = "Wave" + std::to_string(nowWave);
    auto wave = std::find_if(battleStagesData.enemies.begin(), battleStagesData.enemies.end(),
                             [&name](const auto& e) { return e.wave == name; });
    if (wave == battleStagesData.enemies.end()) {
        AbandonBattle("Battle stage " + stageID + " has no entry " + name);
        return false;
    }
    auto* titles = PlayFabTitleDataManager::instance;
    int position = 0;
    for (const auto& entry : wave->waveDataList) {
        // Raised before the data check, so a skipped entry still uses up its position. If the
        // second of three has no data, the others get positions 1 and 3 but the consecutive unit
        // ids "monster_1" and "monster_2".
        ++position;
        if (!titles || !titles->ReadMonsterInfoData(entry.monsterID)) {
            engine::Debug::LogWarning("No monster data for " + entry.monsterID + "; it does not come");
            continue;
        }
        // Runs on across waves and keeps unit ids distinct: after a first wave of three, the
        // second starts at "monster_4", while positions begin again at 1.
        ++monsterSpawnedCount;
        ++leftMonster;
        auto& go = engine::Instantiate(monsterTemplate, monster_Transform ? &monster_Transform->gameObject() : nullptr);
        go.SetActive(true);
        auto* monster = go.GetComponent<BattleMonsterData>();
        if (!monster) monster = &go.AddComponent<BattleMonsterData>();
        monster->monsterID = entry.monsterID;
        monster->level = entry.monsterLevel;
        monster->positionID = position;
        monster->unitID = "monster_" + std::to_string(monsterSpawnedCount);
        monster->Initialized();
        battleMonsterDataList.emplace_back(monster);
        // The first monster to arrive becomes the target, provided that the previous fall has
        // cleared the old one.
        if (!targetMonster) TargetChange(monster);
        if (auto* carousel = Carousel())
            carousel->monsterTransformList.push_back({go.transform().position(), &go.transform(), monster->monster_image});
    }
    if (auto* carousel = Carousel()) {
        carousel->UpdateMonsterUI(true);
        carousel->canDrag = true;
    }
    if (UI()) UI()->MonsterTeamHPSliderInit();
    if (leftMonster <= 0) {  // nobody came: the wave is over at once
        engine::Debug::LogWarning("Wave " + name + " of " + stageID + " brought no monster");
        // Lowered before ClearWave: if another wave follows, its cutscene raises the flag again;
        // if this was the last, the flag must not stay up and hold the turn change.
        waitSpawnMonster = false;
        ClearWave();
        return false;
    }
    return true;
}

// ---- player turns ----

void BattleManager::ConsumeAction(const std::string& _id) {
    // Marks the card as spent and decides whether the turn is over. Needs leftMonster to be up to
    // date, so it must come after the hit has landed.
    for (BattleCardData* card : battleCardDataList) {
        if (card && card->cardID == _id) {
            card->canAction = false;
            card->UpdateValueUI();
        }
    }
    // The cleared field is tested first: if the last monster falls after two of five cards have
    // acted, EndTrun(false) leads to a new player turn and the monsters' turn is skipped.
    if (leftMonster <= 0) EndTrun(false);
    else if (!AnyCanAct(battleCardDataList)) EndTrun(true);
}

// Heal and damage over time come first, on a copy, because a card that falls there is erased from
// the list by Dead. The second loop takes a new copy, so such a card gets no further turn.
void BattleManager::MyTurn() {
    const auto cards = battleCardDataList;
    for (BattleCardData* card : cards)
        if (card && !card->isDead) card->EachTurnTakeHealOrDamage();
    for (BattleCardData* card : std::vector(battleCardDataList)) {
        if (!card) continue;
        // Set before EachTurnStatus, so a status that takes the action away there has the last
        // word.
        card->canAction = true;
        // There is no floor at 0: a skill left unused goes on to -1, -2 and so on, so readiness
        // has to be tested with <= 0, as auto play does.
        card->nowSkillCD -= 1;
        card->EachTurnStatus();
        card->UpdateValueUI();
        if (card->defenseAction_icon) card->defenseAction_icon->transform().SetAsFirstSibling();
    }
    if (autoOn) AutoMode(true);
    // If no card is able to act, the turn passes on at once; otherwise the battle would wait for a
    // ConsumeAction that cannot come.
    if (!AnyCanAct(battleCardDataList)) EndTrun(true);
}

// The argument tells whose turn is over: true for the player, false for the monsters. isMyTurn
// flips at once and the rest follows after the pause, so a fall animation that finishes in between
// sees the new side.
void BattleManager::EndTrun(bool _isMyTurnEnd) {
    engine::Debug::Log(_isMyTurnEnd ? "玩家回合結束" : "敵方回合結束");
    isMyTurn = !_isMyTurnEnd;
    if (UI()) UI()->UpdateMonsterUI(targetMonster);
    StartRoutine(IEEndTurnRestTime(_isMyTurnEnd));
}

// Each direction takes at least 0.5 + 1 + 1.5 = 3 s, plus a running skill before the monsters'
// turn or a wave still arriving before the player's.
engine::Routine BattleManager::IEEndTurnRestTime(bool _isMyTurnEnd) {
    co_await WaitForSeconds(0.5f);
    if (_isMyTurnEnd) {
        co_await engine::WaitWhile(Skilling);
        if (isEnd) co_return;
        canControl = false;
        // IEEnemieAction moves the target to each monster as it acts, so the player's aim is kept
        // here and restored before the next player turn.
        recordTargetMonster = targetMonster;
        co_await WaitForSeconds(1.f);
        if (isEnd) co_return;
        if (UI()) UI()->EnemiesTurnStart();
        co_await WaitForSeconds(1.5f);
        if (isEnd) co_return;
        EnemieTurn();
    } else {
        co_await engine::WaitWhile([this] { return waitSpawnMonster; });
        co_await WaitForSeconds(1.f);
        if (isEnd) co_return;
        ++nowTurn;
        if (UI()) UI()->PlayerTurnStart();
        co_await WaitForSeconds(1.5f);
        if (isEnd) co_return;
        // Restored only if the remembered monster still lives and there is more than one to choose
        // from.
        if (battleMonsterDataList.size() > 1 && recordTargetMonster && !recordTargetMonster->isDead) {
            if (auto* carousel = Carousel()) {
                carousel->currentMonsterIndex = targetMonsterNum;
                carousel->UpdateMonsterUI(false);
            }
            TargetChange(recordTargetMonster);
        }
        MyTurn();
        canControl = true;
    }
}

// ---- monster turns ----

void BattleManager::EnemieTurn() {
    // As in MyTurn, damage over time comes before the actions are handed out. A monster that falls
    // stays in the list until its fall animation removes it, hence the isDead test in the second
    // loop.
    canControl = false;
    for (BattleMonsterData* monster : std::vector(battleMonsterDataList))
        if (monster && !monster->isDead) monster->EachTurnTakeHealOrDamage();
    for (BattleMonsterData* monster : std::vector(battleMonsterDataList)) {
        if (!monster || monster->isDead) continue;
        monster->canAction = true;
        monster->EachTurnStatus();
    }
    enemieActionRoutine_ = StartRoutine(IEEnemieAction());
}

engine::Routine BattleManager::IEEnemieAction() {
    // Falls erase from the member list while this routine sleeps; the copy keeps the indexes
    // steady. The last monster acts first.
    const auto monsters = battleMonsterDataList;
    for (std::size_t i = monsters.size(); i-- > 0;) {
        if (isEnd) break;
        engine::Ref<BattleMonsterData> monster = monsters[i];
        if (!monster || monster->isDead) continue;
        co_await WaitForSeconds(0.5f);
        // A rebound or another effect can end the monster or the battle during a wait, so the
        // state is tested again after each one.
        if (isEnd || !monster || monster->isDead) continue;
        if (auto* carousel = Carousel()) {
            carousel->currentMonsterIndex = static_cast<int>(i);
            carousel->UpdateMonsterUI(false);
        }
        TargetChange(monster);
        co_await WaitForSeconds(0.5f);
        if (isEnd || !monster || monster->isDead || !monster->canAction) continue;
        if (UI()) UI()->MonsterAttackAnimation();
        co_await WaitForSeconds(0.2f);
        if (isEnd || !monster || monster->isDead) continue;
        monster->canAction = false;
        MonsterAttackAction(monster, monster->nowATK, monster->attackType == BattleValueType::Range::Single);
    }
    // Also reached when the battle has ended; IEEndTurnRestTime then leaves at its check of isEnd.
    EndTrun(false);
}

// ---- auto play ----

void BattleManager::AutoMode(bool _AutoOn) {
    // Switching off only clears the flag; the running routine looks at it just before an ordinary
    // attack.
    autoOn = _AutoOn;
    if (!_AutoOn) return;
    // One auto routine at a time: a second one would let a card act twice.
    if (autoRoutine_.running()) StopRoutine(autoRoutine_);
    autoRoutine_ = StartRoutine(IEAutoTurnAction());
}

engine::Routine BattleManager::IEAutoTurnAction() {
    co_await WaitForSeconds(0.5f);
    const auto cards = battleCardDataList;
    // From back to front, so the card of view 4, which plays team slot 0, goes first.
    for (std::size_t i = cards.size(); i-- > 0;) {
        if (isEnd) break;
        engine::Ref<BattleCardData> card = cards[i];
        // Repeats for the same card only when control was lost during the short pause; otherwise
        // the card acts or is passed over and the loop ends.
        for (;;) {
            co_await engine::WaitUntil([this] { return isEnd || (canControl && !Skilling()); });
            if (isEnd || !card || !card->canAction || card->isDead) break;
            co_await WaitForSeconds(0.25f);
            // Control may have gone meanwhile (a monster's fall): wait for it again.
            if (isEnd || !card || !card->canAction) break;
            if (!canControl || Skilling()) continue;
            if (card->nowSkillCD <= 0 && !card->skillID.empty()) {
                card->UseSkill();
                co_await WaitForSeconds(0.5f);
                break;
            }
            if (!autoOn) co_return;
            PickTauntTarget();
            card->AttackAnimation();
            co_await WaitForSeconds(0.1f);
            if (isEnd || !card) break;
            TeamAttackAction(card, card->nowATK, true);
            // The hit lands inside this routine. Without the wait, ConsumeAction would read
            // leftMonster before a killing blow had lowered it, and the cleared field would go
            // unnoticed.
            co_await lastAttack_;
            ConsumeAction(card->cardID);
            co_await WaitForSeconds(0.5f);
            break;
        }
    }
}

// Does nothing unless a living monster weighs more than 1. With weights 1, 3 and 1 the total is 5
// and the draw falls between 0 and 5. Fallen monsters still in the list add their weight to the
// total and are flagged in the second list.
void BattleManager::PickTauntTarget() {
    std::vector<float> weights;
    std::vector<bool> fallen;
    bool taunt = false;
    for (BattleMonsterData* monster : battleMonsterDataList) {
        weights.push_back(monster ? monster->targetWeight : 0.f);
        fallen.push_back(!monster || monster->isDead);
        taunt = taunt || (monster && !monster->isDead && monster->targetWeight > 1);
    }
    if (!taunt) return;
    float total = 0;
    for (float w : weights) total += w;
    const auto pick = battle::PickByRunningSum(weights, fallen, engine::Random::Range(0.f, total));
    if (auto* monster = battleMonsterDataList[pick].get(); monster && monster != targetMonster.get()) TargetChange(monster);
}

// ---- falls ----

void BattleManager::Dead(const std::string& /*_id*/, int _position, bool _isMyTeam) {
    // A fallen card leaves the list at once, and the last one to go means defeat.
    if (_isMyTeam) {
        auto it = std::find_if(battleCardDataList.begin(), battleCardDataList.end(),
                               [_position](const auto& c) { return c && c->positionID == _position; });
        if (it == battleCardDataList.end()) return;
        (*it)->DeadUpdate();
        battleCardDataList.erase(it);
        Sound("CharacterDead");
        if (battleCardDataList.empty()) Defeated();
        return;
    }
    // Lowered before the animation, because ConsumeAction decides on the next turn from this
    // count.
    --leftMonster;
    StartRoutine(IEDeadAnimation(_position));
}

engine::Routine BattleManager::IEDeadAnimation(int _position) {
    canControl = false;
    // A running skill may still be working on the monsters, so the list is left alone until it is
    // over.
    co_await engine::WaitWhile(Skilling);
    // Positions begin again with each wave, so the search runs from the back: of two equal
    // positions the later arrival is taken.
    auto it = std::find_if(battleMonsterDataList.rbegin(), battleMonsterDataList.rend(),
                           [_position](const auto& m) { return m && m->positionID == _position; });
    if (it == battleMonsterDataList.rend()) co_return;
    engine::Ref<BattleMonsterData> monster = *it;
    // base() points one past its reverse iterator, hence the step forward: for the last element,
    // next(rbegin()).base() is end() - 1, the element itself.
    battleMonsterDataList.erase(std::next(it).base());
    // The next wave is opened before this animation is over, and the timing keeps them apart: the
    // target is cleared 1 s from here and the monster destroyed after 3 s, while the cutscene
    // spawns after 1.5 + 2 = 3.5 s. Longer waits below would clear the new wave's target or drop
    // its carousel state.
    if (battleMonsterDataList.empty()) ClearWave();
    co_await WaitForSeconds(0.5f);
    Sound("MonsterDead");
    co_await WaitForSeconds(0.5f);
    if (UI()) UI()->MonsterDeadAnimation(monster);
    targetMonster = nullptr;
    co_await WaitForSeconds(2.f);
    if (auto* carousel = Carousel()) {
        auto& list = carousel->monsterTransformList;
        // The carousel entry goes before the object is destroyed, so the list keeps no transform
        // of a dead monster.
        if (monster) {
            auto* target = &monster->transform();
            auto last = std::find_if(list.rbegin(), list.rend(), [target](const auto& e) { return e.monsterTarget.get() == target; });
            if (last != list.rend()) list.erase(std::next(last).base());
        }
        carousel->currentMonsterIndex = carousel->previousMonsterIndex = 0;
        carousel->UpdateMonsterUI(false);
    }
    if (monster) engine::Destroy(&monster->gameObject());
    if (leftMonster > 0) {
        if (!battleMonsterDataList.empty()) TargetChange(battleMonsterDataList.front());
        co_await WaitForSeconds(0.5f);
        // Control returns only if it is still the player's turn; a fall during the monsters' turn
        // leaves it off.
        if (isMyTurn && !isEnd) canControl = true;
    } else if (autoOn && autoRoutine_.running()) {
        // The field is clear, so the rest of this auto run is dropped; the next MyTurn starts a
        // new one while autoOn holds.
        StopRoutine(autoRoutine_);
    }
}

void BattleManager::TargetChange(BattleMonsterData* _targetMonster) {
    targetMonster = _targetMonster;
    if (UI()) UI()->TargetChangeValueUI(_targetMonster);
    if (auto* carousel = Carousel()) carousel->UpdateMonsterUI(false);
}

void BattleManager::MonsterGetProvoke() {
    if (UI()) UI()->ShowTauntBuffEffect();
}

// ---- combat ----

float BattleManager::CalculateElementCounter(CardType::ElementType _attackType, CardType::ElementType _targetType) {
    return battle::CalculateElementCounter(_attackType, _targetType);
}

float BattleManager::CalculateLevelGap(int attacker_level, int target_level) {
    return battle::CalculateLevelGap(attacker_level, target_level);
}

// Returns before any damage is done: the hit comes 0.1 s later in WaitAnimation. A caller that
// needs the outcome awaits lastAttack_, which holds the latest attack only. The hit goes to
// targetMonster whatever the last argument says.
void BattleManager::TeamAttackAction(BattleCardData* battleCardData, int _value, bool /*_SingleTarget*/) {
    if (!battleCardData) return;
    lastAttack_ = StartRoutine(WaitAnimation(battleCardData, _value));
}

engine::Routine BattleManager::WaitAnimation(engine::Ref<BattleCardData> card, int value) {
    const std::string element(EnumName(card->elementType));
    if (UI()) UI()->PlayerAttackMonsterEffect(element);
    Sound(element + "Attack");
    co_await WaitForSeconds(0.1f);
    // The target is read after the wait, so the blow goes to whatever is aimed at when it lands,
    // and to nothing if a fall has just cleared the aim.
    engine::Ref<BattleMonsterData> target = targetMonster;
    if (!card || !target) co_return;
    const int d = battle::AttackDamage(card->damageMultiplier, value,
                                       battle::CalculateElementCounter(card->elementType, target->elementType),
                                       battle::CalculateLevelGap(card->level, target->level));
    target->GetHit(d, true);
    if (UI()) UI()->MonsterGetHitAnimation(target);
    // Rebound is measured by the target's own attack, life steal by the damage dealt. With a
    // nowATK of 150 and a rebound of 0.5 the card takes 75; with 200 damage and a life steal of
    // 0.25 it heals 50, even if the target had less health left.
    if (target->reboundMultiplier > 0)
        card->GetHit(battle::Trunc(target->reboundMultiplier * static_cast<float>(target->nowATK)), true);
    if (card->lifeStealMultiplier > 0) card->GetHeal(battle::Trunc(card->lifeStealMultiplier * static_cast<float>(d)));
}

void BattleManager::MonsterAttackAction(BattleMonsterData* battleMonsterData, int _value, bool _SingleTarget) {
    engine::Ref<BattleMonsterData> monster = battleMonsterData;
    if (!monster) return;
    std::vector<engine::Ref<BattleCardData>> targets;
    if (_SingleTarget) {
        if (auto* card = GetRandomBattleCard()) targets.emplace_back(card);
    } else {
        // A copy in reverse order: GetHit can lead to Dead, which erases the card from
        // battleCardDataList in the middle of the loop.
        targets.assign(battleCardDataList.rbegin(), battleCardDataList.rend());
    }
    const std::string element(EnumName(monster->elementType));
    for (BattleCardData* card : targets) {
        if (!card || !monster) continue;
        const int d = battle::AttackDamage(monster->damageMultiplier, _value,
                                           battle::CalculateElementCounter(monster->elementType, card->elementType),
                                           battle::CalculateLevelGap(monster->level, card->level));
        card->GetHit(d, true);
        engine::Debug::Log(monster->monsterID + " 攻擊 " + card->cardID + " 傷害:" + std::to_string(d));
        card->lastEffect = "Enemy" + element + "Attack";
        // Rolled for each card hit, so an attack on three cards draws three times.
        MonsterAttackEffect(monster, card);
        if (card->reboundMultiplier > 0)
            monster->GetHit(battle::Trunc(card->reboundMultiplier * static_cast<float>(card->nowATK)), true);
        if (monster->lifeStealMultiplier > 0)
            monster->GetHeal(battle::Trunc(monster->lifeStealMultiplier * static_cast<float>(d)));
    }
    // Played once per attack, however many cards were hit.
    Sound(element + "Attack");
}

void BattleManager::MonsterAttackEffect(BattleMonsterData* battleMonsterData, BattleCardData* target) {
    auto* titles = PlayFabTitleDataManager::instance;
    const auto* row = titles && battleMonsterData ? titles->ReadMonsterInfoData(battleMonsterData->monsterID) : nullptr;
    if (!row || !row->attackEffect) return;
    const auto& effect = *row->attackEffect;
    // The probability is a percentage: at 30, a draw of 42 ends here and a draw of 12 goes on.
    if (engine::Random::Range(0.f, 100.f) > effect.probability) return;
    BattleBuffValue buff;
    buff.unitID = "monster_" + battleMonsterData->unitID;
    buff.statusID = effect.statusID;
    const float v = effect.attributeBonusValue;
    // ATK and HP read the value as a percentage, None as a flat amount. A value of 20 gives 30
    // with a nowATK of 150, and 200 with an initialHP of 1000; current health plays no part.
    switch (effect.attributeBonusType) {
    case BattleValueType::AttributeBonus::ATK: buff.value = v / 100.f * static_cast<float>(battleMonsterData->nowATK); break;
    case BattleValueType::AttributeBonus::HP: buff.value = v / 100.f * static_cast<float>(battleMonsterData->initialHP); break;
    case BattleValueType::AttributeBonus::None: buff.value = v; break;
    }
    buff.turn = effect.turn;
    // Enemy is meant from the monster's side, so it is the attacked card; otherwise the monster
    // gets the buff itself.
    if (effect.target == BattleValueType::Target::Enemy) {
        buff.buffStarted = false;
        if (target) target->GetBuff(std::move(buff));
    } else {
        buff.buffStarted = true;
        battleMonsterData->GetBuff(std::move(buff));
    }
}

// Draws a card by targetWeight: weights 1, 1 and 3 give a draw between 0 and 5. An empty list
// returns null before drawing, so it uses up no random number.
BattleCardData* BattleManager::GetRandomBattleCard() {
    if (battleCardDataList.empty()) return nullptr;
    std::vector<float> weights;
    std::vector<bool> fallen;
    float total = 0;
    for (BattleCardData* card : battleCardDataList) {
        weights.push_back(card ? card->targetWeight : 0.f);
        fallen.push_back(!card || card->isDead);
        total += weights.back();
    }
    return battleCardDataList[battle::PickByRunningSum(weights, fallen, engine::Random::Range(0.f, total))];
}

// The same draw with a weight of 1 for each monster, so the total is simply the size of the list,
// fallen ones included.
BattleMonsterData* BattleManager::GetRandomMonster() {
    if (battleMonsterDataList.empty()) return nullptr;
    std::vector<float> weights(battleMonsterDataList.size(), 1.f);
    std::vector<bool> fallen;
    for (BattleMonsterData* monster : battleMonsterDataList) fallen.push_back(!monster || monster->isDead);
    const float r = engine::Random::Range(0.f, static_cast<float>(battleMonsterDataList.size()));
    return battleMonsterDataList[battle::PickByRunningSum(weights, fallen, r)];
}

// ---- speed ----

void BattleManager::GameSpeedChange() {
    // Speeds 1 and 2 map to 1.2 and 2; any other value is used as the scale unchanged, so 1.5
    // stays 1.5.
    float scale = gameSpeed;
    if (gameSpeed == 1.f) scale = 1.2f;
    else if (gameSpeed == 2.f) scale = 2.f;
    engine::Time::SetTimeScale(scale);
}
