/*
 * Holds the character table and answers look-ups by characterRealName. LoadCharacterTable turns
 * JSON text into records but does not store them; the caller has to put the result into
 * characterIconDataList before the look-ups can find anything. Bad input shrinks the result
 * instead of stopping the load.
 */
#include "game/chat/DefinitionManager.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonParse.h"
#include "game/foundation/startup/PersistentInstance.h"

DefinitionManager* DefinitionManager::instance = nullptr;

void DefinitionManager::Awake() { ClaimPersistentInstance(instance, *this, "DefinitionManager already exists, destory object"); }
void DefinitionManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

const DefinitionManager::CharacterData& DefinitionManager::ReadCharaterData(const std::string& characterName) const {
    // Static, so the reference returned for an unknown key stays valid. A reference to a found
    // record lasts only while characterIconDataList is not changed.
    static const CharacterData kNone;
    for (const auto& character : characterIconDataList)
        if (character.characterRealName == characterName) return character;
    return kNone;
}

std::string DefinitionManager::ReadCharacterFirebaseName(const std::string& characterName) const {
    return ReadCharaterData(characterName).characterFirebaseName;
}

std::vector<DefinitionManager::CharacterData> DefinitionManager::LoadCharacterTable(const std::string& jsonText) {
    std::vector<CharacterData> list;
    std::string reason;
    auto json = engine::TryParseJson(jsonText, &reason);
    if (json.is_discarded() || !json.is_array()) {
        engine::Debug::LogError("Chat character table is not a JSON array" + (reason.empty() ? "" : " (" + reason + ")"));
        return list;
    }
    // A missing field and one of another type both read as an empty string, so a number given for
    // age is dropped, not converted.
    auto text = [](const nlohmann::json& row, const char* key) {
        auto it = row.find(key);
        return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const auto& row : json) {
        if (!row.is_object()) continue;
        CharacterData character;
        character.characterRealName = text(row, "characterRealName");
        // A row without its key could not be looked up, so it is left out.
        if (character.characterRealName.empty()) continue;
        character.characterName = text(row, "characterName");
        character.characterFirebaseName = text(row, "characterFirebaseName");
        character.icon = text(row, "icon");
        character.phoneNum = text(row, "phoneNum");
        character.gender = text(row, "gender");
        character.age = text(row, "age");
        if (auto stat = row.find("stat"); stat != row.end() && stat->is_array())
            for (const auto& s : *stat)
                if (s.is_string()) character.stat.push_back(s.get<std::string>());
        if (auto pictures = row.find("pictures"); pictures != row.end() && pictures->is_array()) {
            // Ids count the accepted strings, not the array positions: "a", 5, "b" gives a the id
            // 0 and b the id 1.
            int id = 0;
            for (const auto& p : *pictures)
                if (p.is_string()) character.characterPictureData.push_back({id++, p.get<std::string>()});
        }
        list.push_back(std::move(character));
    }
    return list;
}
