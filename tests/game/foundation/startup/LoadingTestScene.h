#pragma once
// The loading screen and the popups that loading jobs and downloads reach: the general error
// popup and the no-internet popup, on objects of their own.
#include "engine/core/scene/Scene.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/PopupError.h"

inline SceneController& AddLoadingScreenAndErrorPopups(engine::Scene& scene) {
    auto& controllerObject = scene.CreateObject("SceneController");
    auto& controller = controllerObject.AddComponent<SceneController>();
    auto& screen = controllerObject.CreateChild("LoadingScreen");
    screen.SetActive(false);
    controller.loadingScreen = &screen;

    auto& errorObject = scene.CreateObject("PopupError");
    auto& error = errorObject.AddComponent<PopupError>();
    auto& errorContainer = errorObject.CreateChild("Container");
    errorContainer.SetActive(false);
    error.generalErrorPopupContainer = &errorContainer;

    auto& internetObject = scene.CreateObject("InternetManager");
    internetObject.AddComponent<InternetManager>().noInternetPopupWindow = &internetObject.CreateChild("Window");
    return controller;
}
