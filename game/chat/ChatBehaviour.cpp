/*
 * Turns a typed line into one HTTP POST and hands the answer on. SubmitChat builds the question
 * and the session id, marks the chat pending and starts QueryAPI, which checks the address and the
 * access value, sends, then polls until the request is done or too old. The static isChatPending
 * holds back a second question, so each exit of QueryAPI runs finish, which clears it together
 * with request_. A failure takes the waiting bubble away before its error is shown; a readable
 * reply goes to TextGenerationController with the token count given at the start.
 */
#include "game/chat/ChatBehaviour.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/time/Time.h"
#include "engine/json/JsonParse.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Strings.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/TextGenerationController.h"
#include "game/chat/UserDataProcessor.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "platform/ChatAccess.h"

using engine::Debug;
using engine::net::WebRequestResult;

ChatBehaviour* ChatBehaviour::instance = nullptr;

// Uses ordered_json because the plain json type sorts its keys by name. The history starts as an
// explicit array, so an empty one is written as [] and not as null.
std::string Payload::ToJson() const {
    nlohmann::ordered_json history_ = nlohmann::ordered_json::array();
    for (const auto& item : history) history_.push_back({{"message", item.message}, {"type", item.type}});
    nlohmann::ordered_json body{
        {"question", question},
        {"overrideConfig", {{"returnSourceDocuments", overrideConfig.returnSourceDocuments}, {"sessionId", overrideConfig.sessionId}}},
        {"history", std::move(history_)}};
    // Indent -1 keeps the text on one line. With the replace handler, bytes that are not valid
    // UTF-8 become the replacement character, where the default handler would throw.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The history is left empty, so the body carries the session id but none of the earlier lines.
Payload MockupData::GenerateMockupData(const std::string& _question, const std::string& _sessionId) {
    Payload payload;
    payload.question = _question;
    payload.overrideConfig.returnSourceDocuments = true;
    payload.overrideConfig.sessionId = _sessionId;
    return payload;
}

void ChatBehaviour::Awake() { instance = this; }

void ChatBehaviour::OnDestroy() {
    if (instance == this) instance = nullptr;
    // A request that dies with the scene still ends: the next chat scene can send again.
    if (request_) {
        request_->Abort();
        request_.reset();
        isChatPending = false;
    }
}

std::string ChatBehaviour::AccessValue() {
    return platform::ReadChatAccessValue(engine::Application::persistentDataPath()).value_or("");
}

bool ChatBehaviour::IsAllowedEndpoint(const std::string& url) {
    // The scheme alone is 8 characters long, so an address with nothing after it is refused.
    if (engine::StartsWith(url, "https://") && url.size() > 8) return true;
    static const std::string kHttp = "http://";
    if (!engine::StartsWith(url, kHttp)) return false;
    const std::string rest = url.substr(kHttp.size());
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::string h = host;
        // The host name must be followed by the end, a colon or a slash: localhost:3000/x passes,
        // while localhost.example fails because a dot follows the name.
        if (engine::StartsWith(rest, h) && (rest.size() == h.size() || rest[h.size()] == ':' || rest[h.size()] == '/'))
            return true;
    }
    return false;
}

void ChatBehaviour::ReportError(int code) {
    if (auto* screen = SendAndDisplayMessage::instance) screen->ServerError(code);
}

void ChatBehaviour::SubmitChat(const std::string& _text, int useToken) {
    input_text = _text;
    if (isChatPending || engine::IsNullOrWhiteSpace(_text)) return;
    // Set before the routine starts, so a second call in the same frame is already refused.
    isChatPending = true;
    auto* controller = TextGenerationController::instance;
    // With the hints A and B the line Hi becomes Hi[A B]; without a controller it becomes Hi[ ].
    const std::string hints = controller ? controller->TemputureFunction() + " " + controller->LanguageFunction() : " ";
    const std::string question = _text + "[" + hints + "]";
    input_text = question;
    const std::string character = UserDataProcessor::instance ? UserDataProcessor::instance->userData.nowCharNAme : "";
    const std::string playerId = PlayFabUserDataManager::instance ? PlayFabUserDataManager::instance->playFabID : "";
    StartRoutine(QueryAPI(MockupData::GenerateMockupData(question, character + "_" + playerId).ToJson(), useToken));
}

// The payload is taken by value because the coroutine outlives SubmitChat's temporary string; a
// reference would dangle after the first wait.
engine::Routine ChatBehaviour::QueryAPI(std::string payloadJson, int useToken) {
    Debug::Log("Player send whole Json: " + payloadJson);
    auto* controller = TextGenerationController::instance;
    const std::string url = controller ? controller->character_apiURL : "";
    auto finish = [this] {
        request_.reset();
        isChatPending = false;
    };
    auto* screen = SendAndDisplayMessage::instance;
    const std::string access = AccessValue();
    if (!IsAllowedEndpoint(url) || access.empty()) {
        // Nothing is sent to an unknown or unsafe address, nor without an access value. The refusal
        // comes a frame later, as a failed request's would, after the line and its waiting bubble.
        co_await engine::NextFrame();
        // Looked up again because the screen may have gone during the frame that was waited.
        screen = SendAndDisplayMessage::instance;
        Debug::LogError(std::string("Error: ") + (url.empty()                ? "no chat endpoint for this character"
                                                  : !IsAllowedEndpoint(url) ? "the chat endpoint is neither https nor loopback"
                                                                            : "no chat access value is configured"));
        if (screen) screen->CanaelAILoadingBubble();
        ReportError(102);
        finish();
        co_return;
    }
    auto request = engine::net::WebRequest::Post(url, "", "application/json");
    request->SetUploadData(std::vector<std::uint8_t>(payloadJson.begin(), payloadJson.end()));
    request->SetRequestHeader("Authorization", access);
    // Kept in the member so that OnDestroy can abort it; the local pointer keeps the request alive
    // after finish resets the member.
    request_ = request;
    request->SendWebRequest();
    float elapsed = 0;
    while (!request->isDone()) {
        // Counts frame time, not wall time: at a steady 0.02 s per frame the default of 50 is
        // reached after about 2500 frames.
        if (elapsed >= requestTimeout) {
            Debug::LogError("Request timed out.");
            request->Abort();
            if (auto* s = SendAndDisplayMessage::instance) s->CanaelAILoadingBubble();
            ReportError(101);
            finish();
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    screen = SendAndDisplayMessage::instance;
    if (request->result() == WebRequestResult::Success) {
        const std::string body = request->text();
        Debug::Log("Response: " + body);
        // Text that does not parse, a body that is not an object and a "text" that is missing or
        // not a string all end in code 105.
        auto json = engine::TryParseJson(body);
        auto text = json.is_object() ? json.find("text") : json.end();
        if (json.is_object() && text != json.end() && text->is_string()) {
            const std::string reply = text->get<std::string>();
            Debug::Log("Response Text: " + reply);
            // Clears the pending state before the reply is handed on, so code run by ResponderText
            // already sees the chat as free.
            finish();
            if (auto* c = TextGenerationController::instance) c->ResponderText(reply, useToken);
            co_return;
        }
        Debug::LogError("Failed to parse API response.");
        if (screen) screen->CanaelAILoadingBubble();
        ReportError(105);
    } else {
        Debug::LogError("Error: " + request->error());
        if (screen) screen->CanaelAILoadingBubble();
        // A connection error shows 102 unless InternetManager reports that there is no connection;
        // then it is only logged here.
        switch (request->result()) {
            case WebRequestResult::ConnectionError:
                if (InternetManager::instance && !InternetManager::instance->CheckInternetConnection(false))
                    Debug::LogError("Request failed because no Internet connection.");
                else ReportError(102);
                break;
            case WebRequestResult::ProtocolError: ReportError(103); break;
            case WebRequestResult::DataProcessingError: ReportError(104); break;
            default: break;
        }
    }
    finish();
}
