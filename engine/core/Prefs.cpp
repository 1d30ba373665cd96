#include "engine/core/Prefs.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/PrefsJournal.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileUtil.h"
#include "engine/json/JsonParse.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

constexpr int kFormatVersion = 1;

// Below this the journal is not folded into prefs.json before exit; past it, once it is twice
// the document, so a save's share of the folds stays the size of what it changed.
constexpr std::size_t kJournalFoldFloor = 1 << 20;

struct Journal {
    int fd = -1;
    std::uint64_t epoch = 0;
    std::size_t end = 0;    // bytes of whole records
    std::size_t bytes = 0;  // on disk: a torn tail may lie past end
};

struct PrefsState {
    Values values;
    // What changed since the last save, by key: the new value, or none when deleted; after
    // a DeleteAll (cleared) the keys written since.
    std::map<std::string, std::optional<Value>> changes;
    bool cleared = false;
    std::string folder;
    std::string file;
    std::string journalFile;
    Journal journal;
    std::size_t documentBytes = 0;  // of prefs.json as last read or written
    double savingSeconds = 0;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

bool Dirty(const PrefsState& s) { return s.cleared || !s.changes.empty(); }

// Floats compare by bits, so -0 replaces 0 and a stored nan counts as unchanged.
bool Same(const Value& a, const Value& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}

void Put(const std::string& key, Value value) {
    auto& s = State();
    auto it = s.values.find(key);
    if (it != s.values.end() && Same(it->second, value)) return;
    s.changes.insert_or_assign(key, value);
    s.values.insert_or_assign(key, std::move(value));
}

template <typename T>
T Get(const std::string& key, T defaultValue) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

// Shortest text that reads back to the same float, including inf and nan.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(const std::string& text) {
    float value = 0.f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// A JSON string; invalid UTF-8 from a caller is written as U+FFFD rather than failing the save.
// Plain printable ASCII, the usual case, is copied as it stands.
void AppendQuoted(std::string& out, const std::string& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (!plain) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendEntry(std::string& out, const std::string& key, const Value& value) {
    AppendQuoted(out, key);
    if (const int* i = std::get_if<int>(&value)) {
        out += ":{\"type\":\"int\",\"value\":" + std::to_string(*i) + '}';
    } else if (const float* f = std::get_if<float>(&value)) {
        out += ":{\"type\":\"float\",\"value\":\"" + FloatText(*f) + "\"}";
    } else {
        out += ":{\"type\":\"string\",\"value\":";
        AppendQuoted(out, std::get<std::string>(value));
        out += '}';
    }
}

// Written straight out rather than through a document tree, as the store grows with every flag
// a book has set. Members in the order the tree would write them (sorted), so the text is the
// same.
std::string Encode(const Values& values) {
    std::string out = "{\"values\":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out += ',';
        first = false;
        AppendEntry(out, key, value);
    }
    out += "},\"version\":" + std::to_string(kFormatVersion) + '}';
    return out;
}

// A journal record's payload: {"clear": bool, "deleted": [key...], "values": {as the document}}.
std::string EncodeChanges(const PrefsState& s) {
    std::string deleted;
    std::string values;
    for (const auto& [key, value] : s.changes) {
        std::string& out = value ? values : deleted;
        if (!out.empty()) out += ',';
        if (value) AppendEntry(out, key, *value);
        else AppendQuoted(out, key);
    }
    return std::string("{\"clear\":") + (s.cleared ? "true" : "false") + ",\"deleted\":[" + deleted +
           "],\"values\":{" + values + "}}";
}

void DecodeValues(const nlohmann::json& entries, Values& values) {
    if (!entries.is_object()) throw std::runtime_error("values is not an object");
    for (const auto& [key, entry] : entries.items()) {
        const std::string type = entry.at("type").get<std::string>();
        const auto& raw = entry.at("value");
        if (type == "int") {
            if (!raw.is_number_integer()) throw std::runtime_error("bad int for " + key);
            using Limits = std::numeric_limits<int>;
            const bool fits = raw.is_number_unsigned()
                                  ? raw.get<std::uint64_t>() <= std::uint64_t{Limits::max()}
                                  : raw.get<std::int64_t>() >= Limits::min() &&
                                        raw.get<std::int64_t>() <= Limits::max();
            if (!fits) throw std::runtime_error("int out of range for " + key);
            values.emplace(key, raw.get<int>());
        } else if (type == "float") {
            auto f = ParseFloat(raw.get<std::string>());
            if (!f) throw std::runtime_error("bad float for " + key);
            values.emplace(key, *f);
        } else if (type == "string") {
            values.emplace(key, raw.get<std::string>());
        } else {
            throw std::runtime_error("unknown type for " + key);
        }
    }
}

// Throws std::runtime_error or a json exception on anything our writer would not produce.
Values Decode(const std::string& text) {
    auto doc = ParseJson(text);
    if (!doc.is_object()) throw std::runtime_error("not an object");
    const auto& version = doc.at("version");
    if (!version.is_number_integer() || version.get<std::int64_t>() != kFormatVersion) {
        throw std::runtime_error("unknown version");
    }
    Values values;
    DecodeValues(doc.at("values"), values);
    return values;
}

// Applies a journal record's changes; throws as Decode does.
void ApplyChanges(const std::string& payload, Values& values) {
    auto doc = ParseJson(payload);
    if (!doc.is_object()) throw std::runtime_error("not an object");
    const auto& clear = doc.at("clear");
    const auto& deleted = doc.at("deleted");
    if (!clear.is_boolean() || !deleted.is_array()) throw std::runtime_error("bad record");
    Values changed;
    DecodeValues(doc.at("values"), changed);
    if (clear.get<bool>()) values.clear();
    for (const auto& key : deleted) values.erase(key.get<std::string>());
    for (auto& [key, value] : changed) values.insert_or_assign(key, std::move(value));
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d%H%M%S", &tm);
    return buffer;
}

void MoveAside(const std::string& file, const std::string& reason) {
    std::string aside = file + ".corrupt-" + UtcStamp();
    for (int n = 1; FileUtil::FileExists(aside) || FileUtil::DirectoryExists(aside); ++n) {
        aside = file + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
    }
    if (FileUtil::Move(file, aside)) {
        Debug::LogError("Prefs: cannot read " + file + " (" + reason + "); moved it to " + aside +
                        " and started empty");
    } else {
        Debug::LogError("Prefs: cannot read " + file + " (" + reason +
                        "); started empty, the next save replaces it");
    }
}

// ---- journal ----

std::uint64_t NewEpoch(std::uint64_t previous) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return std::max(ns, previous + 1);
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void CloseJournal(Journal& journal) {
    if (journal.fd >= 0) ::close(journal.fd);
    journal = Journal{};
}

// Opens the journal, made when missing (its folder entry synced, so that a record synced later
// is found after a power cut); a link at its name is removed, never followed. False when the
// folder is missing or the file cannot be opened: saves then write the whole document.
bool OpenJournal(PrefsState& s) {
    const char* path = s.journalFile.c_str();
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path, kFlags);
    if (fd < 0 && errno == ELOOP && ::unlink(path) == 0) errno = ENOENT;
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path, kFlags | O_CREAT | O_EXCL, 0600);
        if (fd >= 0 && !SyncFolder(s.folder)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return false;
    s.journal = Journal{fd, NewEpoch(0), 0, 0};
    return true;
}

std::optional<std::string> ReadJournal(int fd) {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

// Replays the journal's whole records of one epoch over the document's values.
void ReplayJournal(PrefsState& s) {
    auto bytes = ReadJournal(s.journal.fd);
    if (!bytes) {
        Debug::LogError("Prefs: cannot read " + s.journalFile + "; saves write the whole store");
        CloseJournal(s.journal);
        return;
    }
    const auto records = prefs_journal::Read(*bytes);
    std::size_t end = 0;
    for (const auto payload : records.payloads) {
        try {
            ApplyChanges(std::string(payload), s.values);
        } catch (const std::exception& e) {
            Debug::LogError("Prefs: a record of " + s.journalFile + " does not read (" + e.what() +
                            "); the store holds the saves before it");
            break;
        }
        end += prefs_journal::kHeaderSize + payload.size();
    }
    if (end < bytes->size()) {
        Debug::Log("Prefs: " + std::to_string(bytes->size() - end) + " bytes at the end of " + s.journalFile +
                   " are not a whole save (an interrupted save); they are left out");
    }
    if (!records.payloads.empty()) s.journal.epoch = records.epoch;
    s.journal.end = end;
    s.journal.bytes = bytes->size();
}

bool WriteAt(int fd, std::string_view data, std::size_t at) {
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
        at += static_cast<size_t>(n);
    }
    return true;
}

// Appends the changes as one record, durable when it returns (one fdatasync, which also makes
// a shortening of a torn tail durable).
bool AppendChanges(PrefsState& s) {
    auto& j = s.journal;
    const std::string record = prefs_journal::Frame(j.epoch, EncodeChanges(s));
    if (j.bytes > j.end && ::ftruncate(j.fd, static_cast<off_t>(j.end)) != 0) return false;
    j.bytes = j.end;
    const bool written = WriteAt(j.fd, record, j.end);
    j.bytes = j.end + record.size();
    if (!written || ::fdatasync(j.fd) != 0) return false;
    j.end += record.size();
    s.changes.clear();
    s.cleared = false;
    return true;
}

// Writes the whole document atomically and empties the journal. What the journal held is in
// the document, so replaying it over the document (the emptying not yet on disk at a crash)
// gives the same values; the new epoch keeps those old records from being read after new ones.
bool Fold(PrefsState& s) {
    const bool folderReady = s.folder.empty() || FileUtil::CreateDirectory(s.folder);
    if (Dirty(s) && s.journal.fd >= 0 && !AppendChanges(s)) return false;
    const std::string text = Encode(s.values);
    if (!folderReady || !FileUtil::WriteAllTextAtomic(s.file, text)) return false;
    s.documentBytes = text.size();
    s.changes.clear();
    s.cleared = false;
    if (s.journal.fd < 0 && !OpenJournal(s)) return true;
    if (::ftruncate(s.journal.fd, 0) != 0) {
        CloseJournal(s.journal);  // the document alone from now on
        return true;
    }
    s.journal.epoch = NewEpoch(s.journal.epoch);
    s.journal.end = 0;
    s.journal.bytes = 0;
    return true;
}

}  // namespace

void Prefs::Open(const std::string& dataFolder) {
    if (IsOpen()) Close();
    auto& s = State();
    s.values.clear();
    s.changes.clear();
    s.cleared = false;
    s.documentBytes = 0;
    s.savingSeconds = 0;
    s.folder = dataFolder;
    s.file = DataFolder::File(dataFolder, DataFolder::kSettingsFile).string();
    s.journalFile = DataFolder::File(dataFolder, DataFolder::kSettingsJournal).string();
    FileUtil::DeleteAtomicLeftovers(s.file);  // of saves a crash interrupted
    // A link at the file's name is not read (the next save replaces it).
    const ConfinedFolder folder(dataFolder.empty() ? "." : dataFolder);
    if (folder.FileExists(DataFolder::kSettingsFile)) {
        auto text = folder.ReadAllText(DataFolder::kSettingsFile);
        if (!text) {
            MoveAside(s.file, "read failed");
        } else {
            try {
                s.values = Decode(*text);
                s.documentBytes = text->size();
            } catch (const std::exception& e) {
                MoveAside(s.file, e.what());
            }
        }
    }
    if (OpenJournal(s)) ReplayJournal(s);
}

// Folds the journal into the document when it holds anything.
void Prefs::Close() {
    auto& s = State();
    if (IsOpen() && (Dirty(s) || s.journal.end > 0 || s.journal.bytes > 0) && !Fold(s)) {
        Debug::LogError("Prefs: saving " + s.file + " failed");
    }
    CloseJournal(s.journal);
    s.values.clear();
    s.changes.clear();
    s.cleared = false;
    s.folder.clear();
    s.file.clear();
    s.journalFile.clear();
}

bool Prefs::IsOpen() { return !State().file.empty(); }
std::string Prefs::FilePath() { return State().file; }

void Prefs::SetInt(const std::string& key, int value) { Put(key, value); }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void Prefs::SetFloat(const std::string& key, float value) { Put(key, value); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool Prefs::HasKey(const std::string& key) { return State().values.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
    auto& s = State();
    if (s.values.erase(key) > 0) s.changes.insert_or_assign(key, std::nullopt);
}

void Prefs::DeleteAll() {
    auto& s = State();
    if (s.values.empty()) return;
    s.values.clear();
    s.changes.clear();
    s.cleared = true;
}

bool Prefs::Save() {
    auto& s = State();
    if (!IsOpen()) return false;
    const auto began = std::chrono::steady_clock::now();
    const auto& j = s.journal;
    bool saved = false;
    if (j.fd < 0) {
        saved = Fold(s);
    } else if (!Dirty(s)) {
        saved = true;
    } else {
        saved = AppendChanges(s);
        if (saved && j.end > std::max(kJournalFoldFloor, 2 * s.documentBytes) && !Fold(s))
            Debug::LogError("Prefs: folding " + s.journalFile + " into " + s.file + " failed");
    }
    if (!saved) Debug::LogError("Prefs: saving " + s.file + " failed");
    s.savingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return saved;
}

std::string Prefs::JournalPath() { return State().journalFile; }

bool Prefs::IsDirty() { return Dirty(State()); }
double Prefs::SavingSeconds() { return State().savingSeconds; }

bool Prefs::SaveIfDirty() { return !IsDirty() || Save(); }

}  // namespace engine
