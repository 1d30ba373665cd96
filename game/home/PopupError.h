#pragma once
// The general error popup, whose only button restarts the game, the application restart, and the
// report of the system's low-memory notices. When the game's own data on the device cannot be read,
// a popup that says so in plain words takes the general one's place.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include <string>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"

// A persistent popup: the first instance is kept and survives scene loads, later copies
// destroy their object.
class PopupError : public engine::Component {
public:
    static PopupError* instance;
    engine::Ref<engine::GameObject> generalErrorPopupContainer;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::GameObject> dataUnreadablePopupContainer;
    engine::Ref<engine::Text> dataUnreadableDetailText;
    engine::Ref<engine::Button> dataUnreadableRestartBtn;

    bool isPopupShown() const { return isPopupShown_; }
    bool isDataUnreadableShown() const { return dataUnreadableShown_; }

    // Does nothing while the unreadable-data popup is shown: it already says what is wrong.
    void EnableGeneralErrorPopup(bool stat);
    // The game's data file cannot be read (detail: which file and why); logs it and shows it.
    void ShowDataUnreadablePopup(const std::string& detail);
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
    bool dataUnreadableShown_ = false;
};
