// The minimum-version check on the first activation of remote configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/VersionManager.h"
#include "game/services/FirebaseManager.h"
#include "platform/cloud/RemoteConfig.h"
#include "tests/support/EngineFixture.h"

namespace version_test {
namespace {

// Tests the version check in two layers: parsing and comparison as static functions without an
// engine, then the whole path in a booted title scene. For the second, ServeMinimum writes the
// configuration file and BootTitle sets the installed version and builds the managers with a
// disabled popup. A connection check then lets the configuration arrive. Both versions have to be
// in place before the boot, and the outcome is read from the log, versionSupported and the popup.
TEST(VersionCompare, PartsCompareAsNumbersOverTheFirstThree) {
    struct Case {
        const char* installed;
        const char* minimum;
        bool supported;
    };
    for (const auto& c : {Case{"1.2.0", "1.2.0", true}, Case{"1.9.5", "1.10.0", false}, Case{"1.99.99", "2.0.0", false},
                          Case{"1.3.0", "1.2.3", true}, Case{"1.2.3.9", "1.2.3.10", true}, Case{"0.9.9", "1.0.0", false}}) {
        SCOPED_TRACE(std::string(c.installed) + " vs " + c.minimum);
        auto installed = VersionManager::ReadVersionParts(c.installed);
        auto minimum = VersionManager::ReadVersionParts(c.minimum);
        // Both results may be empty, so they are checked before being dereferenced below.
        ASSERT_TRUE(installed && minimum);
        EXPECT_EQ(VersionManager::IsSupported(*installed, *minimum), c.supported);
    }
    // Fewer than three parts, an empty part or a part that is no number makes the whole text
    // unreadable. That holds for a fourth part too: "beta" is refused although the comparison
    // would not use it.
    for (const char* unreadable : {"1.2", "1.x.0", "", "1..2", "1.2.3.beta"})
        EXPECT_FALSE(VersionManager::ReadVersionParts(unreadable)) << unreadable;
}

class VersionCheck : public EngineFixture {
protected:
    // The server's minimum version, from the data folder's override of the configuration file.
    void ServeMinimum(const std::string& version) {
        std::filesystem::create_directories(dataPath() + "/cloud");
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and complete before the boot that follows.
        std::ofstream(dataPath() + "/cloud/remote-config.json") << "{\"Min_Version_Android\": \"" << version << "\"}";
    }
    void BootTitle(const std::string& installed) {
        config.app.version = installed;
        Boot({{"Title", [](engine::Scene& scene) {
                   scene.CreateObject("InternetManager").AddComponent<InternetManager>();
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
                   auto& version = scene.CreateObject("VersionManager").AddComponent<VersionManager>();
                   auto& popup = engine::CreateCanvas(scene, "ForceUpdatePopup");
                   version.forceUpdatePopup = popup.GetComponent<engine::Canvas>();
                   // Starts disabled, so finding it enabled later can only be the result of the
                   // check.
                   version.forceUpdatePopup->SetEnabled(false);
                   version.versionText = &engine::CreateUIObject(popup, "Version").AddComponent<engine::Text>();
                   version.versionDebugText = &engine::CreateUIObject(popup, "Debug").AddComponent<engine::Text>();
               }}});
    }
    VersionManager& version() { return *VersionManager::instance; }
};

TEST_F(VersionCheck, OlderInstallationGetsTheForceUpdatePopupOnceOnline) {
    ServeMinimum("1.10.0");
    BootTitle("1.9.5");
    SetReachable(false);
    InternetManager::instance->CheckInternetConnection(false);
    RunFor(5);
    EXPECT_EQ(version().versionText->text, "Version 1.9.5");  // shown before any configuration arrives
    // The fetch is announced once and not repeated while offline, and the version check does not
    // start without its result.
    EXPECT_EQ(logs().Count("Fetching data..."), 1);
    EXPECT_FALSE(logs().Contains("check build version"));

    SetReachable(true);
    InternetManager::instance->CheckInternetConnection(false);
    ASSERT_TRUE(RunUntil([this] { return logs().Contains("check build version"); }, 1.5));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "please update"));
    EXPECT_FALSE(version().versionSupported);
    EXPECT_TRUE(version().forceUpdatePopup->enabled());

    // The text is built from the parsed parts, the minimum first, which is why there are spaces
    // around the dots, unlike in the version label.
    EXPECT_EQ(version().versionDebugText->text, "Target version: 1 . 10 . 0\nCurrent version: 1 . 9 . 5\n");
    version().ButtonUpdateNow();
    EXPECT_EQ(engine::Application::openedUrls().back(), "market://details?id=" + engine::Application::identifier());
}

TEST_F(VersionCheck, CurrentInstallationPassesAndUnreadableVersionsChangeNothing) {
    struct Case {
        const char* served;
        const char* installed;
        bool supported;
        bool popup;
    };
    // An unreadable version on either side leaves versionSupported false yet keeps the popup
    // closed. The flag alone therefore does not mean that an update is demanded.
    for (const auto& c : {Case{"1.2.0", "1.2.0", true, false}, Case{"1.2", "1.2.0", false, false},
                          Case{"1.0.0", "dev", false, false}}) {
        SCOPED_TRACE(std::string(c.served) + " / " + c.installed);
        ServeMinimum(c.served);
        BootTitle(c.installed);
        InternetManager::instance->CheckInternetConnection(false);
        RunFor(1);
        EXPECT_TRUE(logs().Contains("check build version"));
        EXPECT_EQ(version().versionSupported, c.supported);
        EXPECT_EQ(version().forceUpdatePopup->enabled(), c.popup);
        // Each case boots again in the same test, so old lines must go or the next case would pass
        // on the log of this one.
        logs().Clear();
    }
}

}  // namespace
}  // namespace version_test
