#pragma once
// The chat scene's contact list: one row per chat character, in definition order, with the
// newest saved line and its time.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "game/chat/scene/CharacterDataObject.h"

class ChatManager : public engine::Component {
public:
    static ChatManager* instance;

    std::vector<engine::Ref<CharacterDataObject>> charDataObjectList;
    engine::Ref<engine::GameObject> rowTemplate;
    engine::Ref<engine::GameObject> rowParent;
    engine::Ref<CharacterDataObject> matchedChar;

    static constexpr const char* kNoRecordsText = "Lets talk with her/him.";
    static constexpr const char* kSayHiText = "Say hi to her/him.";

    void UpdateChatText(const std::string& characterName);
    void MatchCharaterSpawnChat(const std::string& characterName);
    CharacterDataObject* FindRow(const std::string& characterName) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    CharacterDataObject* AddRow(const std::string& characterName);
    // The newest record's text (the player's name in place of "olvenargit") and stored time.
    static bool NewestLine(const std::string& characterName, std::string& text, std::string& time);
};
