#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
         [&] { SqliteDatabase(databasePath()).Exec("PRAGMA user_version = 2"); },
         "newer version of the game (schema 2"},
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
