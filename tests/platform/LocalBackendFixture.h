#pragma once
// A local backend on a temporary folder with a small content set of its own and a
// server clock the test sets.
#include <gtest/gtest.h>

#include "tests/support/TimePrinting.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/LocalBackend.h"
#include "tests/support/ScratchFolder.h"

namespace platform::backend::testing {

inline std::filesystem::path MakeTempFolder() { return testing_support::MakeScratchFolder("tavrek-test"); }

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Items: item_exps, item_energypotion; card: card_010; EN recharges 1 a minute up to 5.
inline void WriteTestContent(const std::filesystem::path& content) {
    WriteFile(content / "title-data/ItemData.json",
              R"([{"ItemId": "item_exps"}, {"ItemId": "item_energypotion"}])");
    WriteFile(content / "title-data/CardInfoData.json", R"([{"CardID": "card_010", "ElementType": "Water"}])");
    WriteFile(content / "title-data/StageMapArrangementData.json", R"([{"Zone": "zone_main_001"}])");
    WriteFile(content / "title-data/StageMapNameData.json", R"([{"Zone": "zone_main_001", "Name": "Town"}])");
    WriteFile(content / "backend/currencies.json", R"({"DM": {"Initial": 0}, "EN": {"Initial": 5,
        "RechargeMax": 5, "RechargeSeconds": 60}, "SH": {"Initial": 0}, "MS": {"Initial": 0}, "CN": {"Initial": 0}})");
    WriteFile(content / "backend/drop-tables.json", R"({"Normal Gacha Pool": [
        {"ResultItemType": "ItemId", "ResultItem": "card_010", "Weight": 7}],
        "New Gacha Pool": [{"ResultItemType": "ItemId", "ResultItem": "card_010", "Weight": 1}]})");
}

// Runs fn, expects a refusal and returns its error.
template <class F>
PlayFabError Refusal(F&& fn) {
    try {
        fn();
    } catch (const BackendFailure& failure) {
        return failure.error();
    }
    ADD_FAILURE() << "the call succeeded";
    return {};
}

class LocalBackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = MakeTempFolder();
        WriteTestContent(contentPath());
    }
    void TearDown() override {
        backend_.reset();
        testing_support::RemoveScratchFolder(root_);
    }

    std::filesystem::path contentPath() const { return root_ / "content"; }
    std::filesystem::path databasePath() const { return root_ / "data" / "backend.db"; }
    LocalBackendOptions Options() {
        return {databasePath(), contentPath(), [this] { return now; }, 1000};
    }
    LocalBackend& Open() {
        backend_.reset();
        backend_ = std::make_unique<LocalBackend>(Options());
        return *backend_;
    }
    LocalBackend& backend() { return backend_ ? *backend_ : Open(); }
    std::string NewPlayer(const std::string& customId = "guest-1") {
        return backend().LoginWithCustomID({customId, true}).PlayFabId;
    }
    int Count(const std::string& player, const std::string& itemId) {
        for (const auto& item : backend().GetUserInventory(player).Inventory) {
            if (item.ItemId == itemId) return item.RemainingUses.value_or(0);
        }
        return 0;
    }

    engine::DateTime now{2023, 11, 14, 22, 13, 20, engine::DateTimeKind::Utc};

private:
    std::filesystem::path root_;
    std::unique_ptr<LocalBackend> backend_;
};

}  // namespace platform::backend::testing
