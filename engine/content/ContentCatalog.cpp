/*
 * Parses the JSON catalogue into bundles and entries and answers lookups by key or bundle name.
 * FromJson reads the bundles first, because each entry is checked against them, and returns
 * nothing at the first structural error; only an entry with an unacceptable file path is skipped.
 * Lookups return pointers into the catalogue, so they are valid only as long as it is neither
 * destroyed nor replaced.
 */
#include "engine/content/ContentCatalog.h"
#include "engine/json/JsonParse.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/SafePath.h"

namespace engine {
namespace {

// Bundle names and hashes become folder names in the cache, so separators and dots must not pass.
// Without dots, no hash can look like another version's ".partial" folder.
bool IsToken(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The reverse of ToString, so a new kind must be added to both. Case matters: "Sprite" is unknown.
std::optional<ContentKind> KindFrom(const std::string& s) {
    if (s == "sprite") return ContentKind::Sprite;
    if (s == "text") return ContentKind::Text;
    if (s == "audio") return ContentKind::Audio;
    if (s == "skeleton") return ContentKind::Skeleton;
    if (s == "video") return ContentKind::Video;
    if (s == "animatoroverride") return ContentKind::AnimatorOverride;
    return std::nullopt;
}

// A text field: "" when absent, none when it is not a text.
std::optional<std::string> TextField(const nlohmann::json& object, const char* name) {
    // Absence is left to the caller's own checks: an empty hash fails IsToken, and an empty kind
    // or bundle matches nothing known.
    if (!object.contains(name)) return std::string();
    const auto& value = object[name];
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

const char* ToString(ContentKind kind) {
    switch (kind) {
        case ContentKind::Sprite: return "sprite";
        case ContentKind::Text: return "text";
        case ContentKind::Audio: return "audio";
        case ContentKind::Skeleton: return "skeleton";
        case ContentKind::Video: return "video";
        case ContentKind::AnimatorOverride: return "animatoroverride";
    }
    // Reached only for a value outside the enum.
    return "?";
}

std::optional<ContentCatalog> ContentCatalog::FromJson(const std::string& text, std::string* error) {
    // Lets each check leave with a single return; the error pointer may be null.
    auto fail = [&](const std::string& why) -> std::optional<ContentCatalog> {
        if (error) *error = why;
        return std::nullopt;
    };
    nlohmann::json json = engine::TryParseJson(text);
    if (!json.is_object() || !json.contains("bundles") || !json["bundles"].is_object() || !json.contains("entries") ||
        !json["entries"].is_array())
        return fail("not a catalogue: an object with \"bundles\" and \"entries\" is expected");
    ContentCatalog catalog;
    for (const auto& [name, value] : json["bundles"].items()) {
        if (!IsToken(name) || !value.is_object()) return fail("bundle \"" + name + "\": bad name or record");
        ContentBundle bundle;
        bundle.name = name;
        const auto hash = TextField(value, "hash");
        // The conditional yields a temporary, which the const reference keeps alive to the end of
        // the iteration. A missing "local" means false.
        const auto& local = value.contains("local") ? value["local"] : nlohmann::json(false);
        // A missing size becomes a JSON null, which fails the integer test below, so the size is
        // required.
        const auto& size = value.contains("size") ? value["size"] : nlohmann::json();
        // The type is tested before get, which would throw on a text. Fractions are refused, and
        // an unsigned value too large for 64 signed bits turns negative and is refused as well.
        if (!hash || !IsToken(*hash) || !size.is_number_integer() || size.get<std::int64_t>() < 0 || !local.is_boolean())
            return fail("bundle \"" + name +
                        "\": a hash of letters and digits, a size of 0 or more and a true or false \"local\" are expected");
        bundle.hash = *hash;
        bundle.size = size.get<std::int64_t>();
        bundle.local = local.get<bool>();
        catalog.bundles_.emplace(name, bundle);
    }
    for (const auto& row : json["entries"]) {
        if (!row.is_object()) return fail("an entry is not an object");
        const auto key = TextField(row, "key"), kindName = TextField(row, "kind"), bundle = TextField(row, "bundle"),
                   file = TextField(row, "file");
        if (!key || key->empty()) return fail("an entry has no key");
        const std::string where = "entry \"" + *key + "\": ";
        if (!kindName || !bundle || !file) return fail(where + "\"kind\", \"bundle\" and \"file\" are texts");
        const double length = row.contains("length") && row["length"].is_number() ? row["length"].get<double>() : 0.0;
        // Written as a negated comparison so that NaN is refused too. A length such as 1e39 is a
        // valid double but would not fit the float it is stored in.
        if ((row.contains("length") && !row["length"].is_number()) || !(std::abs(length) <= std::numeric_limits<float>::max()))
            return fail(where + "the length is not a number of seconds");
        ContentEntry entry;
        entry.key = *key;
        auto kind = KindFrom(*kindName);
        entry.bundle = *bundle;
        entry.file = *file;
        entry.length = static_cast<float>(length);
        if (!kind) return fail(where + "unknown kind");
        entry.kind = *kind;
        // Callers dereference Bundle(entry.bundle) without a null check and rely on this.
        if (!catalog.bundles_.count(entry.bundle)) return fail(where + "unknown bundle \"" + entry.bundle + "\"");
        if (catalog.byKey_.count(entry.key)) return fail(where + "the key is listed twice");
        // Only this entry is refused: the rest of the catalogue stays usable.
        if (!SafePath::IsSafeRelativePath(entry.file)) {
            Debug::LogError("Content catalogue " + where + "the file \"" + entry.file +
                            "\" is not a relative path inside the folder; the entry is left out");
            // The key was not recorded, so a later entry may still use it without counting as a
            // duplicate.
            continue;
        }
        // Stores the index the entry is about to get, 0 for the first. Unlike a pointer, an index
        // stays right when the vector grows or the catalogue is moved.
        catalog.byKey_.emplace(entry.key, catalog.entries_.size());
        catalog.entries_.push_back(std::move(entry));
    }
    return catalog;
}

// Null for an unknown key, which includes the keys of entries left out while parsing.
const ContentEntry* ContentCatalog::Find(const std::string& key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : &entries_[it->second];
}

const ContentBundle* ContentCatalog::Bundle(const std::string& name) const {
    auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : &it->second;
}

// Scans all entries and keeps their catalogue order; an unknown bundle gives an empty list.
std::vector<const ContentEntry*> ContentCatalog::EntriesOf(const std::string& bundle) const {
    std::vector<const ContentEntry*> out;
    for (const auto& e : entries_)
        if (e.bundle == bundle) out.push_back(&e);
    return out;
}

}  // namespace engine
