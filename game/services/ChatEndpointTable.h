#pragma once
// The chat endpoint table: the realtime database's node "API_URL", one child per chat character
// (its key) holding the URL of that character's endpoint. Read-only; looked up at each chat
// scene start and character change (FirebaseManager::GetKey, ChangeCharacter).
#include <string>

#include "engine/core/tasks/Task.h"

namespace ChatEndpointTable {

inline constexpr const char* kNode = "API_URL";

// Looks the character up and applies the answer to TextGenerationController when it is still the
// latest lookup there: the URL found, or an empty address when the read failed, was cancelled or
// found no entry. SendAndDisplayMessage::waitAILoading is held until the latest lookup ends.
engine::Task<> Lookup(std::string characterName);

// What FirebaseManager's GetKey and ChangeCharacter do (also without a FirebaseManager): look up
// TextGenerationController's character; set the character (home's choice too), then look it up.
void GetKey();
void ChangeCharacter(const std::string& name);

}  // namespace ChatEndpointTable
