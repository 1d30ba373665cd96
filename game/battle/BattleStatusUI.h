#pragma once
// The battle's status panel: each unit's active statuses. The least of it so far: every call is
// accepted and shows nothing.
#include <string>

#include "engine/core/scene/Component.h"

class BattleStatusUI : public engine::Component {
public:
    static inline BattleStatusUI* instance = nullptr;

    // Filled at the battle's set-up.
    void Initialized();
    void OpenPanel();
    void ClosePanel();
    void ChooseCardUpdateUI(const std::string& id, const std::string& unitid, bool isTeam);
    void UpdateUI();
    void EmptyStatus();
    void ClearData();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
