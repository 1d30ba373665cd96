#include "game/story/characters/UIChangingRoomHotTorvane.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"

UIChangingRoomHotTorvane* UIChangingRoomHotTorvane::instance = nullptr;

void UIChangingRoomHotTorvane::Awake() {
    if (!instance) instance = this;
    std::vector<std::string> keys;
    if (!MCBGName.empty()) keys.push_back(MCBGName);
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(keys, MainGameFlow::instance->closetAssestsDownloadJobID);
}

void UIChangingRoomHotTorvane::OnDestroy() {
    if (instance == this) instance = nullptr;
}
