#pragma once
// Small steps the collection uses to dress tiles, slots and popups: each does nothing when the
// object it needs is absent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "game/foundation/titledata/cards/CardType.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine
class UIMainScreen;

namespace cards {

UIMainScreen* Home();
void BindButton(const engine::Ref<engine::Button>& button, std::function<void()> action);
void SetActive(engine::GameObject* object, bool active);
// The text of a child found by name or path.
void SetText(engine::GameObject* parent, const std::string& child, const std::string& text);
// An icon child: activated, its image given the sprite and its label (a text below it, for the
// text view) the name.
void SetIcon(engine::GameObject* parent, const std::string& child, std::shared_ptr<engine::Sprite> sprite,
             const std::string& name);
void SetIconOn(engine::GameObject* icon, std::shared_ptr<engine::Sprite> sprite, const std::string& name);
// Star children "1" to "5" of a rank object: those up to the rarity shown; a text on the rank
// object itself reads the stars ("★★★").
void ShowStars(engine::GameObject* rank, int rarity, bool activate);
std::string ElementName(CardType::ElementType element);
std::string ClassName(CardType::CharacterClass characterClass);
// The translation of a key, or the key when there is no translation manager.
std::string Translate(const std::string& key);
// The entry of a per-language list for the current language (the first when it has none).
std::string LocalisedEntry(const std::vector<std::string>& entries);

}  // namespace cards
