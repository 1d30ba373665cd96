#pragma once
// The story scene's character registry. The least of it so far: speakers of server books are
// registered and downloaded with the chapter; character rows are played with the characters
// on stage.
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/Vector.h"

#include "game/story/characters/CharacterSpineData.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Character : public AddressableAsset<std::shared_ptr<CharacterSpineData>> {};

class CharactersHandler : public AddressableAssetHandler<CharactersHandler, Character, std::shared_ptr<CharacterSpineData>> {
public:
    void CreateAsset(Character& obj, std::shared_ptr<CharacterSpineData> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot&) override {}

    // The least of the moves and the look that the media rows and the scene restore call: the
    // character on stage leaves (none is on stage so far), the player's figure is looked up.
    Character* playerCharacter = nullptr;
    virtual engine::Task<> HideCharacter() { co_return; }
    engine::Task<> SuperHideCharacter(Character*) { co_return; }
    engine::Task<> LoadRecordCharacter(std::string characterName) {
        engine::Debug::Log("Load(characterName) : " + characterName);
        playerCharacter = co_await Get(characterName);
    }
    engine::Task<> ChangeSkinColor(Character*, int) { co_return; }
    engine::Task<> ChangeClothes(Character*, int, bool) { co_return; }
    engine::Task<> ChangeHair(Character*, int) { co_return; }
    engine::Task<> ChangeNecklace(Character*, int) { co_return; }
    engine::Task<> ChangeEarrings(Character*, int) { co_return; }
    engine::Task<> ChangeBracelet(Character*, int) { co_return; }
    engine::Task<> ChangeWaistTattoo(Character*, int) { co_return; }
    engine::Task<> ChangeArmTattoo(Character*, int) { co_return; }
    engine::Task<> ChangeLegTattoo(Character*, int) { co_return; }
    // Where the eye effects of the character on the right are placed.
    engine::Vector3 GetNPCEyeEffectPosition() const { return {}; }
    // The speaker's entry as the dialogue windows await it (nobody moves yet).
    virtual engine::Task<> ShowCharacter(std::string characterName, std::string expression, std::string line) {
        (void)characterName, (void)expression, (void)line;
        co_return;
    }
};

}  // namespace Tavrek::Story
