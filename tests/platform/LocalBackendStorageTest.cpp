#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/backend/local/SchemaMigrations.h"
#include "platform/backend/local/SqliteDatabase.h"
#include "tests/platform/LocalBackendFixture.h"

namespace platform::backend::testing {
namespace {

using LocalBackendStorageTest = LocalBackendFixture;

TEST_F(LocalBackendStorageTest, UnusableDatabaseFilesGiveClearErrors) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"newer schema",
         [&] {
             SqliteDatabase(databasePath()).Exec(fmt::format("PRAGMA user_version = {}", LocalBackend::kSchemaVersion + 1));
         },
         "newer version of the game (schema"},
        {"not a database", [&] { WriteFile(databasePath(), std::string(8192, 'x')); },
         "not a readable backend database"},
        {"another program's database",
         [&] { SqliteDatabase(databasePath()).Exec("CREATE TABLE notes (text TEXT)"); },
         "not a backend database"},
        {"damaged pages",
         [&] {
             Open().LoginWithCustomID({"guest", true});
             Open();  // leave nothing in the write-ahead log
             std::fstream file(databasePath(), std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(4096);
             file << std::string(2000, '\x7f');
         },
         "damaged"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(databasePath().parent_path());
        std::filesystem::create_directories(databasePath().parent_path());
        c.make();
        auto error = Refusal([&] { Open(); });
        EXPECT_NE(error.ErrorMessage.find(databasePath().string()), std::string::npos) << c.what;
        EXPECT_NE(error.ErrorMessage.find(c.says), std::string::npos) << c.what << ": " << error.ErrorMessage;
    }
}

int64_t Single(SqliteDatabase& db, const std::string& sql) {
    auto& query = db.Prepare(sql);
    query.Step();
    int64_t value = query.Int(0);
    query.Reset();
    return value;
}

TEST_F(LocalBackendStorageTest, AFileOfEveryOlderSchemaIsUpgradedWhenOpened) {
    auto steps = LocalBackend::SchemaSteps();
    ASSERT_EQ(steps.size(), static_cast<size_t>(LocalBackend::kSchemaVersion));
    for (int version = 0; version < LocalBackend::kSchemaVersion; ++version) {
        std::filesystem::remove_all(databasePath().parent_path());
        std::filesystem::create_directories(databasePath().parent_path());
        {
            SqliteDatabase old(databasePath());
            for (int step = 0; step < version; ++step) old.Exec(steps[static_cast<size_t>(step)]);
            old.Exec(fmt::format("PRAGMA user_version = {}", version));
        }
        Open();
        SqliteDatabase upgraded(databasePath());
        EXPECT_EQ(SchemaMigrations::Version(upgraded), LocalBackend::kSchemaVersion) << "from " << version;
        auto player = NewPlayer();
        backend().ExecuteCloudScript(player, {"modifyItem", Json{{"itemIdAmountDict", {{"card_010", 1}}}}, false});
        EXPECT_EQ(Count(player, "card_010"), 1) << "from " << version;
    }
}

TEST_F(LocalBackendStorageTest, MigrationsApplyTheMissingStepsInOrderAllOrNothing) {
    std::filesystem::create_directories(databasePath().parent_path());
    SqliteDatabase db(databasePath());
    const std::string_view first[] = {"CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('kept')"};
    EXPECT_EQ(SchemaMigrations(first).Upgrade(db), 0);

    const std::string_view later[] = {first[0], "ALTER TABLE notes ADD COLUMN stamp INTEGER NOT NULL DEFAULT 7",
                                      "CREATE TABLE tags (name TEXT)"};
    EXPECT_EQ(SchemaMigrations(later).Upgrade(db), 1);
    EXPECT_EQ(SchemaMigrations::Version(db), 3);
    EXPECT_EQ(Single(db, "SELECT stamp FROM notes WHERE text = 'kept'"), 7);
    EXPECT_EQ(SchemaMigrations(later).Upgrade(db), 3);  // nothing left to do

    // A failing step leaves the file as it was, the steps before it included.
    const std::string_view broken[] = {later[0], later[1], later[2], "CREATE TABLE more (x)", "NOT SQL"};
    EXPECT_THROW(SchemaMigrations(broken).Upgrade(db), SqliteError);
    EXPECT_EQ(SchemaMigrations::Version(db), 3);
    EXPECT_EQ(Single(db, "SELECT count(*) FROM sqlite_master WHERE name = 'more'"), 0);

    EXPECT_THROW(SchemaMigrations(first).Upgrade(db), SchemaProblem);  // newer than this list
    EXPECT_THROW(SchemaMigrations(broken).Check(db), SchemaProblem);   // older than the list
}

TEST_F(LocalBackendStorageTest, AReadOnlyBackendReadsButNeverWrites) {
    std::string player = NewPlayer();
    Open();  // leave nothing in the write-ahead log
    auto options = Options();
    options.readOnly = true;
    {
        LocalBackend reader(options);
        now += engine::TimeSpan::FromMinutes(3);
        EXPECT_EQ(reader.ListPlayers().size(), 1u);
        auto inventory = reader.GetUserInventory(player);  // settles currencies only in memory
        EXPECT_EQ(inventory.VirtualCurrency.at("EN"), 5);
        EXPECT_NE(Refusal([&] { reader.AddUserVirtualCurrency(player, {"DM", 5}); }).ErrorMessage.find("readonly"),
                  std::string::npos);
    }
    SqliteDatabase file(databasePath());
    EXPECT_EQ(Single(file, "SELECT count(*) FROM currencies"), 0);

    // Read-only, a zero-byte file stays zero bytes and a missing one stays missing.
    struct Case {
        const char* what;
        bool create;
        const char* says;
    } cases[] = {{"empty file", true, "empty, not a backend database"}, {"missing file", false, "cannot be opened"}};
    for (const auto& c : cases) {
        std::filesystem::remove_all(databasePath().parent_path());
        if (c.create) WriteFile(databasePath(), "");
        auto error = Refusal([&] { LocalBackend{options}; });
        EXPECT_NE(error.ErrorMessage.find(c.says), std::string::npos) << c.what << ": " << error.ErrorMessage;
        EXPECT_EQ(std::filesystem::exists(databasePath()), c.create) << c.what;
        if (c.create) {
            EXPECT_EQ(std::filesystem::file_size(databasePath()), 0u) << c.what;
        }
    }
}

// A child process writes in a loop and reports each answered round through a pipe;
// the parent kills it with SIGKILL in the middle of its writes and reopens the file.
TEST_F(LocalBackendStorageTest, KillDuringWritesLosesNoAnsweredCallAndNoHalfCall) {
    std::string player = NewPlayer();
    Open();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        try {
            LocalBackend writer(Options());
            for (int64_t round = 1; round < 1'000'000; ++round) {
                Json amounts{{"item_exps", 1}, {"item_energypotion", 1}};
                writer.ExecuteCloudScript(player, {"modifyItem", Json{{"itemIdAmountDict", amounts}}, false});
                std::string text = std::to_string(round);
                writer.UpdateUserData(player, {.Data = {{"first", text}, {"second", text}}});
                writer.AddUserVirtualCurrency(player, {"DM", 1});
                if (write(fds[1], &round, sizeof round) != sizeof round) break;
            }
        } catch (...) {
        }
        _exit(1);
    }
    close(fds[1]);
    int64_t answered = 0, round = 0;
    while (answered < 300 && read(fds[0], &round, sizeof round) == sizeof round) answered = round;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_EQ(answered, 300) << "the writer stopped early";
    ASSERT_TRUE(WIFSIGNALED(status));

    Open();
    int exps = Count(player, "item_exps"), potions = Count(player, "item_energypotion");
    auto data = backend().GetUserData(player, {}).Data;
    int first = std::stoi(data.at("first").Value), second = std::stoi(data.at("second").Value);
    int diamonds = backend().GetUserInventory(player).VirtualCurrency.at("DM");
    EXPECT_EQ(exps, potions);  // one call, both or neither
    EXPECT_EQ(first, second);
    EXPECT_GE(diamonds, answered);  // every answered round is there
    EXPECT_LE(diamonds, first);     // rounds apply in call order
    EXPECT_LE(first, exps);
    EXPECT_GE(diamonds, exps - 1);
}

}  // namespace
}  // namespace platform::backend::testing
