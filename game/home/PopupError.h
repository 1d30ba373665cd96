#pragma once
// The general error popup, whose only button restarts the game, the application restart, and the
// report of the system's low-memory notices.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

// A persistent popup: the first instance is kept and survives scene loads, later copies
// destroy their object.
class PopupError : public engine::Component {
public:
    static PopupError* instance;
    engine::Ref<engine::GameObject> generalErrorPopupContainer;
    engine::Ref<engine::Button> restartBtn;

    bool isPopupShown() const { return isPopupShown_; }

    void EnableGeneralErrorPopup(bool stat);
    // Offline: the no-internet popup (whose retry restarts once back online); online: this popup.
    void ShowNoInternetConnectionOrGeneralErrorPopup();
    // Asks the host to start the game afresh; does nothing in the editor.
    void RestartGame();

protected:
    void Awake() override;
    void OnDestroy() override;
    // The application's low-memory notice.
    void OnLowMemory() override;

private:
    void OnClick_RestartGame();

    bool isPopupShown_ = false;
};
