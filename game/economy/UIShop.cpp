#include "game/economy/UIShop.h"

#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/home/UIMainScreen.h"

void UIShop::EnableShop(bool state) {
    if (container) container->SetActive(state);
    auto* home = UIMainScreen::instance;
    if (!home || engine::SceneManager::GetActiveScene().name() != "QVExampleBookshelf") return;
    home->EnableTopBarButtons(false, false, true, false, false, true, true, true);
    home->SetBackBtnFunction([] {
        if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
        if (UIMainScreen::instance) UIMainScreen::instance->ShowHomeUI();
    });
}
