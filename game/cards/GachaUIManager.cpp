#include "game/cards/GachaUIManager.h"

#include "engine/core/Prefs.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/StagesManager.h"

void GachaUIManager::EnableContainer(bool state) {
    if (container) container->SetActive(state);
    auto* home = UIMainScreen::instance;
    if (!home) return;
    if (!state) {
        home->EnableCurrency(1, true);
        home->EnableCurrency(2, engine::Prefs::HasKey("AIChatAvailable"));
        home->EnableCurrency(3, false);
        return;
    }
    home->EnableTopBarButtons(false, true, true, false, false, true, false, false);
    home->EnableCurrency(1, false);
    home->EnableCurrency(2, false);
    home->EnableCurrency(3, true);
    home->SetBackBtnFunction([this] {
        EnableContainer(false);
        auto* main = UIMainScreen::instance;
        if (!main) return;
        if (StagesManager::instance && StagesManager::instance->IsAnyContainerActive())
            main->EnableTopBarButtons(false, false, true, false, false, true, true, true);
        else
            main->EnableTopBarButtons(true, false, false, true, true, true, true, true);
    });
}
