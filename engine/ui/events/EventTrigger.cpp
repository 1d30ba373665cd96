#include "engine/ui/events/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType id, BaseEventData& data) {
    auto snapshot = triggers;
    for (auto& entry : snapshot)
        if (entry && entry->eventID == id) entry->callback.Invoke(data);
}

}  // namespace engine
