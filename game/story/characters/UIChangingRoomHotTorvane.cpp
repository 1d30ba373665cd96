#include "game/story/characters/UIChangingRoomHotTorvane.h"

#include "engine/core/Debug.h"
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

std::vector<UIChangingRoomHotTorvane::Category>& UIChangingRoomHotTorvane::GetCategories(const std::string& _type) {
    if (_type == "clothes") return clothesCategories;
    engine::Debug::LogWarning("No type " + _type + " found");
    noCategories_.clear();
    return noCategories_;
}
