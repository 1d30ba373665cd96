/*
 * Numbers objects in creation order and clears the shared life token on destruction, which empties
 * their handles.
 */
#include "engine/core/scene/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId++), life_(std::make_shared<LifeToken>()) {
    life_->object = this;
}

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
