#pragma once
// Shows the installed version and, once remote configuration is first activated, compares it
// with the minimum supported version; an older installation gets the force-update popup.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class VersionManager : public engine::Component {
public:
    engine::Ref<engine::Canvas> forceUpdatePopup;
    engine::Ref<engine::Text> versionDebugText;  // optional
    engine::Ref<engine::Text> versionText;
    static VersionManager* instance;
    bool versionSupported = false;

    void CheckBuildVersion();
    // The force-update popup's button: the game's page in the platform's store.
    void ButtonUpdateNow();

    // The parts of a "major.minor.patch" text as numbers; none when a part is not a decimal
    // integer or there are fewer than three.
    static std::optional<std::vector<int>> ReadVersionParts(const std::string& version);
    // Whether the installed version is at least the minimum, part by part over the first three.
    static bool IsSupported(const std::vector<int>& installed, const std::vector<int>& minimum);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int firstActivateSubscription_ = 0;
};
