/*
 * Helpers that write text, sprites and star counts into scene objects looked up by child name, and
 * that turn card enums and language keys into display strings. The object helpers take raw
 * pointers, check them at each step and keep nothing, so they can be called in any order. SetIcon
 * resolves a child and hands over to SetIconOn, while ElementName and ClassName share one enum
 * lookup.
 */
#include "game/cards/CardParts.h"

#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/home/UIMainScreen.h"

namespace cards {

namespace {

// Scans the enum's member table and returns the first name whose value matches. A value without a
// member comes back as its number, so an unlisted 9 reads "9" instead of failing.
template <class E>
std::string NameOf(E value) {
    for (const auto& [name, member] : EnumMembers<E>::members)
        if (member == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

}  // namespace

UIMainScreen* Home() { return UIMainScreen::instance; }

void BindButton(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(engine::GameObject* parent, const std::string& child, const std::string& text) {
    auto* object = parent ? parent->Find(child) : nullptr;
    // The child is activated only once a Text is found on it, so a child without one keeps its
    // active state.
    if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr) {
        object->SetActive(true);
        label->text = text;
    }
}

void SetIcon(engine::GameObject* parent, const std::string& child, std::shared_ptr<engine::Sprite> sprite,
             const std::string& name) {
    SetIconOn(parent ? parent->Find(child) : nullptr, std::move(sprite), name);
}

void SetIconOn(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite, const std::string& name) {
    if (!object) return;
    object->SetActive(true);
    // Image and label are handled separately: an icon with only one of them still gets that one,
    // and the object is activated either way.
    if (auto* image = object->GetComponent<engine::Image>()) image->sprite = std::move(sprite);
    if (auto* label = object->GetComponentInChildren<engine::Text>(true)) label->text = name;
}

void ShowStars(engine::GameObject* rank, int rarity, bool activate) {
    if (!rank) return;
    if (activate) rank->SetActive(true);
    // Rarity 3 turns stars 1 to 3 on and 4 and 5 off. Stars above the rarity are switched off
    // explicitly because a reused tile may still show an earlier card's stars.
    for (int i = 1; i <= 5; ++i)
        if (auto* star = rank->FindChild(std::to_string(i))) star->SetActive(i <= rarity);
    if (auto* label = rank->GetComponent<engine::Text>()) {
        std::string stars;
        // The text stops at five stars, like the children, so a rarity of 7 reads as five and 0 or
        // less gives an empty text.
        for (int i = 0; i < rarity && i < 5; ++i) stars += "★";
        label->text = stars;
    }
}

std::string ElementName(CardType::ElementType element) { return NameOf(element); }
std::string ClassName(CardType::CharacterClass characterClass) { return NameOf(characterClass); }

std::string Translate(const std::string& key) {
    return MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadContent(key) : key;
}

std::string LocalisedEntry(const std::vector<std::string>& entries) {
    if (entries.empty()) return {};
    const int index = MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadLangIndex() : 0;
    // The sign is tested before the index is used: with two entries, index 1 gives the second,
    // while 4 or -1 falls back to the first.
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : entries[0];
}

}  // namespace cards
