#include "game/cards/CardInventory.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/StagesManager.h"

void CardInventory::EnableContainer(bool state) {
    if (container) container->SetActive(state);
    auto* home = UIMainScreen::instance;
    if (!state || !home) return;
    home->EnableTopBarButtons(false, true, true, false, false, true, false, false);
    home->SetBackBtnFunction([this] {
        if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
        EnableContainer(false);
        auto* main = UIMainScreen::instance;
        if (!main) return;
        if (StagesManager::instance && StagesManager::instance->IsAnyContainerActive())
            main->EnableTopBarButtons(false, false, true, false, false, true, true, true);
        else
            main->EnableTopBarButtons(true, false, false, true, true, true, true, true);
    });
}
