#include "game/story/characters/UIChangingRoomHotTorvane.h"

#include "engine/core/Debug.h"
#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/home/UIMainScreen.h"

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

void UIChangingRoomHotTorvane::EnableContainer(bool _state, bool, bool _openFromHome, const std::string&, bool) {
    if (container) container->SetActive(_state);
    if (!_state) return;
    openFromHome_ = _openFromHome;
    auto* home = UIMainScreen::instance;
    if (!_openFromHome || !home) return;
    home->EnableTopBarButtons(false, false, true, false, false, true, false, false);
    home->SetBackBtnFunction([this] { BackToHome(); });
}

// The back action: home, or, when the unsaved-changes prompt opened instead, itself again.
void UIChangingRoomHotTorvane::BackToHome() {
    auto* home = UIMainScreen::instance;
    if (home && !home->ShowHomeUI()) home->SetBackBtnFunction([this] { BackToHome(); });
}

void UIChangingRoomHotTorvane::EnableConfirmUnsavePopup(bool state, std::function<void()> finishConfirmCallBack) {
    if (confirmUnsavePopup) confirmUnsavePopup->SetActive(state);
    finishConfirmCallBack_ = std::move(finishConfirmCallBack);
    if (auto* home = UIMainScreen::instance; home && home->m_moneyArea) {
        home->m_moneyArea->overrideSorting = state;
        home->m_moneyArea->sortingLayerName = "UI";
        home->m_moneyArea->sortingOrder = 10;
    }
}

void UIChangingRoomHotTorvane::OnClick_DiscardPreviews() { FinishConfirm(); }

void UIChangingRoomHotTorvane::OnClick_SavePreviews() { FinishConfirm(); }

void UIChangingRoomHotTorvane::FinishConfirm() {
    hasUnsavedPreview = false;
    auto callback = std::move(finishConfirmCallBack_);
    EnableConfirmUnsavePopup(false, {});
    if (callback) callback();
}
