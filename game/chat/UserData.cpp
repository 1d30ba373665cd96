/*
 * Keeps the chat save: one CharacterData per character, a gift box and two names, with conversion
 * to and from JSON. Methods that change it work in memory first, then ask UserDataProcessor to
 * store it through Save and refresh the panels that exist. Some create a missing character through
 * InitializeAreaData before they use Find's result, others do nothing for an unknown one. Find
 * points into a vector, so its results go stale once a character is added. The shard payments at
 * the end go through PlayFabUserDataManager and leave this save untouched.
 */
#include "game/chat/UserData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/json/JsonNumber.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Strings.h"
#include "game/chat/ChatAffectionBarDisplayer.h"
#include "game/chat/scene/ChatManager.h"
#include "game/chat/ContactInfoPanel.h"
#include "game/chat/DefinitionManager.h"
#include "game/chat/scene/DialogPanel.h"
#include "game/chat/GiftBox.h"
#include "game/chat/LevelUpPanel.h"
#include "game/chat/UserDataProcessor.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/services/FirebaseManager.h"

using engine::Debug;
using Json = nlohmann::ordered_json;
using Record = UserData::CharacterData::ChatRecord;

namespace {

// The presence of the key is what counts, not its value. One key serves all characters, so the
// banner belongs to the first award of points overall, not to the first one per character.
constexpr const char* kBannerShownKey = "ChatAddAffectionBarShown";

// Total points for level L: 15 × L × (L + 1) / 2.
int PointsForNextLevel(int level) { return UserDataProcessor::ReadTotalAffectionPointRequiredForLevel(level + 1); }

// The analytics name of a character: its chat-definition name with "-" and blanks as "_".
std::string AnalyticsName(const std::string& charName) {
    std::string name = DefinitionManager::instance ? DefinitionManager::instance->ReadCharacterFirebaseName(charName) : "";
    for (char& c : name)
        if (c == '-' || c == ' ') c = '_';
    return name;
}

// Takes the parameters by value to move them on; without a FirebaseManager the event is dropped.
void LogFirebase(const std::string& event, std::vector<platform::cloud::AnalyticsParameter> parameters) {
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent(event, std::move(parameters));
}

// Readers of the stored form: a member of the wrong kind keeps its default and is noted.
struct Reader {
    // May be null, in which case notes are discarded. The list belongs to the caller of FromJson.
    std::vector<std::string>* problems;
    void Note(const std::string& where) {
        if (problems) problems->push_back(where + " has the wrong kind of value; default kept");
    }
    // Text, Int and Bool share three outcomes: a missing key keeps the default silently, a value
    // of the right kind is taken, and one of another kind keeps the default and leaves a note.
    void Text(const nlohmann::json& object, const char* key, std::string& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_string()) out = it->get<std::string>();
        else Note(where + "." + key);
    }
    void Int(const nlohmann::json& object, const char* key, int& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end()) return;
        // JsonInteger is asked just for numbers. A number it cannot give as an int is treated like
        // a wrong kind: default kept, note left.
        auto value = it->is_number() ? engine::JsonInteger<int>(*it) : std::nullopt;
        if (value) out = *value;
        else Note(where + "." + key);
    }
    void Bool(const nlohmann::json& object, const char* key, bool& out, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_boolean()) out = it->get<bool>();
        else Note(where + "." + key);
    }
    // Reads an array of objects; the callback fills one element from its object and gets the
    // element's path for its own notes. Lists nest this way, as the chat records inside a
    // character do.
    template <class T, class F>
    void List(const nlohmann::json& object, const char* key, std::vector<T>& out, const std::string& where, F read) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_array()) {
            Note(where + "." + key);
            return;
        }
        // Cleared after the kind check, so a value that is no array leaves the default entries in
        // place, while a stored empty array really gives an empty list.
        out.clear();
        int i = 0;
        for (const auto& element : *it) {
            // The index advances for skipped elements too, so a note names the position in the
            // stored array: a bad second element is reported as [1] even though the next good one
            // takes its place in the list.
            const std::string at = where + "." + key + "[" + std::to_string(i++) + "]";
            if (!element.is_object()) {
                Note(at);
                continue;
            }
            // Starts from the defaults for each element, so a bad member costs that member alone
            // and the element is still added.
            T value;
            read(element, value, at);
            out.push_back(std::move(value));
        }
    }
};

}  // namespace

// The key spellings, odd ones such as "nowCharNAme" and "_pictrueID" included, are the stored
// form. FromJson looks up the same ones and keeps a default for a missing key without a note, so a
// rename on one side would lose data silently. The ordered JSON type writes members in the order
// listed here.
std::string UserData::ToJson() const {
    Json characters = Json::array();
    for (const auto& c : characterDataList) {
        Json pictures = Json::array();
        for (const auto& p : c.unlockedPictureList) pictures.push_back(Json{{"pictureID", p.pictureID}, {"unlocked", p.unlocked}});
        Json records = Json::array();
        for (const auto& r : c.chatRecordList)
            records.push_back(Json{{"isPlayerSaid", r.isPlayerSaid}, {"text", r.text}, {"time", r.time}, {"_pictrueID", r._pictrueID}});
        characters.push_back(Json{{"characterName", c.characterName},
                                  {"characterLoveLevel", c.characterLoveLevel},
                                  {"characterLovePoint", c.characterLovePoint},
                                  {"characterChatTime", c.characterChatTime},
                                  {"usingImage", c.usingImage},
                                  {"unlockedPictureList", std::move(pictures)},
                                  {"isMatch", c.isMatch},
                                  {"sayHi", c.sayHi},
                                  {"chatRecordList", std::move(records)}});
    }
    Json gifts = Json::array();
    for (const auto& g : itemBox.giftDataList) gifts.push_back(Json{{"itemName", g.itemName}, {"itemCount", g.itemCount}});
    Json save{{"characterDataList", std::move(characters)},
              {"nowCharNAme", nowCharNAme},
              {"playerName", playerName},
              {"itemBox", Json{{"giftDataList", std::move(gifts)}}}};
    // Writes compact text on one line. The replace handler turns invalid UTF-8 into the
    // replacement character; with the default handler, one broken byte in a chat text would make
    // dump throw and the whole save fail.
    return save.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Gives nothing back just when the text is not a JSON object. Damage further inside costs the
// affected member or element and is noted, so a filled problems list does not mean that the load
// failed.
std::optional<UserData> UserData::FromJson(const std::string& text, std::vector<std::string>* problems) {
    std::string reason;
    auto json = engine::TryParseJson(text, &reason);
    if (json.is_discarded() || !json.is_object()) {
        // The reason is empty when the text parsed well but holds another kind of value, such as
        // an array; the fixed message covers that case.
        if (problems) problems->push_back(reason.empty() ? "not a JSON object" : reason);
        return std::nullopt;
    }
    Reader r{problems};
    UserData data;
    r.List(json, "characterDataList", data.characterDataList, "characterDataList",
           [&r](const nlohmann::json& o, CharacterData& c, const std::string& at) {
               r.Text(o, "characterName", c.characterName, at);
               r.Int(o, "characterLoveLevel", c.characterLoveLevel, at);
               r.Int(o, "characterLovePoint", c.characterLovePoint, at);
               r.Int(o, "characterChatTime", c.characterChatTime, at);
               r.Int(o, "usingImage", c.usingImage, at);
               r.List(o, "unlockedPictureList", c.unlockedPictureList, at,
                      [&r](const nlohmann::json& p, CharacterData::UnlockPictureInfo& info, const std::string& pat) {
                          r.Int(p, "pictureID", info.pictureID, pat);
                          r.Bool(p, "unlocked", info.unlocked, pat);
                      });
               r.Bool(o, "isMatch", c.isMatch, at);
               r.Bool(o, "sayHi", c.sayHi, at);
               r.List(o, "chatRecordList", c.chatRecordList, at, [&r](const nlohmann::json& p, Record& record, const std::string& pat) {
                   r.Bool(p, "isPlayerSaid", record.isPlayerSaid, pat);
                   r.Text(p, "text", record.text, pat);
                   r.Text(p, "time", record.time, pat);
                   r.Int(p, "_pictrueID", record._pictrueID, pat);
               });
           });
    r.Text(json, "nowCharNAme", data.nowCharNAme, "");
    r.Text(json, "playerName", data.playerName, "");
    // A save without an item box keeps the default one without a note; a box of the wrong kind
    // keeps it too, but is noted.
    if (auto box = json.find("itemBox"); box != json.end()) {
        if (box->is_object())
            r.List(*box, "giftDataList", data.itemBox.giftDataList, "itemBox",
                   [&r](const nlohmann::json& o, ItemBox::GiftData& g, const std::string& at) {
                       r.Text(o, "itemName", g.itemName, at);
                       r.Int(o, "itemCount", g.itemCount, at);
                   });
        else r.Note("itemBox");
    }
    return data;
}

// Exact name comparison, first match wins, null for an unknown name. The pointer holds until
// characterDataList grows or is cleared, so look the character up again after InitializeAreaData.
UserData::CharacterData* UserData::Find(const std::string& charName) {
    for (auto& c : characterDataList)
        if (c.characterName == charName) return &c;
    return nullptr;
}
const UserData::CharacterData* UserData::Find(const std::string& charName) const {
    for (const auto& c : characterDataList)
        if (c.characterName == charName) return &c;
    return nullptr;
}

// Hands over no data, it just asks the processor to store. Without a processor the change stays in
// memory.
void UserData::Save() {
    if (UserDataProcessor::instance) UserDataProcessor::instance->SaveData();
}

// The panels get no value passed, so the points have to be changed before this call.
void UserData::RefreshLoveDisplays() {
    if (DialogPanel::instance) DialogPanel::instance->UpdateLovePoint();
    if (ContactInfoPanel::instance) ContactInfoPanel::instance->UpdateLovePoint();
}

// Empties the character list alone; the gift box, the current character and the player name stay.
void UserData::InitializeData() {
    characterDataList.clear();
    Save();
}

// Makes sure that an entry exists, so a Find with the same name right afterwards cannot give null.
// Several methods below dereference that result unchecked and rely on this call.
void UserData::InitializeAreaData(const std::string& charName) {
    if (auto* c = Find(charName)) {
        // An existing entry without pictures gets picture 0 as unlocked, the same ID ReadNowImage
        // falls back to. This branch does not save; the addition is stored with the next Save.
        if (c->unlockedPictureList.empty()) c->unlockedPictureList.push_back({0, true});
        return;
    }
    CharacterData c;
    c.characterName = charName;
    characterDataList.push_back(std::move(c));
    Save();
}

// Points add up over all levels and are not reset by a level-up. The order counts: the banner
// needs the total before the addition, the panels the one after it, and the level check the new
// total.
void UserData::AddLovePoint(const std::string& charName, int point) {
    InitializeAreaData(charName);
    // Looked up after InitializeAreaData, because appending a character may move the whole list in
    // memory.
    auto* c = Find(charName);
    if (!engine::Prefs::HasKey(kBannerShownKey)) {
        if (ChatAffectionBarDisplayer::instance)
            ChatAffectionBarDisplayer::instance->ShowAffectionBarDisplay(charName, c->characterLovePoint,
                                                                         c->characterLovePoint + point);
        engine::Prefs::SetInt(kBannerShownKey, 1);
    }
    c->characterLovePoint += point;
    RefreshLoveDisplays();
    // The same test as the loop in LoveLevelUp, made here because that method shows the level-up
    // panel even when its loop gains nothing.
    if (c->characterLoveLevel <= UserDataProcessor::MaxLevel - 1 &&
        c->characterLovePoint >= PointsForNextLevel(c->characterLoveLevel))
        LoveLevelUp(charName);
    // Reports the points of this award, not the new total.
    LogFirebase("ChatLovePoint_Get", {{"character", AnalyticsName(charName)}, {"value", point}});
    Save();
}

// One award may cross several levels. At level 0 with 50 points the loop passes 15 and 45, then
// stops at level 2 because the next step needs 90. Each level is logged on its own, but the panel
// appears once, after the loop. The level can reach MaxLevel and does not go beyond it.
void UserData::LoveLevelUp(const std::string& charName) {
    auto* c = Find(charName);
    if (!c) return;
    while (c->characterLoveLevel <= UserDataProcessor::MaxLevel - 1 &&
           c->characterLovePoint >= PointsForNextLevel(c->characterLoveLevel)) {
        ++c->characterLoveLevel;
        LogFirebase("ChatLovePoint_LevelUp", {{"character", AnalyticsName(charName)}, {"level", c->characterLoveLevel}});
    }
    if (LevelUpPanel::instance) LevelUpPanel::instance->LevelUp();
    if (DialogPanel::instance) DialogPanel::instance->UpdateLovePoint();
    Save();
}

// Takes a single point and leaves the level as it is, so a level once reached is not lost here.
void UserData::RemoveLovePoint(const std::string& charName) {
    auto* c = Find(charName);
    if (!c) return;
    --c->characterLovePoint;
    RefreshLoveDisplays();
    Save();
}

// Like the other const readers, answers with a default for an unknown character and creates no
// entry.
int UserData::ReadLovePoint(const std::string& charName) const {
    const auto* c = Find(charName);
    return c ? c->characterLovePoint : 0;
}
int UserData::ReadLoveLevel(const std::string& charName) const {
    const auto* c = Find(charName);
    return c ? c->characterLoveLevel : 0;
}

void UserData::SaveChatRecord(const std::string& charName, bool isPlayer, const std::string& text, const std::string& time) {
    InitializeAreaData(charName);
    auto& records = Find(charName)->chatRecordList;
    // The oldest record, at the front, makes room before the new one is appended. One goes per
    // call, so a list already above the cap keeps its length instead of shrinking.
    if (records.size() >= kTextRecordCap) records.erase(records.begin());
    records.push_back({isPlayer, text, time, 0});
    Save();
}

// Picture messages share the list with text messages but are checked against their own cap. They
// carry an empty text and the picture's ID, whereas a text record carries the ID 0.
void UserData::SaveSendPictrueChat(const std::string& charName, bool isPlayer, int pictrueID, const std::string& time) {
    InitializeAreaData(charName);
    auto& records = Find(charName)->chatRecordList;
    if (records.size() >= kPictureRecordCap) records.erase(records.begin());
    records.push_back({isPlayer, "", time, pictrueID});
    Save();
}

// Takes back the newest record. Neither its time nor its sender is looked at, so the call has to
// come before anything else is appended for this character.
void UserData::DeleteTimeOutChatRecord(const std::string& charName) {
    auto* c = Find(charName);
    if (!c || c->chatRecordList.empty()) return;
    c->chatRecordList.pop_back();
    Save();
}

// Unlike the const readers, this creates a missing character. The reference leads straight into
// the save: it goes stale when a character is added, and changes made through it are not stored
// until something calls Save.
std::vector<Record>& UserData::ReadChatRecordList(const std::string& charName) {
    InitializeAreaData(charName);
    return Find(charName)->chatRecordList;
}

// Clears sayHi, after which ReadFirstChat gives false, the same answer as for an unknown
// character.
void UserData::FirstChat(const std::string& charName) {
    auto* c = Find(charName);
    if (!c) return;
    c->sayHi = false;
    Save();
}
bool UserData::ReadFirstChat(const std::string& charName) const {
    const auto* c = Find(charName);
    return c ? c->sayHi : false;
}

// A counter that moves by one per call, not a duration. This side creates a missing character,
// RemoveChatTime ignores one.
void UserData::AddChatTime(const std::string& charName) {
    InitializeAreaData(charName);
    ++Find(charName)->characterChatTime;
    Save();
}
void UserData::RemoveChatTime(const std::string& charName) {
    auto* c = Find(charName);
    if (!c) return;
    --c->characterChatTime;
    Save();
}
int UserData::ReadChatTime(const std::string& charName) const {
    const auto* c = Find(charName);
    return c ? c->characterChatTime : 0;
}

// Lists locked pictures as well as unlocked ones; GiveNextPictureID depends on that.
std::vector<int> UserData::ReadPictureData(const std::string& characterName) const {
    std::vector<int> ids;
    if (const auto* c = Find(characterName))
        for (const auto& p : c->unlockedPictureList) ids.push_back(p.pictureID);
    return ids;
}

bool UserData::ReadPictureIsUnlocked(const std::string& characterName, int pictureID) const {
    bool unlocked = false;
    if (const auto* c = Find(characterName))
        for (const auto& p : c->unlockedPictureList)
            if (p.pictureID == pictureID) unlocked = p.unlocked;
    return unlocked;
}

// One unlocked entry is enough here, while ReadPictureIsUnlocked goes by the last entry with the
// ID. For {5, true} followed by {5, false} this gives true and the other false.
bool UserData::CheckPlayerHaveThisPictrue(const std::string& characterName, int pictrueID) const {
    if (const auto* c = Find(characterName))
        for (const auto& p : c->unlockedPictureList)
            if (p.pictureID == pictrueID && p.unlocked) return true;
    return false;
}

// Enters the picture as listed but still locked. GiveNextPictureID then passes over it, and
// GetNewPicture has an entry to unlock.
void UserData::PlayerCanUnlockPictureNow(const std::string& characterName, int newPictureID) {
    auto* c = Find(characterName);
    if (!c) return;
    c->unlockedPictureList.push_back({newPictureID, false});
    Save();
}

// Unlocks a picture that is already listed. For an ID without an entry nothing is changed or
// saved, so PlayerCanUnlockPictureNow has to come first.
void UserData::GetNewPicture(const std::string& characterName, int newPictureID) {
    auto* c = Find(characterName);
    if (!c) return;
    for (auto& p : c->unlockedPictureList)
        if (p.pictureID == newPictureID) {
            p.unlocked = true;
            Save();
            return;
        }
}

// Gives the first picture, in the order of the definitions, that the character's list lacks. With
// 0, 1 and 2 defined and 0 and 1 listed the answer is 2, even if 1 is still locked. -1 means that
// none is left or that no definitions are loaded.
int UserData::GiveNextPictureID(const std::string& characterName) const {
    const auto have = ReadPictureData(characterName);
    if (!DefinitionManager::instance) return -1;
    for (const auto& picture : DefinitionManager::instance->ReadCharaterData(characterName).characterPictureData)
        if (std::find(have.begin(), have.end(), picture.pictureID) == have.end()) return picture.pictureID;
    return -1;
}

// Stores the ID as given, without looking at whether the picture is listed or unlocked.
void UserData::ChangeNowImage(const std::string& characterName, int newPictureID) {
    InitializeAreaData(characterName);
    Find(characterName)->usingImage = newPictureID;
    Save();
}
int UserData::ReadNowImage(const std::string& characterName) const {
    const auto* c = Find(characterName);
    return c ? c->usingImage : 0;
}

// Adds to the entry of that name or appends a new one. The gift box is refreshed last, when the
// count is already changed and the save requested.
void UserData::GetGift(const std::string& itemName, int itemCount) {
    bool found = false;
    for (auto& g : itemBox.giftDataList)
        if (g.itemName == itemName) {
            g.itemCount += itemCount;
            Debug::Log("Buy item success,itemID: " + itemName);
            found = true;
            break;
        }
    if (!found) {
        itemBox.giftDataList.push_back({itemName, itemCount});
        Debug::Log("Create new item list,itemID: " + itemName);
    }
    Save();
    if (GiftBox::instance) GiftBox::instance->UpdateGiftBox(itemName);
}

// All or nothing: with 2 in the box a request for 3 gives false and the count stays 2. An unknown
// item gives false as well. The caller should apply the gift's effect just on true.
bool UserData::UseGift(const std::string& itemName, int itmeCount) {
    bool success = false;
    for (auto& g : itemBox.giftDataList) {
        if (g.itemName != itemName) continue;
        if (g.itemCount < itmeCount) {
            success = false;
        } else {
            g.itemCount -= itmeCount;
            success = true;
        }
    }
    Save();
    if (GiftBox::instance) GiftBox::instance->UpdateGiftBox(itemName);
    return success;
}

int UserData::ReadGiftCount(const std::string& itemName) const {
    for (const auto& g : itemBox.giftDataList)
        if (g.itemName == itemName) return g.itemCount;
    return 0;
}

// ResponderText reads this name when it handles a reply, so it decides under which character the
// lines are filed.
void UserData::ChangeNowChar(const std::string& name) {
    nowCharNAme = name;
    Save();
}

// ReplaceAsterisks puts this name in place of the user placeholders and removes it where it stands
// as a speaker label.
void UserData::ChangePlayerName(const std::string& name) {
    playerName = name;
    Save();
}

void UserData::MatchingCharacter(const std::string& characterName, bool isMatch) {
    InitializeAreaData(characterName);
    // Set before the chat is spawned, so code that asks ReadMatchingCharacter from there on
    // already sees the match.
    Find(characterName)->isMatch = isMatch;
    if (isMatch) {
        if (ChatManager::instance) ChatManager::instance->MatchCharaterSpawnChat(characterName);
        Save();
    }
}

bool UserData::ReadMatchingCharacter(const std::string& characterName) const {
    const auto* c = Find(characterName);
    return c ? c->isMatch : false;
}

int UserData::ReadMatchingCharacterCount() const {
    int n = 0;
    for (const auto& c : characterDataList) n += c.isMatch ? 1 : 0;
    return n;
}
// Counts the entries in the save that are not matched: 5 entries with 2 matched give 3. Characters
// without an entry appear in neither count.
int UserData::ReadNotMatchingCharacterCount() const {
    return static_cast<int>(characterDataList.size()) - ReadMatchingCharacterCount();
}

namespace {

// AddToken starts this without awaiting it, so no caller is there to receive an exception;
// failures end here as a warning in the log.
engine::Task<> GrantShards(int value) {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return;
    try {
        co_await data->ModifyRewardItem("currency_shards", value, false, "AIChat");
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("AIChat shards grant failed: ") + e.what());
    }
}

// The price comes in as a positive number and is passed on negated, so 10 becomes a change of -10.
// An invalid_argument is turned into false, while other exceptions travel on to whoever awaits the
// task.
engine::Task<bool> ChargeShards(int value) {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) {
        Debug::LogError("AIChat shards charge: no player data");
        co_return false;
    }
    try {
        co_return co_await data->ModifyRewardItem("currency_shards", -value, false, "AIChat");
    } catch (const std::invalid_argument& e) {
        Debug::LogWarning(e.what());
        co_return false;
    }
}

}  // namespace

// Returns without waiting for the grant to finish, so the new balance may not be there yet
// afterwards. The second argument is ignored.
void UserData::AddToken(int value, bool) { GrantShards(value).Forget(); }

// The outcome is known when the task is awaited; what is being paid for should wait for true.
engine::Task<bool> UserData::UseToken(int value) { return ChargeShards(value); }
