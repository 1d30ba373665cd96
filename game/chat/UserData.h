#pragma once
// The AI chat's save: per character the love level and points, the lines sent, the last chat
// records, the pictures offered and unlocked, the picture in use and two flags; the gifts held;
// the current character and the player's name. Stored under the settings key "gamedata" as one
// compact JSON object, keys in declaration order (the stored form other screens parse, so
// `ToJson` and `FromJson` are its one definition). Changes save through UserDataProcessor.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/tasks/Task.h"

class UserData {
public:
    struct CharacterData {
        struct UnlockPictureInfo {
            int pictureID = 0;
            bool unlocked = false;
        };
        struct ChatRecord {
            bool isPlayerSaid = false;
            std::string text;
            std::string time;  // "yyyyMMddHHmmss"
            int _pictrueID = 0;  // non-zero: a picture record
        };
        std::string characterName;
        int characterLoveLevel = 0;
        int characterLovePoint = 0;
        int characterChatTime = 0;
        int usingImage = 0;
        std::vector<UnlockPictureInfo> unlockedPictureList;
        bool isMatch = false;
        bool sayHi = true;
        std::vector<ChatRecord> chatRecordList;
    };
    struct ItemBox {
        struct GiftData {
            std::string itemName;
            int itemCount = 0;
        };
        std::vector<GiftData> giftDataList;
    };

    std::vector<CharacterData> characterDataList;
    std::string nowCharNAme;
    std::string playerName;
    ItemBox itemBox;

    // Record caps: a text record is added after dropping the oldest at 20 or more, a picture
    // record at 35 or more.
    static constexpr size_t kTextRecordCap = 20;
    static constexpr size_t kPictureRecordCap = 35;

    // The stored form: compact, every key in declaration order.
    std::string ToJson() const;
    // Parses the stored form; none when the text is not a JSON object. A member of the wrong kind
    // (or an integer beyond 32 bits) keeps its default, with a warning in `problems`; unknown keys
    // are ignored.
    static std::optional<UserData> FromJson(const std::string& text, std::vector<std::string>* problems = nullptr);

    CharacterData* Find(const std::string& charName);
    const CharacterData* Find(const std::string& charName) const;

    void InitializeData();
    void InitializeAreaData(const std::string& charName);
    void AddLovePoint(const std::string& charName, int point);
    void LoveLevelUp(const std::string& charName);
    void RemoveLovePoint(const std::string& charName);
    int ReadLovePoint(const std::string& charName) const;
    int ReadLoveLevel(const std::string& charName) const;
    void SaveChatRecord(const std::string& charName, bool isPlayer, const std::string& text, const std::string& time);
    void SaveSendPictrueChat(const std::string& charName, bool isPlayer, int pictrueID, const std::string& time);
    void DeleteTimeOutChatRecord(const std::string& charName);
    // The live list (not a copy); the character is ensured first.
    std::vector<CharacterData::ChatRecord>& ReadChatRecordList(const std::string& charName);
    void FirstChat(const std::string& charName);
    bool ReadFirstChat(const std::string& charName) const;
    void AddChatTime(const std::string& charName);
    void RemoveChatTime(const std::string& charName);
    int ReadChatTime(const std::string& charName) const;
    std::vector<int> ReadPictureData(const std::string& characterName) const;
    bool ReadPictureIsUnlocked(const std::string& characterName, int pictureID) const;
    bool CheckPlayerHaveThisPictrue(const std::string& characterName, int pictrueID) const;
    void PlayerCanUnlockPictureNow(const std::string& characterName, int newPictureID);
    void GetNewPicture(const std::string& characterName, int newPictureID);
    // The first picture of the character's definitions not in the save; -1 when none is left.
    int GiveNextPictureID(const std::string& characterName) const;
    void ChangeNowImage(const std::string& characterName, int newPictureID);
    int ReadNowImage(const std::string& characterName) const;
    void GetGift(const std::string& itemName, int itemCount);
    bool UseGift(const std::string& itemName, int itmeCount);
    int ReadGiftCount(const std::string& itemName) const;
    void ChangeNowChar(const std::string& name);
    const std::string& ReadNowChar() const { return nowCharNAme; }
    void ChangePlayerName(const std::string& name);
    const std::string& ReadPlayerName() const { return playerName; }
    void MatchingCharacter(const std::string& characterName, bool isMatch);
    bool ReadMatchingCharacter(const std::string& characterName) const;
    int ReadMatchingCharacterCount() const;
    int ReadNotMatchingCharacterCount() const;

    // Grants value shards (source "AIChat"); the flag has no effect and the outcome is not reported.
    void AddToken(int value, bool newToken);
    // Charges value shards (source "AIChat"); true only when they were taken: a zero balance, a
    // refusal and a backend error all give false. The save is not touched.
    engine::Task<bool> UseToken(int value);

private:
    static void Save();
    static void RefreshLoveDisplays();
};
