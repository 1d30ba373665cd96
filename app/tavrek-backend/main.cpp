// tavrek-backend: inspects and changes the local game backend of a data folder.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/io/DataFolder.h"
#include "game/foundation/player/PlayerPrefsBackup.h"
#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/BackendExplorer.h"
#include "platform/backend/local/LocalBackend.h"

namespace {

std::string DefaultDataPath() { return engine::DataFolder::FromEnvironment().data; }

std::string DefaultContentPath() {
    const char* content = std::getenv("TAVREK_CONTENT");
    return content ? content : TAVREK_SOURCE_DIR "/content";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tavrek-backend - inspect and change the local game backend"};
    std::string dataPath = DefaultDataPath(), contentPath = DefaultContentPath();
    app.add_option("--data", dataPath, "The game's data folder (holds backend/backend.db)");
    app.add_option("--content", contentPath, "The content folder (item catalogue, currencies)");
    app.require_subcommand(1);
    app.fallthrough();  // --data and --content also after the subcommand

    std::string player, code, itemId;
    int64_t amount = 0, count = 1;
    auto* players = app.add_subcommand("players", "List the players");
    auto* show = app.add_subcommand("show", "Print a player's account, currencies, inventory, user data and events");
    show->add_option("player", player, "Backend id or custom id")->required();
    auto* events = app.add_subcommand("events", "List a player's events, each with its body in field order");
    events->add_option("player", player, "Backend id or custom id")->required();
    auto* backup = app.add_subcommand("backup", "Print a player's settings backup: save time, keys and their types");
    backup->add_option("player", player, "Backend id or custom id")->required();
    auto* setCurrency = app.add_subcommand("set-currency", "Set a player's balance of a currency");
    setCurrency->add_option("player", player, "Backend id or custom id")->required();
    setCurrency->add_option("code", code, "Currency code, such as DM or EN")->required();
    setCurrency->add_option("amount", amount, "The new balance")
        ->required()
        ->check(CLI::Range(int64_t{0}, int64_t{INT32_MAX}));
    auto* grant = app.add_subcommand("grant", "Grant (or, with a negative count, take) an item or card");
    grant->add_option("player", player, "Backend id or custom id")->required();
    grant->add_option("item", itemId, "Item id, such as item_exps or card_010")->required();
    grant->add_option("count", count, "How many (default 1)");
    std::string key, value;
    auto* setData = app.add_subcommand("set-data", "Set one of a player's user-data records");
    setData->add_option("player", player, "Backend id or custom id")->required();
    setData->add_option("key", key, "The record's key, such as StagesManager")->required();
    setData->add_option("value", value, "Its text")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    auto database = engine::DataFolder::File(dataPath, engine::DataFolder::kBackendDatabase);
    if (!std::filesystem::exists(database)) {
        std::cerr << "No backend database at " << database.string() << "\n";
        return 1;
    }
    try {
        // Looking never writes: not even the schema into an empty file.
        bool inspecting = *players || *show || *events || *backup;
        platform::backend::LocalBackend backend({database, contentPath, {}, 1'000'000, inspecting});
        platform::backend::BackendExplorer inspector(backend, {PlayerPrefsBackup::kBackupUserDataKey});
        if (*players) inspector.ListPlayers(std::cout);
        if (*show) inspector.ShowPlayer(player, std::cout);
        if (*events) inspector.ListEvents(player, std::cout);
        if (*backup) {
            auto data = backend.GetUserData(inspector.Resolve(player), {}).Data;
            auto it = data.find(PlayerPrefsBackup::kBackupUserDataKey);
            if (it == data.end()) std::cout << "No settings backup\n";
            else std::cout << "Updated " << platform::FormatUtcTime(it->second.LastUpdated) << "\n"
                           << PlayerPrefsBackup::Describe(it->second.Value);
        }
        if (*setCurrency) inspector.SetCurrency(player, code, amount, std::cout);
        if (*grant) inspector.GrantItem(player, itemId, count, std::cout);
        if (*setData) {
            platform::backend::UpdateUserDataRequest request;
            request.Data[key] = value;
            backend.UpdateUserData(inspector.Resolve(player), request);
            std::cout << key << " set\n";
        }
    } catch (const platform::backend::BackendFailure& failure) {
        // One line: the details repeat the message.
        std::cerr << failure.error().ErrorName() << ": " << failure.error().ErrorMessage << "\n";
        return 1;
    }
    return 0;
}
