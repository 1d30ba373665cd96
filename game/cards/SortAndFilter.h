#pragma once
// The sort and filter of the collection grid. The least of it so far: no criteria and no filters;
// the list is the owned cards' tiles in the owned list's order.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class SortAndFilter : public engine::Component {
public:
    static inline SortAndFilter* instance = nullptr;
    static SortAndFilter* Instance() { return instance; }

    void ApplyFiltersAndSort();
    void ResetFilters() { ApplyFiltersAndSort(); }
    std::vector<engine::Ref<engine::GameObject>> GetCurrentFilteredAndSortedCards() const { return filteredCards; }

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    std::vector<engine::Ref<engine::GameObject>> filteredCards;
};
