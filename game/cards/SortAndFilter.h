#pragma once
// The sort and filter of the collection grid: the owned cards' tiles, optionally without some
// elements or classes, the battle team first (a team card always shows), the rest by the chosen
// criterion highest first. The sort is stable and ends on the card id, so equal cards keep one
// order. Choices made in the panel apply when confirmed; the collection resets them on opening
// and closing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

class SortAndFilter : public engine::Component {
public:
    enum class SortCriteria : int32_t { None = 0, Level = 1, Rarity = 2, Stars = 3, HP = 4, ATK = 5, BattlePower = 6 };
    // One group of five filter buttons (elements Fire .. Dark, or classes Healer .. Hexmancer) and
    // whether each hides its cards.
    struct FilterGroup {
        std::array<engine::Ref<engine::Button>, 5> buttons{};
        std::array<bool, 5> on{};
        bool Any() const;
    };

    static inline SortAndFilter* instance = nullptr;
    static SortAndFilter* Instance() { return instance; }

    // --- Editor settings ---
    engine::Ref<engine::Text> ChoiceButton;
    engine::Ref<engine::GameObject> SortFilter;
    // The sort buttons, Level to BattlePower.
    std::array<engine::Ref<engine::Button>, 6> sortButtons{};
    std::shared_ptr<engine::Sprite> choiceImage, DefultImage;
    engine::Ref<engine::Button> ResetButton, ConfirmButton;
    // The grid whose children are the card tiles, each named by its card id.
    engine::Ref<engine::GameObject> GectCardObject;

    // --- State ---
    SortCriteria currentSortCriteria = SortCriteria::Level;
    engine::Ref<engine::Button> currentActiveSortButton;
    FilterGroup elementFilters, classFilters;

    void SetSortCriteria(SortCriteria criteria, engine::Button* clickedButton);
    void ToggleFilter(FilterGroup& group, int index);
    void ApplyFiltersAndSort();
    void ResetFilters();
    std::vector<engine::Ref<engine::GameObject>> GetCurrentFilteredAndSortedCards() const { return filteredCards; }
    void AudioSoundSortAndFilter();

    bool PassesFilters(const std::string& cardId) const;
    static bool IsCardInTeam(const std::string& cardId);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SortCards();
    void UpdateCardVisibility();
    static void UpdateButtonVisual(engine::Button* button, bool on);
    engine::Task<> WaitForInitializationAndSort();

    std::vector<engine::Ref<engine::GameObject>> filteredCards;
};
