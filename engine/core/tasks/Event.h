#pragma once
// Multicast event with delegate semantics: handlers run in subscription order over a snapshot
// taken at the call; a handler may subscribe, unsubscribe or raise the event again; an exception
// stops the remaining handlers and reaches the raiser. A handler added with an engine object as
// its owner dies with that object: once the owner is destroyed it is no longer called, even from
// a snapshot taken before, and it is dropped from the list at the next Add or Invoke.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/scene/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the subscription id, for Remove. The owner only groups handlers for RemoveOwner.
    int Add(Handler handler, const void* owner = nullptr) { return Insert(std::move(handler), owner, nullptr); }
    // The handler lives while the owner does (a destroyed component's handler is never called).
    int Add(Handler handler, const Object* owner) {
        return Insert(std::move(handler), owner, owner ? owner->life() : nullptr);
    }
    int operator+=(Handler handler) { return Add(std::move(handler)); }

    void Remove(int id) {
        if (std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; })) shared_.reset();
    }
    // Removes every handler added with this owner.
    void RemoveOwner(const void* owner) {
        if (std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; })) shared_.reset();
    }
    void RemoveOwner(const Object* owner) { RemoveOwner(static_cast<const void*>(owner)); }
    void Clear() {
        handlers_.clear();
        shared_.reset();
    }
    bool HasSubscribers() const {
        for (const auto& e : handlers_)
            if (e.Live()) return true;
        return false;
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : handlers_) n += e.Live() ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        DropDead();
        auto snapshot = handlers_;
        for (auto& e : snapshot)
            if (e.Live()) (*e.handler)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry;

public:
    // The snapshot Invoke would take, for a raiser that calls the handlers one at a time and
    // keeps its place in between; shared by the snapshots taken while the list is unchanged.
    class Snapshot {
    public:
        size_t size() const { return entries_ ? entries_->size() : 0; }
        // Calls handler i unless its owner has died since.
        void Call(size_t i, Args... args) const {
            const Entry& e = (*entries_)[i];
            if (e.Live()) (*e.handler)(args...);
        }

    private:
        friend class Event;
        std::shared_ptr<const std::vector<Entry>> entries_;
    };
    Snapshot Take() const {
        DropDead();
        if (!shared_) shared_ = std::make_shared<const std::vector<Entry>>(handlers_);
        Snapshot snapshot;
        snapshot.entries_ = shared_;
        return snapshot;
    }

private:
    struct Entry {
        int id;
        const void* owner;
        std::shared_ptr<Handler> handler;
        std::shared_ptr<LifeToken> life;  // set when the owner is an engine object
        bool Live() const { return !life || life->alive(); }
    };
    int Insert(Handler handler, const void* owner, std::shared_ptr<LifeToken> life) {
        DropDead();
        int id = nextId_++;
        handlers_.push_back({id, owner, std::make_shared<Handler>(std::move(handler)), std::move(life)});
        shared_.reset();
        return id;
    }
    void DropDead() const {
        if (std::erase_if(handlers_, [](const Entry& e) { return !e.Live(); })) shared_.reset();
    }
    mutable std::vector<Entry> handlers_;
    mutable std::shared_ptr<const std::vector<Entry>> shared_;
    int nextId_ = 1;
};

}  // namespace engine
