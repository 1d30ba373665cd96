#include "platform/cloud/Messaging.h"

#include <map>

#include "engine/core/tasks/MainThread.h"
#include "platform/EngineService.h"
#include "platform/RandomId.h"

namespace platform::cloud {

struct Messaging::State {
    std::string token = RandomHexId(32);
    int nextId = 1;
    // By subscription id, so in subscription order.
    std::map<int, std::function<void(const std::string&)>> tokenHandlers;
    std::map<int, std::function<void(const MessagingMessage&)>> messageHandlers;

    template <class Handlers, class Value>
    static void Invoke(const Handlers& handlers, const Value& value) {
        auto snapshot = handlers;
        for (const auto& [id, handler] : snapshot) handler(value);
    }
};

Messaging::Messaging() : state_(std::make_shared<State>()) {}
Messaging::~Messaging() = default;

Messaging& Messaging::Instance() { return EngineService<Messaging>::CurrentOrInstall(); }

int Messaging::SubscribeTokenReceived(std::function<void(const std::string&)> handler) {
    int id = state_->nextId++;
    state_->tokenHandlers[id] = std::move(handler);
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), id] {
        auto state = weak.lock();
        if (!state) return;
        auto it = state->tokenHandlers.find(id);
        if (it == state->tokenHandlers.end()) return;  // unsubscribed meanwhile
        auto handler = it->second;
        handler(state->token);
    });
    return id;
}

int Messaging::SubscribeMessageReceived(std::function<void(const MessagingMessage&)> handler) {
    int id = state_->nextId++;
    state_->messageHandlers[id] = std::move(handler);
    return id;
}

void Messaging::Unsubscribe(int id) {
    state_->tokenHandlers.erase(id);
    state_->messageHandlers.erase(id);
}

const std::string& Messaging::token() const { return state_->token; }

void Messaging::DeliverMessage(MessagingMessage message) {
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), message = std::move(message)] {
        if (auto state = weak.lock()) State::Invoke(state->messageHandlers, message);
    });
}

void Messaging::RefreshToken() {
    state_->token = RandomHexId(32);
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_)] {
        if (auto state = weak.lock()) State::Invoke(state->tokenHandlers, state->token);
    });
}

}  // namespace platform::cloud
