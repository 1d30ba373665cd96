/*
 * Boots one Title scene, logs a player in and offers two ways to fill the collection. Grant
 * changes the backend's inventory, so tests fetch afterwards; Card and Numbers build items that
 * tests assign to the user data themselves before calling UpdateInventoryFromPlayFab.
 */
#pragma once
// The card collection on the home shell over the local backend, logged in: the fixture of the
// collection's tests.
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene/Resources.h"
#include "game/cards/CardInventory.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/CacheBookShelf.h"
#include "game/scenes/main/HomeScreen.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

class CardsFixture : public PlayerDataFixture {
public:
    using Item = PlayFabUserDataManager::ItemInstance;

protected:
    void SetUp() override {
        // Calls EngineFixture directly, so a SetUp in PlayerDataFixture does not run; the scene
        // and login come from the lines below.
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) {
                   BuildPlayerScene(scene);
                   auto& language = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
                   // A table that fails to load becomes empty text and does not stop the boot.
                   language.dataCsv = engine::Resources::LoadText("TranslationTable").value_or("");
                   scene.CreateObject("SystemController").AddComponent<SystemController>();
                   game::BuildHomeShell(scene);
                   scene.CreateObject("CacheBookshelfController").AddComponent<CacheBookshelfController>();
               }}});
        RunFrames(1);
        LogIn();
    }
    // Looked up on every call, so tests can go on using it after a relaunch has rebuilt the home
    // shell.
    static CardInventory& cards() { return *CardInventory::Instance(); }
    void Grant(const std::vector<std::string>& ids) {
        nlohmann::json amounts = nlohmann::json::object();
        // Assigns rather than adds: an id listed twice is still granted once.
        for (const auto& id : ids) amounts[id] = 1;
        backend().local()->ExecuteCloudScript(
            backend().playFabId(), {.FunctionName = "modifyItem", .FunctionParameter = {{"itemIdAmountDict", amounts}}});
    }
    static Item Card(const std::string& id, std::map<std::string, std::string> data) {
        Item item;
        item.ItemId = id;
        item.CustomData = std::move(data);
        return item;
    }
    // Custom data holds text, so Numbers(1, 5, 10, 0) gives Card_Level "5" and Card_Exp "10".
    static std::map<std::string, std::string> Numbers(int number, int level, int exp, int rank) {
        return {{"Card_Number", std::to_string(number)}, {"Card_Level", std::to_string(level)},
                {"Card_Exp", std::to_string(exp)}, {"Card_Rank", std::to_string(rank)}};
    }
    // Opens the collection, as the Cards button does.
    void Open() {
        cards().EnableContainer(true);
        RunFrames(1);
    }
};
