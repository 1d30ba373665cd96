/*
 * Drives the backend explorer against a local backend and checks the text it writes to a stream.
 * Each test makes a player, fills its data, items, currency or events, then searches the printed
 * text for exact fragments. A player can be named by the id the backend returned or by the custom
 * id it was created with, and the tests mix both. Expected times repeat one fixed instant, so they
 * hold only while the fixture's clock stands still.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/local/BackendExplorer.h"
#include "tests/platform/LocalBackendFixture.h"

namespace platform::backend::testing {
namespace {

using BackendExplorerTest = LocalBackendFixture;

TEST_F(BackendExplorerTest, ShowsAndChangesAPlayerNamedByEitherId) {
    auto player = NewPlayer("device-guid");
    backend().UpdateUserData(player, {.Data = {{"StagesManager", "{\"done\":[1]}"}}});
    BackendExplorer inspector(backend());
    std::ostringstream out;
    // Names the player by custom id, yet the line printed starts with the backend's id. The change
    // in brackets is counted from the old balance: 0 to 250 prints +250.
    inspector.SetCurrency("device-guid", "DM", 250, out);
    inspector.GrantItem(player, "card_010", 1, out);
    inspector.GrantItem(player, "item_exps", 4, out);
    EXPECT_EQ(out.str(), player + " DM -> 250 (+250)\n" + player + " card_010 -> 1\n" + player + " item_exps -> 4\n");

    std::ostringstream list;
    inspector.ListPlayers(list);
    EXPECT_NE(list.str().find("1 player(s)"), std::string::npos);
    EXPECT_NE(list.str().find(player + "  custom id device-guid"), std::string::npos);

    std::ostringstream shown;
    inspector.ShowPlayer(player, shown);
    // The card's custom data are strings even for numbers, and EN starts full at 5, so its next
    // recharge is 0 s away.
    for (const char* line : {"  DM 250\n", "  EN 5  (recharges to 5, next in 0 s)\n", "  item_exps x4  [",
                             R"({"Card_Exp":"0","Card_Level":"1","Card_Number":"10","Card_Rank":"0"})",
                             "  StagesManager (Private, 2023-11-14T22:13:20.0000000Z): {\"done\":[1]}\n",
                             "Player events (0)\n"}) {
        EXPECT_NE(shown.str().find(line), std::string::npos) << line << "\nin:\n" << shown.str();
    }

    std::ostringstream ignored;
    EXPECT_EQ(Refusal([&] { inspector.ShowPlayer("nobody", ignored); }).Error, PlayFabErrorCode::AccountNotFound);
    // Four are held, so taking five is refused instead of stopping at zero.
    EXPECT_EQ(Refusal([&] { inspector.GrantItem(player, "item_exps", -5, ignored); }).Error,
              PlayFabErrorCode::NoRemainingUses);
}

TEST_F(BackendExplorerTest, ASettingsBackupShowsOneMemberALineWithItsTableOfTypesSpread) {
    auto player = NewPlayer("device-guid");
    // KeysAndTypes is itself JSON held in a string, so its quotes are escaped and it has to be
    // parsed a second time to be spread.
    const std::string backup = R"({"SaveTime":"1/2/2026 3:04:05","KeysAndTypes":"{\"PlayerName\":2,\"AdReward\":0}",)"
                               R"("PlayerName":"Mara","AdReward":4})";
    backend().UpdateUserData(player, {.Data = {{"Backup", backup}, {"StagesManager", "{\"done\":[1]}"}}});
    std::ostringstream shown;
    // The second argument lists the data keys to spread over several lines.
    BackendExplorer(backend(), {"Backup"}).ShowPlayer(player, shown);
    EXPECT_NE(shown.str().find("  Backup (Private, 2023-11-14T22:13:20.0000000Z):\n"
                               "    SaveTime = 1/2/2026 3:04:05\n"
                               "    KeysAndTypes:\n"
                               "      PlayerName = 2\n"
                               "      AdReward = 0\n"
                               "    PlayerName = Mara\n"
                               "    AdReward = 4\n"),
              std::string::npos)
        << shown.str();
    // Other keys keep their value on their line.
    EXPECT_NE(shown.str().find("  StagesManager (Private, 2023-11-14T22:13:20.0000000Z): {\"done\":[1]}\n"),
              std::string::npos)
        << shown.str();
}

}  // namespace
}  // namespace platform::backend::testing

namespace platform::backend::testing {
namespace {

TEST_F(BackendExplorerTest, EventsListsEveryEventWithItsBodyInFieldOrder) {
    auto player = NewPlayer("device-guid");
    // Zeta is put in before Alpha, so a body sorted by name would fail the check below.
    for (int i = 0; i < 12; ++i)
        backend().WritePlayerEvent(player, {.EventName = "E" + std::to_string(i),
                                            .Body = Json::object({{"Zeta", i}, {"Alpha", "x"}})});
    std::ostringstream listed, shown;
    BackendExplorer inspector(backend());
    inspector.ListEvents("device-guid", listed);
    inspector.ShowPlayer(player, shown);
    EXPECT_NE(listed.str().find("Player events (12)\n"), std::string::npos);
    EXPECT_NE(listed.str().find(R"( E0 {"Zeta":0,"Alpha":"x"})"), std::string::npos) << listed.str();
    EXPECT_LT(listed.str().find(" E0 "), listed.str().find(" E11 "));
    // Of E0 to E11 the last ten start at E2. The spaces around E1 keep it from matching E10 or
    // E11.
    EXPECT_EQ(shown.str().find(" E1 "), std::string::npos) << "show keeps the last ten";
    EXPECT_NE(shown.str().find(" E11 "), std::string::npos);
}

}  // namespace
}  // namespace platform::backend::testing
