// The game's own catalogue, config assets and misc data, as the title scene reads them.
#include <gtest/gtest.h>

#include "engine/content/Addressables.h"
#include "engine/content/TextAsset.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/startup/MiscAssetsBundleManager.h"
#include "game/scenes/title/TitleScene.h"
#include "tests/support/EngineFixture.h"

namespace gamecontent_test {
namespace {

// Has no set-up of its own, since the tests need different scenes: one boots an empty scene, the
// other the real title scene.
class GameContent : public EngineFixture {};

TEST_F(GameContent, EveryCatalogueEntryHasItsFileAndLoads) {
    BootEmpty();
    // Nothing is installed by the test, so this is the game's own catalogue and not a sandbox.
    const auto* catalog = engine::Addressables::Catalog();
    ASSERT_TRUE(catalog) << "content/addressables/catalogue.json";
    ASSERT_TRUE(engine::Addressables::Exists("MiscData"));
    ASSERT_TRUE(engine::Addressables::Exists("out"));
    for (const auto& entry : catalog->entries()) {
        // Each entry is loaded as the kind it declares, so a wrong kind in the catalogue shows up
        // as well as a missing file.
        auto op = engine::Addressables::LoadAssetAsync(entry.key, entry.kind);
        ASSERT_TRUE(RunUntil([&] { return op->IsDone(); })) << entry.key;
        // EXPECT lets the loop go on after a failed entry, so one run lists the broken ones by
        // key. Only a load that never finishes stops it.
        EXPECT_EQ(op->Status(), engine::AsyncOperationStatus::Succeeded) << entry.key << ": " << op->OperationException();
    }
}

TEST_F(GameContent, TheTitleSceneHoldsTheMiscDataOfTheContentFolder) {
    Boot({{"Title", game::BuildTitleScene}});
    RunFrames(2);
    ASSERT_TRUE(MiscAssetsBundleManager::instance);
    const auto& data = MiscAssetsBundleManager::instance->miscData;
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->bookshelfID_Eng0.empty());
    EXPECT_FALSE(data->bookshelfID_Por1.empty());
    // The addressable copy holds the same data.
    auto op = engine::Addressables::LoadAssetAsync("MiscData", engine::ContentKind::Text);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    // The JSON is read into a separate component on a new object. The scene's own data stays as it
    // was, and the comparison below is between two independent copies.
    auto& copy = engine::CreateGameObject("Copy").AddComponent<MiscData>();
    ASSERT_TRUE(copy.FromJson(op->Result<engine::TextAsset>()->text));
    EXPECT_EQ(copy.bookshelfID_Eng0, data->bookshelfID_Eng0);
    EXPECT_EQ(copy.bookBannerID, data->bookBannerID);
    // Also catches problems that are only logged while the scene boots or the data is read.
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace gamecontent_test
