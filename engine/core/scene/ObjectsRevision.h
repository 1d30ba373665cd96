#pragma once
// A count that moves whenever what a search of the loaded objects by type can find may have
// changed: an engine made, a scene loaded, a component attached or destroyed, an object
// activated, deactivated or destroyed. A search's answer holds while the count reads the same.
#include <cstdint>

namespace engine {

uint64_t ObjectsRevision();

namespace detail {
void BumpObjectsRevision();
}  // namespace detail

}  // namespace engine
