#pragma once
// The event of a widget (a click, a changed value): an engine event that can also drop all of its
// listeners at once.
#include "engine/core/tasks/Event.h"

namespace engine {

template <class... Args>
class UIEvent : public Event<Args...> {
public:
    void RemoveAllListeners() { this->Clear(); }
};

}  // namespace engine
