/*
 * Keeps the list of backed-up keys with their types, and turns that list and the stored settings
 * into one JSON text and back. KeyList holds its entries in order, an index by key and its encoded
 * text, and each change must keep the three in step. The encoded text is what gets stored and
 * compared, so an unchanged list can be recognised without parsing. BuildBackup reads the current
 * values by type, while ParseBackup returns plain texts and leaves the typing to its caller.
 */
#include "game/foundation/player/PlayerPrefsBackup.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/json/JsonParse.h"
#include "engine/text/NumberFormat.h"

namespace PlayerPrefsBackup {

using Json = nlohmann::ordered_json;

// Both bookkeeping keys are listed like ordinary texts, which is how the save time and the list
// itself get into each backup.
KeyList KeyList::Initial() {
    KeyList list;
    list.Set(kSaveTimeKey, kString);
    list.Set(kKeysAndTypesKey, kString);
    return list;
}

std::optional<int> KeyList::Find(const std::string& key) const {
    auto at = positions_.find(key);
    if (at == positions_.end()) return std::nullopt;
    return entries_[at->second].second;
}

// The result tells the caller whether the list has to be saved again, so repeated writes of one
// setting cost no store write for the list.
bool KeyList::Set(const std::string& key, int code) {
    auto at = positions_.find(key);
    if (at == positions_.end()) {
        Append(key, code);
        return true;
    }
    if (entries_[at->second].second == code) return false;
    entries_[at->second].second = code;
    // A changed code sits somewhere inside the encoded text, so the whole text is rebuilt; a new
    // key only needs Append.
    Encode();
    return true;
}

void KeyList::Remove(const std::string& key) {
    auto at = positions_.find(key);
    if (at == positions_.end()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at->second));
    // Erasing shifts all later entries down by one, so the index is rebuilt: after removing the
    // first of a, b, c, key b moves from 1 to 0.
    positions_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) positions_.emplace(entries_[i].first, i);
    Encode();
}

void KeyList::Clear() {
    entries_.clear();
    positions_.clear();
    json_ = "{}";
}

// The key must not be listed yet; Set checks this first.
void KeyList::Append(const std::string& key, int code) {
    // The key encoded first: a key JSON cannot hold changes nothing.
    const std::string member = Json(key).dump() + ':' + std::to_string(code);
    positions_.emplace(key, entries_.size());
    entries_.emplace_back(key, code);
    // Inserts just before the closing brace: {"a":0} has 7 characters, so ,"b":2 goes in at 6 and
    // gives {"a":0,"b":2}. The first member gets no comma.
    json_.insert(json_.size() - 1, entries_.size() > 1 ? ',' + member : member);
}

// The ordered JSON type keeps list order and dumps without spaces, giving the same form that
// Append builds piece by piece. SyncStoredKeyList compares these texts, so the two must agree.
void KeyList::Encode() {
    Json json = Json::object();
    for (const auto& [key, code] : entries_) json[key] = code;
    json_ = json.dump();
}

std::optional<KeyList> KeyList::FromJson(const std::string& text, std::string* reason) {
    Json json = engine::TryParseJson<Json>(text);
    if (!json.is_object()) {
        if (reason) *reason = "not a JSON object";
        return std::nullopt;
    }
    KeyList list;
    for (const auto& [key, value] : json.items()) {
        // One bad member rejects the whole list, so a caller does not work with a partly read one.
        if (!value.is_number_integer()) {
            if (reason) *reason = "the type of " + key + " is not an integer";
            return std::nullopt;
        }
        // Read as 64 bits so that the range is checked before narrowing: 2147483648 is refused and
        // not wrapped to a negative code.
        int64_t code = value.get<int64_t>();
        if (code < INT32_MIN || code > INT32_MAX) {
            if (reason) *reason = "the type of " + key + " is out of range";
            return std::nullopt;
        }
        list.positions_.emplace(key, list.entries_.size());
        list.entries_.emplace_back(key, static_cast<int>(code));
    }
    // Encodes anew and does not keep the input text, so spacing in the input does not reach
    // ToJson.
    list.Encode();
    return list;
}

KeyList ReadStoredKeyList(const KeyList& current) {
    if (!engine::Prefs::HasKey(kKeysAndTypesKey)) return current;
    std::string reason;
    auto list = KeyList::FromJson(engine::Prefs::GetString(kKeysAndTypesKey), &reason);
    if (!list) {
        engine::Debug::LogWarning("The stored KeysAndTypes cannot be read (" + reason + "); keeping the list in memory");
        return current;
    }
    return *list;
}

// Comparing texts avoids a parse on the usual write. A false result means the store had no list,
// an unreadable one or a different text, even if only the spacing differs;
// AddKeyToPlayerPrefsKeyListLocally then saves it again.
bool SyncStoredKeyList(KeyList& current) {
    if (engine::Prefs::HasKey(kKeysAndTypesKey) && engine::Prefs::GetString(kKeysAndTypesKey) == current.ToJson())
        return true;
    current = ReadStoredKeyList(current);
    return false;
}

void SaveKeyList(const KeyList& list) { engine::Prefs::SetString(kKeysAndTypesKey, list.ToJson()); }

std::string NowStamp() { return engine::DateTime::Now().ToString(kSaveTimeFormat); }

bool TryParseStamp(const std::string& text, engine::DateTime& value) {
    return engine::DateTime::TryParseExact(text, kSaveTimeFormat, value);
}

std::string BuildBackup(const KeyList& list) {
    Json json = Json::object();
    for (const auto& [key, code] : list.entries()) {
        switch (code) {
            case kInt: json[key] = engine::Prefs::GetInt(key, 0); break;
            // Floats travel as text, so the type in the key list is what tells them from strings
            // when the backup is read.
            case kFloat: json[key] = engine::ToString(engine::Prefs::GetFloat(key, 0.f)); break;
            case kString: json[key] = engine::Prefs::GetString(key, ""); break;
            default: break;
        }
    }
    return json.dump();
}

std::optional<std::string> ParsedBackup::Find(const std::string& key) const {
    for (const auto& [name, value] : members)
        if (name == key) return value;
    return std::nullopt;
}

// Only a text that is not an object fails as a whole. A member holding a boolean, null, array or
// object is noted in `problems`, and the others are still returned.
std::optional<ParsedBackup> ParseBackup(const std::string& text, std::string* reason) {
    Json json = engine::TryParseJson<Json>(text);
    if (!json.is_object()) {
        if (reason) *reason = json.is_discarded() ? "malformed JSON" : "not a JSON object";
        return std::nullopt;
    }
    ParsedBackup backup;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) backup.members.emplace_back(key, value.get<std::string>());
        else if (value.is_number_integer()) backup.members.emplace_back(key, value.dump());
        else if (value.is_number_float()) backup.members.emplace_back(key, engine::ToString(value.get<double>()));
        else backup.problems.push_back(key + " holds " + value.type_name() + ", not a number or a text");
    }
    return backup;
}

std::string Describe(const std::string& text) {
    std::string reason;
    auto backup = ParseBackup(text, &reason);
    if (!backup) return "The backup cannot be read (" + reason + ")\n";
    auto saveTime = backup->Find(kSaveTimeKey);
    std::string out = saveTime ? "Saved " + *saveTime + "\n" : "No SaveTime\n";
    std::optional<KeyList> types;
    // A missing list and an unreadable one both leave `types` empty, and the members are then
    // shown as not listed.
    if (auto listed = backup->Find(kKeysAndTypesKey)) types = KeyList::FromJson(*listed, &reason);
    if (!types) out += "KeysAndTypes cannot be read\n";
    for (const auto& [key, value] : backup->members) {
        if (key == kSaveTimeKey || key == kKeysAndTypesKey) continue;
        std::optional<int> code = types ? types->Find(key) : std::nullopt;
        std::string type = !code ? "(not listed)"
                           : *code == kInt ? "int"
                           : *code == kFloat ? "float"
                           : *code == kString ? "text"
                                              : "code " + std::to_string(*code);
        out += key + "  " + type + "  " + value + "\n";
    }
    for (const auto& problem : backup->problems) out += "Unreadable: " + problem + "\n";
    return out;
}

}  // namespace PlayerPrefsBackup
