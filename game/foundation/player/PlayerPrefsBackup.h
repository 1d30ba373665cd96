#pragma once
// The backed-up settings: the key list "KeysAndTypes" (every key written through the
// wrappers, with its value type) and the backup record built from it and read back from it.
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/time/DateTime.h"

namespace PlayerPrefsBackup {

// Value type codes of the key list.
enum TypeCode : int { kInt = 0, kFloat = 1, kString = 2 };

inline constexpr const char* kSaveTimeKey = "SaveTime";
inline constexpr const char* kKeysAndTypesKey = "KeysAndTypes";
inline constexpr const char* kBackupUserDataKey = "PlayerPrefsBackup";
// The local change stamp's form (invariant culture).
inline constexpr const char* kSaveTimeFormat = "MM/dd/yyyy HH:mm:ss";

// Key to type code, in insertion order; found by key and encoded as it changes, so a change
// costs the same whatever the length of the list.
class KeyList {
public:
    // "SaveTime" 2 and "KeysAndTypes" 2.
    static KeyList Initial();

    const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }
    std::optional<int> Find(const std::string& key) const;
    // Replaces the code of a listed key, else appends it; false when the list already said so.
    bool Set(const std::string& key, int code);
    void Remove(const std::string& key);
    void Clear();

    // The JSON object of key to code in list order.
    const std::string& ToJson() const { return json_; }
    // A JSON object of key to integer code; none (with the reason) when the text is not one.
    static std::optional<KeyList> FromJson(const std::string& text, std::string* reason = nullptr);

private:
    void Append(const std::string& key, int code);
    void Encode();
    std::vector<std::pair<std::string, int>> entries_;
    std::unordered_map<std::string, size_t> positions_;
    std::string json_ = "{}";
};

// The store's "KeysAndTypes" when it holds a valid list; otherwise `current` (an invalid
// stored list is logged).
KeyList ReadStoredKeyList(const KeyList& current);
// current = ReadStoredKeyList(current), without reading the list again when the store holds it
// as it is encoded; true when it does.
bool SyncStoredKeyList(KeyList& current);
void SaveKeyList(const KeyList& list);

// The current local time in the stamp form.
std::string NowStamp();
// The stamp form parsed exactly.
bool TryParseStamp(const std::string& text, engine::DateTime& value);

// The backup text: one member per listed key, in list order (integers as numbers, floats
// and texts as strings; a missing key reads 0, "0" or empty; other codes are left out).
std::string BuildBackup(const KeyList& list);

// A backup read back: its members as texts in document order, and the problems found.
struct ParsedBackup {
    std::vector<std::pair<std::string, std::string>> members;
    std::vector<std::string> problems;  // members that could not be read
    std::optional<std::string> Find(const std::string& key) const;
};
// None (with the reason) when the text is not a JSON object.
std::optional<ParsedBackup> ParseBackup(const std::string& text, std::string* reason = nullptr);

// A backup for people: its save time, then one line per member with the type its own key list
// gives it, then what cannot be read.
std::string Describe(const std::string& text);

}  // namespace PlayerPrefsBackup
