#pragma once
// Whether the device is online, the no-internet popup, and its retry that restarts the game
// once the network is back when an offline test asked for it.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/Canvas.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class InternetManager : public engine::Component {
public:
    static constexpr float kRetryDelaySeconds = 0.5f;

    static InternetManager* instance;
    // The no-internet popup, shown by enabling its canvas, and its window inside the canvas.
    engine::Ref<engine::Canvas> canvas_NoInternetPopup;
    engine::Ref<engine::GameObject> noInternetPopupWindow;
    // A test in restart mode found the device offline: the next successful retry restarts.
    bool needRestartGame = false;

    bool internetConnected() const { return internetConnected_; }
    bool isPopupShown() const { return isPopupShown_; }

    // Reads the platform's reachability (nothing is sent); offline, shows the popup and, in
    // restart mode, arms the restart. Returns whether the device is online.
    bool CheckInternetConnection(bool restartGame);
    bool ReadInternetStatus() const { return internetConnected_; }
    // The popup's retry button.
    void ButtonRetry();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IERetry();
    void ShowPopup(bool show);

    bool internetConnected_ = false;
    bool isPopupShown_ = false;
};
