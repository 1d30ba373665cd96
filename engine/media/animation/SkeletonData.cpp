/*
 * Builds skeleton data from JSON and looks up its parts by name. FromJson parses the text and
 * hands it to Read, which goes through bones, slots, skins and animations in that order, since
 * later parts refer to earlier ones by name. The small readers at the top throw on a wrong type or
 * value, and FromJson turns that into a null result with a reason. The Add methods can also be
 * called directly and are more lenient: they fall back on a default where Read refuses an unknown
 * name.
 */
#include "engine/media/animation/SkeletonData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <memory>
#include <stdexcept>

#include "engine/json/JsonParse.h"

namespace engine {
namespace {
using nlohmann::json;

std::string Text(const json& object, const char* key, bool required) {
    auto it = object.find(key);
    // A value that is not an object also ends up here, as find on it gives end(). A list entry
    // such as 5 is thus reported as a missing name.
    if (it == object.end()) {
        if (required) throw std::runtime_error(std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// A number in the range of a 32-bit integer (times, counts and event values are small).
double Number(const json& object, const char* key) {
    auto it = object.find(key);
    // A missing number counts as 0, so an event without a time fires at the start.
    if (it == object.end()) return 0;
    if (!it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    double v = it->get<double>();
    // The bound of 2e9 lies below the largest 32-bit integer, 2147483647, so the casts to int in
    // Read can't overflow.
    if (!std::isfinite(v) || std::fabs(v) > 2e9) throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return v;
}

const json& Member(const json& object, const char* key, bool (json::*is)() const, const char* kind) {
    // Stands in for a missing member. A null JSON value iterates as empty, so callers loop over
    // the result without a check; being static, it outlives the returned reference.
    static const json empty;
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!((*it).*is)()) throw std::runtime_error(std::string("\"") + key + "\" is not " + kind);
    return *it;
}

// {"name": "hair1", "region": [x, y, width, height], "color": "#RRGGBB" or "#RRGGBBAA"}.
std::shared_ptr<SkeletonAttachment> ReadAttachment(const json& n) {
    auto a = std::make_shared<SkeletonAttachment>();
    a->name = Text(n, "name", true);
    if (auto r = n.find("region"); r != n.end()) {
        if (!r->is_array() || r->size() != 4) throw std::runtime_error("the region of " + a->name + " is not 4 numbers");
        // The four values are checked before the attachment takes them, as x, y, width and height.
        // Position may be negative, size may not.
        float v[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!(*r)[i].is_number()) throw std::runtime_error("the region of " + a->name + " is not 4 numbers");
            v[i] = (*r)[i].get<float>();
            if (!std::isfinite(v[i]) || std::fabs(v[i]) > 1e6f) throw std::runtime_error("the region of " + a->name + " is out of range");
        }
        if (v[2] < 0 || v[3] < 0) throw std::runtime_error("the region of " + a->name + " has a negative size");
        a->hasRegion = true;
        a->x = v[0], a->y = v[1], a->width = v[2], a->height = v[3];
    }
    const std::string color = Text(n, "color", false);
    if (!color.empty()) {
        // The length test comes before the look at the first character. Once this passes, the stoi
        // calls below get pairs of hex digits and nothing else.
        const bool hex = color.size() >= 7 && color[0] == '#' &&
                         color.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos &&
                         (color.size() == 7 || color.size() == 9);
        if (!hex) throw std::runtime_error("the colour of " + a->name + " is not #RRGGBB or #RRGGBBAA");
        // Each pair of digits becomes a share of 255: "#FF8000" gives red 1, green about 0.502 and
        // blue 0, with alpha 1 as the last pair is left out.
        auto byte = [&](size_t at) { return static_cast<float>(std::stoi(color.substr(at, 2), nullptr, 16)) / 255.f; };
        a->color = {byte(1), byte(3), byte(5), color.size() == 9 ? byte(7) : 1.f};
    }
    return a;
}

void Read(SkeletonData& data, const json& doc) {
    if (!doc.is_object()) throw std::runtime_error("the document is not an object");
    for (auto& b : Member(doc, "bones", &json::is_array, "a list")) {
        std::string parent = Text(b, "parent", false);
        // The parent must stand earlier in the list. This check is needed because AddBone would
        // quietly make the bone a root.
        if (!parent.empty() && data.FindBoneIndex(parent) < 0) throw std::runtime_error("unknown parent bone " + parent);
        data.AddBone(Text(b, "name", true), parent);
    }
    for (auto& s : Member(doc, "slots", &json::is_array, "a list")) {
        std::string bone = Text(s, "bone", false);
        // AddSlot would put a slot with an unknown bone on bone 0, so the name is checked first. A
        // slot that names no bone does go on bone 0.
        if (!bone.empty() && data.FindBoneIndex(bone) < 0) throw std::runtime_error("unknown bone " + bone);
        data.AddSlot(Text(s, "name", true), bone, Text(s, "attachment", false));
    }
    for (auto& [skinName, slots] : Member(doc, "skins", &json::is_object, "an object").items()) {
        if (!slots.is_object()) throw std::runtime_error("skin " + skinName + " is not an object");
        // The reference stays good while more skins are added, because the list holds shared
        // pointers rather than the skins themselves.
        SkeletonSkin& skin = data.AddSkin(skinName);
        for (auto& [slotName, names] : slots.items()) {
            int slot = data.FindSlotIndex(slotName);
            if (slot < 0) throw std::runtime_error("skin " + skinName + " names an unknown slot " + slotName);
            if (!names.is_array()) throw std::runtime_error("skin " + skinName + " slot " + slotName + " is not a list");
            for (auto& n : names) {
                if (n.is_string()) {
                    // A bare name passes no attachment, and SetAttachment then makes a plain one
                    // without a region.
                    skin.SetAttachment(slot, n.get<std::string>());
                    continue;
                }
                if (!n.is_object()) throw std::runtime_error("an attachment is neither a name nor an object");
                skin.SetAttachment(slot, Text(n, "name", true), ReadAttachment(n));
            }
        }
    }
    for (auto& [animName, anim] : Member(doc, "animations", &json::is_object, "an object").items()) {
        if (!anim.is_object()) throw std::runtime_error("animation " + animName + " is not an object");
        // This reference leads into the animations vector and may dangle after the next
        // AddAnimation, so the events are filled in before the loop moves on.
        SkeletonAnimationData& a = data.AddAnimation(animName, static_cast<float>(Number(anim, "duration")));
        for (auto& e : Member(anim, "events", &json::is_array, "a list")) {
            SkeletonEvent ev;
            ev.name = Text(e, "name", true);
            ev.time = static_cast<float>(Number(e, "time"));
            // The fraction is cut off: 2.9 becomes 2.
            ev.intValue = static_cast<int>(Number(e, "int"));
            ev.floatValue = static_cast<float>(Number(e, "float"));
            ev.stringValue = Text(e, "string", false);
            a.events.push_back(std::move(ev));
        }
    }
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& text, const std::string& name, std::string* error) {
    std::string reason;
    auto doc = TryParseJson(text, &reason);
    auto data = std::make_shared<SkeletonData>(name);
    try {
        // Bad JSON takes the same way out as a bad document, so the catch below is the one place
        // that reports errors.
        if (doc.is_discarded()) throw std::runtime_error("not valid JSON: " + reason);
        Read(*data, doc);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        // The partly filled data is dropped here, so a caller gets a whole skeleton or none.
        return nullptr;
    }
    return data;
}

int SkeletonData::AddBone(const std::string& name, const std::string& parent) {
    // The parent is looked up before the new bone joins the list, so a parent's index is lower
    // than its child's. An empty or unknown parent gives -1, a root.
    bones.push_back({name, parent.empty() ? -1 : FindBoneIndex(parent)});
    return static_cast<int>(bones.size()) - 1;
}

int SkeletonData::AddSlot(const std::string& name, const std::string& bone, const std::string& setupAttachment) {
    SkeletonSlotData slot;
    slot.name = name;
    // FindBoneIndex gives -1 for an unknown bone, which max turns into 0.
    slot.bone = bone.empty() ? 0 : std::max(0, FindBoneIndex(bone));
    slot.attachmentName = setupAttachment;
    slots.push_back(slot);
    return static_cast<int>(slots.size()) - 1;
}

SkeletonSkin& SkeletonData::AddSkin(const std::string& name) {
    // An existing skin is returned with its attachments kept, so adding the same name twice
    // extends one skin.
    if (auto existing = FindSkin(name)) return *existing;
    skins.push_back(std::make_shared<SkeletonSkin>(name));
    return *skins.back();
}

SkeletonAnimationData& SkeletonData::AddAnimation(const std::string& name, float duration) {
    // A negative or NaN duration fails the comparison and becomes 0. The name is not checked for
    // duplicates.
    animations.push_back({name, duration > 0 ? duration : 0, {}});
    return animations.back();
}

int SkeletonData::FindBoneIndex(const std::string& name) const {
    // The search runs from the front, so the first of several bones with one name is found.
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<SkeletonSkin> SkeletonData::FindSkin(const std::string& name) const {
    for (auto& s : skins)
        if (s->name() == name) return s;
    return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    for (auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
