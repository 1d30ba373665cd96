/*
 * Queues the contact pictures for download on creation, and switches the list's container together
 * with the home top bar and its back action.
 */
#include "game/chat/ChatList.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/home/UIMainScreen.h"

ChatList* ChatList::instance = nullptr;

void ChatList::Awake() {
    instance = this;
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(downloadKeys, MainGameFlow::instance->chatListAssetsDownloadJobID);
}

void ChatList::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ChatList::EnableContainer(bool state) {
    if (container) container->SetActive(state);
    auto* home = UIMainScreen::instance;
    if (!state || !home) return;
    home->EnableTopBarButtons(false, false, true, false, false, false, false, true);
    // Captures nothing and looks the home screen up when pressed, so the action does not depend on
    // this list still existing.
    home->SetBackBtnFunction([] {
        if (UIMainScreen::instance) UIMainScreen::instance->ShowHomeUI();
    });
}
