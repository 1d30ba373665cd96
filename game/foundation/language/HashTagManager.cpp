/*
 * Turns the configured hashtag entries into two lookup maps, one for language 0 and one for
 * language 1, and answers lookups by id. Start fills the maps, so GetHashTag finds nothing before
 * it has run. The language is asked of MultiLanguageManager at each lookup, so a language switch
 * needs no refill here.
 */
#include "game/foundation/language/HashTagManager.h"

#include "engine/core/Debug.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/PersistentInstance.h"

HashTagManager* HashTagManager::instance = nullptr;

namespace {

// Fills one language's map; the first entry of an id is kept, and an entry without a text for
// that language adds nothing (its hashtag then reads empty).
void Fill(std::unordered_map<std::string, std::string>& map, const std::vector<HashTagManager::hashTagStruct>& tags,
          size_t language) {
    for (const auto& entry : tags) {
        // A list with one text has size 1: it passes for language 0 and is skipped for language 1.
        if (entry.hashTag.size() <= language) {
            engine::Debug::LogWarning("HashTagManager: entry " + entry.id + " has no hashtag for language " +
                                      std::to_string(language));
            continue;
        }
        if (!map.emplace(entry.id, entry.hashTag[language]).second)
            engine::Debug::LogWarning("HashTagManager: id " + entry.id + " is repeated, the first entry is kept");
    }
}

}  // namespace

void HashTagManager::Awake() { ClaimPersistentInstance(instance, *this, "HashTagManager already exists, destory object"); }

void HashTagManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void HashTagManager::Start() {
    Fill(hashTagsDict, hashTags, 0);
    Fill(hashTagsDict_1, hashTags, 1);
    // The entries are blanked in place, so the list keeps its length but no longer holds ids or
    // texts.
    for (auto& entry : hashTags) entry = hashTagStruct{};
}

std::string HashTagManager::GetHashTag(const std::string& id) {
    const int language = MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadLangIndex() : 0;
    std::string text;
    // Any other language leaves the text empty and ends in the log line below.
    if (language == 0 || language == 1) {
        const auto& map = language == 0 ? hashTagsDict : hashTagsDict_1;
        if (auto it = map.find(id); it != map.end()) text = it->second;
    }
    if (text.empty()) engine::Debug::Log("No hashtag with id: " + id);
    return text;
}
