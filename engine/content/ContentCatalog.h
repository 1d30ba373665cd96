#pragma once
// The catalogue of addressable content: every key with its kind and bundle, and every bundle with
// its version hash and download size. Read from JSON:
//
//   {"bundles": {"book1_backgrounds": {"hash": "a13f5c88", "size": 3145728},
//                "misc": {"hash": "00000000", "size": 0, "local": true}},
//    "entries": [{"key": "bg_forest", "kind": "sprite", "bundle": "book1_backgrounds",
//                 "file": "sprites/bg_forest.png"},
//                {"key": "bgm_calm", "kind": "audio", "bundle": "...", "file": "...", "length": 2.5}]}
//
// Kinds: sprite (PNG or JPEG), text, audio (a length in seconds), skeleton (skeleton JSON), video
// (JSON {"length": s, "frameRate": fps}), animatoroverride (JSON {"clips": {"<original clip>":
// {"length": s, "loop": bool}}}: an override controller whose base the user sets). A local bundle ships with the game and is never
// downloaded. Bundle names and hashes are letters, digits and "_"; files are relative paths that
// stay inside the content folder (an entry whose file does not is left out, with an error logged).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ContentKind { Sprite, Text, Audio, Skeleton, Video, AnimatorOverride };
const char* ToString(ContentKind kind);

struct ContentBundle {
    std::string name;
    std::string hash;
    std::int64_t size = 0;
    bool local = false;
};

struct ContentEntry {
    std::string key;
    ContentKind kind = ContentKind::Text;
    std::string bundle;
    std::string file;
    float length = 0;  // audio
};

class ContentCatalog {
public:
    // Null, with the reason in error, for a document that is not such a catalogue (a field of the
    // wrong type included); never throws.
    static std::optional<ContentCatalog> FromJson(const std::string& text, std::string* error);

    const ContentEntry* Find(const std::string& key) const;
    const ContentBundle* Bundle(const std::string& name) const;
    const std::vector<ContentEntry>& entries() const { return entries_; }
    std::vector<const ContentEntry*> EntriesOf(const std::string& bundle) const;

private:
    std::vector<ContentEntry> entries_;
    std::map<std::string, size_t> byKey_;
    std::map<std::string, ContentBundle> bundles_;
};

}  // namespace engine
