/*
 * Start shows the installed version and subscribes to the first activation of remote
 * configuration; that event runs CheckBuildVersion, which parses both version texts, compares them
 * and switches the update popup. The subscription captures this object, so OnDestroy has to remove
 * it.
 */
#include "game/foundation/startup/VersionManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/services/FirebaseManager.h"
#include "platform/cloud/RemoteConfig.h"

VersionManager* VersionManager::instance = nullptr;

void VersionManager::Awake() { ClaimPersistentInstance(instance, *this); }

void VersionManager::Start() {
    if (instance != this) return;
    if (versionText) versionText->text = "Version " + engine::Application::version();
    // Without a FirebaseManager at this moment nothing is subscribed, and versionSupported keeps
    // its initial false until CheckBuildVersion is called another way.
    if (FirebaseManager::instance)
        firstActivateSubscription_ = FirebaseManager::instance->onRemoteConfigFirstActivateFinish.Add(
            [this] { CheckBuildVersion(); }, this);
}

void VersionManager::OnDestroy() {
    if (FirebaseManager::instance) FirebaseManager::instance->onRemoteConfigFirstActivateFinish.RemoveOwner(this);
    ReleasePersistentInstance(instance, *this);
}

std::optional<std::vector<int>> VersionManager::ReadVersionParts(const std::string& version) {
    std::vector<int> parts;
    for (const auto& piece : engine::Split(version, '.')) {
        int value = 0;
        if (!engine::TryParseInt(piece, value)) return std::nullopt;
        parts.push_back(value);
    }
    if (parts.size() < 3) return std::nullopt;
    return parts;
}

// Both lists need at least three parts, which ReadVersionParts ensures. Numbers are compared, not
// text: installed 1.10.0 against minimum 1.9.5 ties on 1, then 10 beats 9, so it is supported.
bool VersionManager::IsSupported(const std::vector<int>& installed, const std::vector<int>& minimum) {
    return !std::lexicographical_compare(installed.begin(), installed.begin() + 3, minimum.begin(), minimum.begin() + 3);
}

void VersionManager::CheckBuildVersion() {
    engine::Debug::Log("check build version");
    const std::string minimumText =
        platform::cloud::RemoteConfig::Instance().GetValue("Min_Version_Android").StringValue();
    const std::string& installedText = engine::Application::version();
    auto minimum = ReadVersionParts(minimumText);
    auto installed = ReadVersionParts(installedText);
    // An unreadable version on either side leaves versionSupported and the popup as they were, so
    // a bad remote value does not force an update.
    if (!minimum || !installed) {
        engine::Debug::LogError("check build version: cannot compare installed version '" + installedText +
                                "' with minimum '" + minimumText + "'");
        return;
    }
    versionSupported = IsSupported(*installed, *minimum);
    // Set in both directions, so a later check that passes also takes the popup down.
    if (forceUpdatePopup) forceUpdatePopup->SetEnabled(!versionSupported);
    if (!versionSupported) engine::Debug::LogWarning("please update");
    if (versionDebugText) {
        auto joined = [](const std::vector<int>& parts) {
            return std::to_string(parts[0]) + " . " + std::to_string(parts[1]) + " . " + std::to_string(parts[2]);
        };
        versionDebugText->text = "Target version: " + joined(*minimum) + "\n" + "Current version: " + joined(*installed) + "\n";
    }
}

void VersionManager::ButtonUpdateNow() {
    engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
}
