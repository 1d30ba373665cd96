#include "engine/core/ServiceTable.h"

#include <algorithm>

namespace engine {

size_t ServiceTable::NextId() {
    static size_t next = 0;
    return next++;
}

void ServiceTable::RemoveId(size_t id) {
    if (id >= slots_.size() || !slots_[id]) return;
    // Out of the table before it ends, so that its destructor finds no service of its type.
    auto ending = std::move(slots_[id]);
    slots_[id].reset();
    order_.erase(std::find(order_.begin(), order_.end(), id));
    ending.reset();
}

void ServiceTable::Clear(size_t keep) {
    while (order_.size() > keep) {
        size_t id = order_.back();
        order_.pop_back();
        auto ending = std::move(slots_[id]);
        slots_[id].reset();
        ending.reset();
    }
}

}  // namespace engine
