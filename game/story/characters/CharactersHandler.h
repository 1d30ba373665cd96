#pragma once
// The story scene's character registry. The least of it so far: speakers of server books are
// registered and downloaded with the chapter; character rows are played with the characters
// on stage.
#include <memory>

#include "game/story/characters/CharacterSpineData.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Character : public AddressableAsset<std::shared_ptr<CharacterSpineData>> {};

class CharactersHandler : public AddressableAssetHandler<CharactersHandler, Character, std::shared_ptr<CharacterSpineData>> {
public:
    void CreateAsset(Character& obj, std::shared_ptr<CharacterSpineData> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot&) override {}
};

}  // namespace Tavrek::Story
