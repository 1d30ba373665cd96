#pragma once
// The battle's pause menu: wave and turn counters, star requirements, music, sound, auto and
// speed switches, exit and shortcuts. The least of it so far: every call is accepted and does
// nothing; leaving the battle is the turn engine's own way home until the menu is built.
#include "engine/core/scene/Component.h"
#include "game/foundation/titledata/cards/BattleStagesScriptableObject.h"

class BattleMenuUI : public engine::Component {
public:
    static inline BattleMenuUI* instance = nullptr;

    BattleStagesScriptableObject::BattleStagesData battleStageData;

    // Filled at the battle's set-up.
    void Initialized();
    void PauseGame();
    void ContinueGame();
    // isDone: the battle has already ended (false when a running battle is left).
    void ReturnToHome(bool isDone);
    void ChangeSettingPage(bool _isBattleSetting);
    void MusicButtonUpdate();
    void SoundButtonUpdate();
    void AutoButtonUpdate();
    void SpeedButtonUpdate();
    void EscapeHint();
    void GoToLevelUp();
    void GoToQuest();
    void GoToGacha();
    void GoToShop();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
