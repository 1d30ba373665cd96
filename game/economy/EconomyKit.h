#pragma once
// Small helpers the economy screens share: the click sound, the current language's entry of a
// title-data text list, the reward particles by reward id, the error popup after a refused call
// and the translated format of a key.
#include <string>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"

namespace economy {

// Plays "button_click" when the audio manager exists.
void PlayClick();
// The entry of the current language (the first one when the list is shorter), or empty.
std::string InCurrentLanguage(const std::vector<std::string>& texts);
// The translation of a key, empty without the translation manager.
std::string Translate(const std::string& key);
// The reward burst of an id: n = amount / 4 when amount is 4 or more, else 1; coins amount / 320
// when amount is 320 or more, else 1. False when the id has no burst (energy, cards, unknown).
bool PlayRewardParticles(const std::string& rewardId, int amount);
// The error popup after a refused or failed backend call.
void ShowCallFailed();
// Whether the whole text is a decimal integer of int range (an optional minus, digits).
bool IsDecimalInt(const std::string& text);

inline void SetInteractable(const engine::Ref<engine::Button>& button, bool state) {
    if (button) button->interactable = state;
}
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace economy
