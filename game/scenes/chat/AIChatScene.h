#pragma once
// The AI chat scene (build index 3), and the chat's persistent managers that the title scene
// holds: the save's owner and the chat definitions.
#include "engine/core/scene/Scene.h"

namespace game {

// UserDataProcessor and DefinitionManager, filled from content/chat/characters.json.
void BuildChatManagers(engine::Scene& scene);
void BuildAIChatScene(engine::Scene& scene);

}  // namespace game
