/*
 * Queues the side-story pictures for download when the kept instance wakes, and shows or hides
 * their container over home.
 */
#include "game/stages/EventSideStoriesManager.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/home/UIMainScreen.h"

EventSideStoriesManager* EventSideStoriesManager::instance = nullptr;

void EventSideStoriesManager::Awake() {
    // A later copy stops here, so it does not queue the same keys again.
    if (!ClaimPersistentInstance(instance, *this)) return;
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(downloadKeys, MainGameFlow::instance->eventSideStoriesAssetsDownloadJobID);
}

void EventSideStoriesManager::OnDestroy() {
    ReleasePersistentInstance(instance, *this);
}

void EventSideStoriesManager::EnableContainer(bool state) {
    if (container) container->SetActive(state);
    auto* home = UIMainScreen::instance;
    if (!state || !home) return;
    // The home screen is looked up again on the press, because the pointer held here could be
    // stale by then. Hiding the container leaves the back action as it is.
    home->SetBackBtnFunction([] {
        if (UIMainScreen::instance) UIMainScreen::instance->ShowHomeUI();
    });
}
