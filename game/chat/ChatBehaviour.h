#pragma once
// The chat scene's request side: one player line becomes a question with its two hints, posted
// as JSON to the current character's endpoint with the deployment's access value, polled once
// per frame with a time-out on scaled frame time; the reply goes to TextGenerationController and
// failures become the error codes 101 to 105. One request at a time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"

namespace engine::net {
class WebRequest;
}

// The request body: question, overrideConfig {returnSourceDocuments, sessionId}, history [].
struct Payload {
    struct OverrideConfig {
        bool returnSourceDocuments = true;
        std::string sessionId;
    };
    struct HistoryItem {
        std::string message;
        std::string type;
    };
    std::string question;
    OverrideConfig overrideConfig;
    std::vector<HistoryItem> history;
    // Compact, fields in declaration order.
    std::string ToJson() const;
};

struct MockupData {
    static Payload GenerateMockupData(const std::string& _question, const std::string& _sessionId);
};

class ChatBehaviour : public engine::Component {
public:
    struct APIResponse {
        std::string text;
    };

    static ChatBehaviour* instance;
    // A question is out: set by SubmitChat, cleared once per request at completion or time-out.
    static inline bool isChatPending = false;

    float requestTimeout = 50;
    std::string input_text;

    // Sends one question; refused silently while one is pending or for a blank text.
    void SubmitChat(const std::string& _text, int useToken);
    engine::Routine QueryAPI(std::string payloadJson, int useToken);

    // The access value of this deployment (data folder or environment); empty when none is set.
    static std::string AccessValue();
    // An address the chat may post to: https anywhere, or http on this machine's loopback.
    static bool IsAllowedEndpoint(const std::string& url);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void ReportError(int code);
    std::shared_ptr<engine::net::WebRequest> request_;
};
