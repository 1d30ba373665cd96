#pragma once
// The style commands of a chapter: "@styleselect" opens the avatar dress-up room (which goes on
// with the story when it closes); "@hairassign", "@clothesassign", "@skinassign",
// "@clotheschangenow", "@userplayerskin" and "@clothesassignwing" dress the player's avatar or a
// named character from the looks kept in the settings, then go on with the next row. A command
// whose character operation fails is logged and the story goes on.
#include <string>

#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Task.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/characters/CharacterStyle.h"
#include "game/story/engine/dispatch/Plot.h"

class UIChangingRoomHotTorvane;

namespace Tavrek::Story {

class CharacterStyleHandler : public Tavrek::Utility::SceneSingleton<CharacterStyleHandler> {
public:
    engine::Event<CharacterStyle&> onStyleCreated;
    engine::Event<> onChooseStyle;
    engine::Ref<UIChangingRoomHotTorvane> changingRoomPage;

    void OnPlotExecute(Plot& plot);

protected:
    void Awake() override;

private:
    engine::Task<> Run(std::string command, std::string line);
    engine::Task<> StyleSelect(std::string line);
    engine::Task<> ClothesChangeNow(std::string line);
    engine::Task<> UserPlayerSkin(std::string line);
};

}  // namespace Tavrek::Story
