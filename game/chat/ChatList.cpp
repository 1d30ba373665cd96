#include "game/chat/ChatList.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"

ChatList* ChatList::instance = nullptr;

void ChatList::Awake() {
    instance = this;
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(downloadKeys, MainGameFlow::instance->chatListAssetsDownloadJobID);
}

void ChatList::OnDestroy() {
    if (instance == this) instance = nullptr;
}
