/*
 * Reads a character's chat endpoint from the realtime database and stores it in
 * TextGenerationController. A counter on that controller numbers the lookups, so only the latest
 * one writes its answer, whatever order the replies come in. The FirebaseManager methods at the
 * end forward here.
 */
#include "game/services/ChatEndpointTable.h"

#include "engine/core/Debug.h"
#include "engine/core/scene/Object.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/TextGenerationController.h"
#include "game/home/FloatingAIChat.h"
#include "game/services/FirebaseManager.h"
#include "platform/cloud/RealtimeDatabase.h"

using engine::Debug;

namespace ChatEndpointTable {

// The name is taken by value because the coroutine outlives the caller's string.
engine::Task<> Lookup(std::string characterName) {
    engine::Ref<TextGenerationController> controller = TextGenerationController::instance;
    // If one lookup gets number 4 and the next gets 5, a late reply to 4 changes neither the
    // address nor the wait flag. Zero means there was no controller to number it.
    const int lookup = controller ? ++controller->endpointLookup : 0;
    SendAndDisplayMessage::waitAILoading = true;
    std::string url;
    // A failed or cancelled read leaves url empty and still reaches the code below, which releases
    // the wait flag.
    try {
        auto snapshot = co_await platform::cloud::RealtimeDatabase::Instance()
                            .RootReference()
                            .Child(kNode)
                            .Child(characterName)
                            .GetValueAsync();
        Debug::Log(characterName + " API_URL: " + snapshot.Value);
        if (snapshot.Exists) url = snapshot.Value;
    } catch (const engine::TaskCanceledException&) {
    } catch (const std::exception&) {
        Debug::Log("database null");
    }
    if (lookup == 0) {
        SendAndDisplayMessage::waitAILoading = false;
        co_return;
    }
    // The scene has gone, or a later lookup (another character) has taken over: not applied.
    if (!controller || controller->endpointLookup != lookup) co_return;
    controller->character_apiURL = url;
    SendAndDisplayMessage::waitAILoading = false;
}

void GetKey() {
    const std::string name = TextGenerationController::instance ? TextGenerationController::instance->firo_character_name : "";
    Lookup(name).Forget();
}

void ChangeCharacter(const std::string& name) {
    FloatingAIChat::character = name;
    if (TextGenerationController::instance) TextGenerationController::instance->firo_character_name = name;
    GetKey();
}

}  // namespace ChatEndpointTable

void FirebaseManager::GetKey() { ChatEndpointTable::GetKey(); }
void FirebaseManager::ChangeCharacter(const std::string& _name) { ChatEndpointTable::ChangeCharacter(_name); }
