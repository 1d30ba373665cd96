/*
 * Writes settings and builds their chapter keys. Each write picks its route at the moment of the
 * call, and nothing is kept here between calls. The writers use a key exactly as given, so a
 * per-chapter setting needs ChapterKey called first.
 */
#include "game/story/engine/dispatch/StoryPrefs.h"

#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/engine/dispatch/StoryHandler.h"

namespace Tavrek::Story::StoryPrefs {

void SetInt(const std::string& key, int value) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt(key, value);
    else engine::Prefs::SetInt(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetString(key, value);
    else engine::Prefs::SetString(key, value);
}

void DeleteKey(const std::string& key) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsDeleteKey(key);
    else engine::Prefs::DeleteKey(key);
}

std::string ChapterKey(const std::string& name) {
    // Without a SystemController the chapter counts as 0: "intro" in book "b1" becomes
    // "b1/0/intro".
    const int chapter = SystemController::instance ? SystemController::instance->GetChapterID() : 0;
    return StoryHandler::Instance()->bookId() + "/" + std::to_string(chapter) + "/" + name;
}

}  // namespace Tavrek::Story::StoryPrefs
