#pragma once
// The not-enough-currency popup, built by every scene in which the player can run short of
// diamonds, energy or shards (the first one built is kept across scene loads). It sorts above
// the popups it answers, such as book details and the in-story messenger.
namespace engine {
class Scene;
}

namespace game {

void BuildNotEnoughCurrencyPopup(engine::Scene& scene);

}  // namespace game
