/*
 * Routes story saves through the player data manager when one exists, and straight to the local
 * prefs otherwise. Writes and deletions choose the same way, so callers need not know which store
 * is active.
 */
#include "game/story/engine/StoryPrefs.h"

#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabUserDataManager.h"

namespace Tavrek::Story::StoryPrefs {

void SetInt(const std::string& key, int value) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt(key, value);
    else engine::Prefs::SetInt(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetString(key, value);
    else engine::Prefs::SetString(key, value);
}

// Takes the same route as the setters, so a key is removed through the store that would have
// written it.
void DeleteKey(const std::string& key) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsDeleteKey(key);
    else engine::Prefs::DeleteKey(key);
}

}  // namespace Tavrek::Story::StoryPrefs
