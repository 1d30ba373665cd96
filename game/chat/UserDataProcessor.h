#pragma once
// The persistent owner of the one live chat save: loads it from the settings key "gamedata" at
// creation and after a restore of the settings backup, and writes it back, whole, through the
// backed-up settings wrapper after every change.
#include <string>

#include "engine/core/scene/Component.h"
#include "game/chat/UserData.h"

class UserDataProcessor : public engine::Component {
public:
    static constexpr const char* kSaveKey = "gamedata";
    // Where a stored save that cannot be read is kept when a fresh one replaces it.
    static constexpr const char* kUnreadableSaveKey = "gamedata_unreadable";
    static constexpr int MaxLevel = 7;
    static constexpr int LovePointIncrementForEachLevel = 15;

    static UserDataProcessor* instance;
    UserData userData;
    // The current character of a new save (editor data: the first of the chat characters).
    std::string defaultCharacterName;

    void SaveData();
    void LoadData();

    static int ReadAffectionPointRequiredForEachLevel(int level) { return LovePointIncrementForEachLevel * level; }
    static int ReadTotalAffectionPointRequiredForLevel(int level) {
        return level * (level + 1) / 2 * LovePointIncrementForEachLevel;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeToRestores();
    bool subscribed_ = false;
};
