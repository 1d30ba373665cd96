#pragma once
// Multicast event with delegate semantics: handlers run in subscription order over a snapshot
// taken at the call; a handler may subscribe, unsubscribe or raise the event again; an exception
// stops the remaining handlers and reaches the raiser.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the subscription id, for Remove.
    int Add(Handler handler, const void* owner = nullptr) {
        int id = nextId_++;
        handlers_.push_back({id, owner, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    int operator+=(Handler handler) { return Add(std::move(handler)); }

    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every handler added with this owner.
    void RemoveOwner(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& e : snapshot) (*e.handler)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int id;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
