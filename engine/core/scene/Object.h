#pragma once
// Base of every engine object, and the weak handle that reads as none once its target is gone.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and the handles that point at it; cleared when the object dies.
struct LifeToken {
    Object* object = nullptr;
    bool alive() const { return object != nullptr; }
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }

protected:
    std::string name_;

private:
    int instanceId_;
    std::shared_ptr<LifeToken> life_;
};

// A weak reference to an engine object: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.token()), ptr_(other.raw()) {}

    T* get() const { return (life_ && life_->alive()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->life() : nullptr;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const std::shared_ptr<LifeToken>& token() const { return life_; }
    T* raw() const { return ptr_; }

private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
