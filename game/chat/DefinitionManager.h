#pragma once
// The chat's definitions (editor data): characters with their pictures, relationship names per
// love level and gifts, looked up by character key. The least of it so far: the characters and
// the look-ups the save, the request and the chat scene use; the gift and relationship readers
// come with the gift and profile screens.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"

class DefinitionManager : public engine::Component {
public:
    struct CharacterPicture {
        int pictureID = 0;
        std::string pictureAddress;
    };
    struct CharacterData {
        std::string characterRealName;  // the key
        std::string characterName;      // shown
        std::string characterFirebaseName;
        std::string icon;               // sprite name
        std::string phoneNum, gender, age;
        bool isAllReady = false;
        std::vector<std::string> stat;  // per language index
        std::vector<CharacterPicture> characterPictureData;
    };
    struct RelationshipData {
        int lovelevel = 0;
        std::string relationshipNameLDQueryKey;
        std::string aiReadrelationship;
    };

    static DefinitionManager* instance;

    std::vector<CharacterData> characterIconDataList;
    std::vector<RelationshipData> relationshipList;

    // The first definition with that key; an empty record when none has it.
    const CharacterData& ReadCharaterData(const std::string& characterName) const;
    std::string ReadCharacterFirebaseName(const std::string& characterName) const;
    const std::vector<CharacterData>& ReadCharacterDataList() const { return characterIconDataList; }

    // The definitions of content/chat/characters.json (the scene data's source); empty, logged,
    // when it cannot be read.
    static std::vector<CharacterData> LoadCharacterTable(const std::string& jsonText);

protected:
    void Awake() override;
    void OnDestroy() override;
};
