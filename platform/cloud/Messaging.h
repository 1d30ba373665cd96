#pragma once
// Cloud messaging: the registration token and incoming messages, delivered to the
// subscribed handlers on the main thread on a later frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::cloud {

struct MessagingMessage {
    std::string From{};
    std::string MessageId{};
    std::map<std::string, std::string> Data{};
};

class Messaging {
public:
    Messaging();
    ~Messaging();
    Messaging(const Messaging&) = delete;
    Messaging& operator=(const Messaging&) = delete;

    static Messaging& Instance();

    // A new token handler gets the current token on a later frame.
    int SubscribeTokenReceived(std::function<void(const std::string& token)> handler);
    int SubscribeMessageReceived(std::function<void(const MessagingMessage& message)> handler);
    void Unsubscribe(int id);

    const std::string& token() const;
    // Settings for tests: a message arrives (on a later frame); the token changes.
    void DeliverMessage(MessagingMessage message);
    void RefreshToken();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform::cloud
