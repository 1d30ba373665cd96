// The configuration asset in use, the daily cache clearing and record-id dates.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/core/time/WallClock.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/startup/CacheSystem.h"
#include "game/foundation/startup/Config.h"
#include "game/foundation/startup/MongoUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace cachesystem_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using Tavrek::Story::Config;

// The booted scene holds a CacheSystem, which clears the configured cache folders when it starts
// if the stored date is not today's. Tests therefore put a file in the cache, move the clock or
// restart the engine, and look whether the file is still there. The date lives in Prefs under
// CACHE_DATE and outlasts a restart, as does the data folder. Other tests call the Config and its
// Cache directly, without going through the scene.
class CacheSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) { scene.CreateObject("CacheSystem").AddComponent<Tavrek::Story::CacheSystem>(); }}});
    }
    // Lies under books, the one folder the local configuration lists for clearing.
    std::string Cached() { return dataPath() + "/books/b1/chapters/1/s.json"; }
    void WriteCached() {
        engine::FileUtil::CreateDirectory(dataPath() + "/books/b1/chapters/1");
        engine::FileUtil::WriteAllText(Cached(), "[]");
    }
};

TEST_F(CacheSystemTest, TheLocalConfigIsInUseAndKeptForTheRun) {
    auto config = Config::Instance();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->name(), "Config - Local");
    EXPECT_FALSE(config->api.url.empty());
    EXPECT_EQ(config->cache.folders, (std::vector<std::string>{"books"}));
    EXPECT_EQ(Config::Instance(), config);
    // Logged once although Instance() is called repeatedly, because the configuration is chosen a
    // single time and then kept.
    EXPECT_EQ(logs().Count("<color=green>Using Config - Local.</color>"), 1);
    auto dev = Config::Load("Config - Dev");
    ASSERT_TRUE(dev);
    // Load returns an asset by name whether or not it is marked as in use.
    EXPECT_FALSE(dev->inUse);
}

TEST_F(CacheSystemTest, TheCacheIsClearedOncePerLocalDateEvenWhenTheClockGoesBack) {
    // The scene's CacheSystem cleared on a first run and wrote the date.
    EXPECT_EQ(engine::Prefs::GetString("CACHE_DATE"), "15/06/26");
    EXPECT_TRUE(logs().Contains("Clear folder in cache: " + engine::FileUtil::Combine(dataPath(), "books")));

    WriteCached();
    RunFrames(1);
    // Restarting starts the scene's CacheSystem again, and with it the date check.
    Restart();
    EXPECT_TRUE(engine::FileUtil::FileExists(Cached())) << "same date: kept";

    engine::WallClock::Advance(12 * 3600);  // past local midnight
    Restart();
    EXPECT_FALSE(engine::FileUtil::FileExists(Cached()));
    EXPECT_EQ(engine::Prefs::GetString("CACHE_DATE"), "16/06/26");

    WriteCached();
    // The stored date is now 16/06/26 and the clock says the 15th. The dates are compared for
    // being different, not later, so a clock set back clears as well.
    engine::WallClock::SetVirtual(DateTime(2026, 6, 15, 9, 0, 0, DateTimeKind::Utc));  // a day back
    EXPECT_TRUE(Config::Instance()->cache.ClearCahceIfExpired());
    EXPECT_FALSE(engine::FileUtil::FileExists(Cached()));
}

TEST_F(CacheSystemTest, OnlyFoldersInsideTheDataFolderAreCleared) {
    engine::FileUtil::CreateDirectory(dataPath() + "/../outside");
    engine::FileUtil::WriteAllText(dataPath() + "/../outside/keep.txt", "x");
    WriteCached();
    Config::Cache cache;
    // The first three entries are refused with one log line each, and books, listed last, is still
    // cleared: a refused entry does not stop the rest.
    cache.folders = {"../outside", "/tmp", "", "books"};
    // The scene has already cleared today, so without this the call would find the current date
    // and do nothing.
    engine::Prefs::DeleteKey("CACHE_DATE");
    EXPECT_TRUE(cache.ClearCahceIfExpired());
    EXPECT_TRUE(engine::FileUtil::FileExists(dataPath() + "/../outside/keep.txt"));
    EXPECT_FALSE(engine::FileUtil::FileExists(Cached()));
    EXPECT_EQ(logs().Count("is not a folder inside the data folder; not cleared"), 3);
}

TEST_F(CacheSystemTest, AConfigWithAFieldOfTheWrongTypeIsRefusedWithAClearError) {
    testing_support::TempFolder content;
    engine::FileUtil::CreateDirectory(content / "resources");
    // Points the asset loader at a temporary folder, where the configuration written below is the
    // only one.
    engine::Resources::SetContentRoot(content.Path());
    for (const char* text : {R"({"inUse":"yes"})", R"({"inUse": true, "api": {"url": 5}})", R"({"inUse": null})"}) {
        // Otherwise the error logged for an earlier text could satisfy the check for this one.
        logs().Clear();
        engine::FileUtil::WriteAllText(content / "resources/Config - Local.json", text);
        std::shared_ptr<Config> config;
        EXPECT_NO_THROW(config = Config::Load("Config - Local")) << text;
        EXPECT_FALSE(config) << text;
        EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Config asset \"Config - Local\": \"inUse\" must be true or false")) << text;
    }
    // Instance() keeps its first configuration for the run, so the kept one must be dropped to
    // force a new search, which finds only the refused asset.
    Config::instance.reset();
    EXPECT_FALSE(Config::Instance());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "No game config is in use."));
    // The content root is shared by later tests and must not go on pointing at a folder that is
    // removed when this test ends.
    engine::Resources::SetContentRoot("");
}

// The first eight hex digits are seconds since 1970: 5f1d7c00 is 1595767808, which is 12:50:08 UTC
// on 26 July 2020, or 14:50:08 at the offset of two hours set here. Eight digits are enough, and
// the rest of the id does not matter.
TEST(MongoUtil, TheRecordIdBeginsWithItsCreationTime) {
    engine::WallClock::SetVirtual(DateTime(2026, 6, 15, 12, 0, 0, DateTimeKind::Utc));
    engine::WallClock::SetUtcOffset(engine::TimeSpan::FromHours(2));
    const DateTime local = Tavrek::Utility::MongoUtil::GetDateTimeFromObjectId("5f1d7c00e4b0a1b2c3d4e5f6");
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm:ss"), "2020-07-26 14:50:08");
    EXPECT_EQ(local.ToUniversalTime().ToString("yyyy-MM-dd HH:mm:ss"), "2020-07-26 12:50:08");
    EXPECT_EQ(Tavrek::Utility::MongoUtil::GetDateTimeFromObjectId("5F1D7C00"), local) << "upper-case hex";
    // Too few digits, a character that is not hex, and a leading minus sign, which a general
    // number parser might accept, must all give MinValue.
    for (const char* bad : {"", "5f1d7c", "5f1d7cxx00", "-f1d7c00"})
        EXPECT_EQ(Tavrek::Utility::MongoUtil::GetDateTimeFromObjectId(bad), DateTime::MinValue) << bad;
    // This test has no fixture, so it puts the shared clock settings back itself.
    engine::WallClock::SetUtcOffset(engine::TimeSpan());
    engine::WallClock::UseReal();
}

}  // namespace
}  // namespace cachesystem_test
