#pragma once
// A title scene holding only what the player's data needs: connectivity, the error and
// device-time popups, and the three backend managers, on the local backend of a temporary
// data folder. LogIn() runs the guest login and its fetch sequence to the end.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/PopupDeviceTimeInvalid.h"
#include "game/home/PopupError.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/local/LocalBackend.h"
#include "tests/support/EngineFixture.h"

class PlayerDataFixture : public EngineFixture {
protected:
    using BackendCall = platform::backend::BackendCall;

    void SetUp() override {
        EngineFixture::SetUp();
        BootPlayerScene();
    }
    void BootPlayerScene() {
        Boot({{"Title", [](engine::Scene& scene) { BuildPlayerScene(scene); }}});
        RunFrames(1);
    }
    // A new engine on the same data folder (the backend database and the settings file stay).
    void Relaunch() {
        Restart();
        RunFrames(1);
    }

public:
    static void BuildPlayerScene(engine::Scene& scene) {
        auto& internetObject = scene.CreateObject("InternetManager");
        internetObject.AddComponent<InternetManager>().noInternetPopupWindow = &internetObject.CreateChild("Window");
        auto& errorObject = scene.CreateObject("PopupError");
        auto& error = errorObject.AddComponent<PopupError>();
        error.generalErrorPopupContainer = &errorObject.CreateChild("Container");
        error.generalErrorPopupContainer->SetActive(false);
        auto& timeObject = scene.CreateObject("PopupDeviceTimeInvalid");
        auto& deviceTime = timeObject.AddComponent<PopupDeviceTimeInvalid>();
        deviceTime.container = &timeObject.CreateChild("Container");
        deviceTime.container->SetActive(false);
        scene.CreateObject("PlayFabTitleDataManager").AddComponent<PlayFabTitleDataManager>();
        scene.CreateObject("PlayFabUserDataManager").AddComponent<PlayFabUserDataManager>();
        scene.CreateObject("PlayFabLogInManager").AddComponent<PlayFabLogInManager>();
    }

protected:
    static platform::backend::BackendClient& backend() { return platform::backend::BackendClient::Instance(); }
    static PlayFabUserDataManager& data() { return *PlayFabUserDataManager::instance; }
    static PlayFabLogInManager& login() { return *PlayFabLogInManager::instance; }
    static bool errorPopupShown() { return PopupError::instance->isPopupShown(); }
    static bool deviceTimePopupShown() { return PopupDeviceTimeInvalid::instance->IsContainerShown(); }

    // Starts the login (as the start-up flow does, once online) without waiting.
    void StartLogIn() {
        InternetManager::instance->CheckInternetConnection(false);
        login().Login();
    }
    // Logs in and fetches everything; fails the test when the sequence does not end.
    void LogIn() {
        StartLogIn();
        ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
    }
    // Runs an awaitable to its end and gives its result.
    template <class T>
    T Await(engine::Task<T> task, double limitSeconds = 10) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, limitSeconds));
        return task.Result();
    }
    // The player's user data as the backend holds it now.
    std::string BackendUserData(const std::string& key) {
        auto* local = backend().local();
        auto data = local->GetUserData(backend().playFabId(), {}).Data;
        auto it = data.find(key);
        return it == data.end() ? std::string("<none>") : it->second.Value;
    }
    // A balance as the backend holds it now.
    int BackendBalance(const std::string& code) {
        return backend().local()->GetUserInventory(backend().playFabId()).VirtualCurrency[code];
    }
    int Calls(BackendCall call) { return backend().CallCount(call); }
};
