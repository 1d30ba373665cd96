#pragma once
// State that lives for one run of the engine, one object per type: made on first use and ended
// with the engine, the last made first. A new engine starts with an empty table.
//
//   struct RunCounters { int saves = 0; };
//   ++engine.Service<RunCounters>().saves;          // made here the first time
//   if (auto* counters = engine.FindService<RunCounters>()) ...
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class ServiceTable {
public:
    ServiceTable() = default;
    ~ServiceTable() { Clear(); }
    ServiceTable(const ServiceTable&) = delete;
    ServiceTable& operator=(const ServiceTable&) = delete;

    // The service of type T, default-made when there is none.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        return Install<T>(std::make_shared<T>());
    }
    // The service of type T, or null.
    template <class T>
    T* Find() const {
        size_t id = IdOf<T>();
        return id < slots_.size() ? static_cast<T*>(slots_[id].get()) : nullptr;
    }
    // Held by the caller too: a weak handle to it expires when the table ends it.
    template <class T>
    std::shared_ptr<T> Share() {
        Get<T>();
        return std::static_pointer_cast<T>(slots_[IdOf<T>()]);
    }
    // Makes service the one of type T, ending the previous one.
    template <class T>
    T& Install(std::shared_ptr<T> service) {
        Remove<T>();
        T& ref = *service;
        size_t id = IdOf<T>();
        if (id >= slots_.size()) slots_.resize(id + 1);
        slots_[id] = std::move(service);
        order_.push_back(id);
        return ref;
    }
    // Ends the service of type T now (a no-op when there is none).
    template <class T>
    void Remove() {
        RemoveId(IdOf<T>());
    }

    // Ends every service but the first `keep` made, the last made first. A service made while others
    // end is ended in turn.
    void Clear(size_t keep = 0);
    size_t size() const { return order_.size(); }

private:
    static size_t NextId();
    template <class T>
    static size_t IdOf() {
        static const size_t id = NextId();
        return id;
    }
    void RemoveId(size_t id);

    std::vector<std::shared_ptr<void>> slots_;  // by type id
    std::vector<size_t> order_;                 // type ids in creation order
};

}  // namespace engine
