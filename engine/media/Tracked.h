#pragma once
// A list of every live object of a type, oldest first: a base that adds the object when made and
// takes it out when destroyed, so the list never holds a dead pointer. The type passes itself:
//   Camera() : Tracked<Camera>(this) {}
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Tracked {
public:
    static const std::vector<T*>& Live() { return List(); }

protected:
    explicit Tracked(T* self) : self_(self) { List().push_back(self); }
    ~Tracked() { std::erase(List(), self_); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    T* self_;
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
