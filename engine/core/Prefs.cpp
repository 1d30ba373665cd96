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

#include "engine/core/Debug.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileUtil.h"
#include "engine/json/JsonParse.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

constexpr int kFormatVersion = 1;

struct PrefsState {
    Values values;
    std::string folder;
    std::string file;
    bool dirty = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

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
    s.values.insert_or_assign(key, std::move(value));
    s.dirty = true;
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

// Written straight out rather than through a document tree: a story saves the whole store at
// every pick, and the store grows with every flag a book has set. Members in the order the
// tree would write them (sorted), so the text is the same.
std::string Encode(const Values& values) {
    std::string out = "{\"values\":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out += ',';
        first = false;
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
    out += "},\"version\":" + std::to_string(kFormatVersion) + '}';
    return out;
}

// Throws std::runtime_error or a json exception on anything our writer would not produce.
Values Decode(const std::string& text) {
    auto doc = ParseJson(text);
    if (!doc.is_object()) throw std::runtime_error("not an object");
    const auto& version = doc.at("version");
    if (!version.is_number_integer() || version.get<std::int64_t>() != kFormatVersion) {
        throw std::runtime_error("unknown version");
    }
    const auto& entries = doc.at("values");
    if (!entries.is_object()) throw std::runtime_error("values is not an object");
    Values values;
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
    return values;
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

}  // namespace

void Prefs::Open(const std::string& dataFolder) {
    if (IsOpen()) Close();
    auto& s = State();
    s.values.clear();
    s.dirty = false;
    s.folder = dataFolder;
    s.file = DataFolder::File(dataFolder, DataFolder::kSettingsFile).string();
    FileUtil::DeleteAtomicLeftovers(s.file);  // of saves a crash interrupted
    // A link at the file's name is not read (the next save replaces it).
    const ConfinedFolder folder(dataFolder.empty() ? "." : dataFolder);
    if (!folder.FileExists(DataFolder::kSettingsFile)) return;
    auto text = folder.ReadAllText(DataFolder::kSettingsFile);
    if (!text) {
        MoveAside(s.file, "read failed");
        return;
    }
    try {
        s.values = Decode(*text);
    } catch (const std::exception& e) {
        MoveAside(s.file, e.what());
    }
}

void Prefs::Close() {
    SaveIfDirty();
    auto& s = State();
    s.values.clear();
    s.folder.clear();
    s.file.clear();
    s.dirty = false;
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
    if (State().values.erase(key) > 0) State().dirty = true;
}

void Prefs::DeleteAll() {
    auto& s = State();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Prefs::Save() {
    auto& s = State();
    if (!IsOpen()) return false;
    bool folderReady = s.folder.empty() || FileUtil::CreateDirectory(s.folder);
    if (!folderReady || !FileUtil::WriteAllTextAtomic(s.file, Encode(s.values))) {
        Debug::LogError("Prefs: saving " + s.file + " failed");
        return false;
    }
    s.dirty = false;
    return true;
}

bool Prefs::IsDirty() { return State().dirty; }

bool Prefs::SaveIfDirty() { return !IsDirty() || Save(); }

}  // namespace engine
