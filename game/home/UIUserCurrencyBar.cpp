#include "game/home/UIUserCurrencyBar.h"

#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"

UIUserCurrencyBar* UIUserCurrencyBar::instance = nullptr;

void UIUserCurrencyBar::Awake() { instance = this; }

void UIUserCurrencyBar::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIUserCurrencyBar::Start() {
    const int job = MainGameFlow::instance ? MainGameFlow::instance->CurrencyBarJobID : -1;
    auto* controller = SceneController::instance;
    if (!controller || job < 0) return;
    controller->UpdateJobProgress(job, 0.5f);
    // The balances arrive with the player-data events; the bar is ready once it listens.
    controller->UpdateJobProgress(job, 1.f);
}
