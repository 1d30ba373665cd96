/*
 * Runs HTTP requests through a curl multi handle driven from the engine's frames. SendWebRequest
 * hands the request to HttpClient::Start, which builds a Transfer and files it in a map by its
 * curl handle. Poll lets curl move data, which the callbacks write straight into the request, then
 * collects finished transfers and passes their outcome to Finish. Finish stores the result and
 * releases whoever waits on the request, while Abort first takes the transfer out through Stop.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineRun.h"
#include "engine/core/tasks/MainThread.h"

namespace engine::net {
namespace {

// A request's curl resources, kept together so they are freed together.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Curl writes here through a plain pointer, so a Transfer must keep its address while it runs;
    // the map therefore holds it by unique_ptr.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Keeps the request alive while curl's callbacks use a raw pointer to it, even if the caller
    // drops its own.
    std::shared_ptr<WebRequest> request;
};

// One multi handle per running engine. The engine's frame system holds it, so the engine's
// teardown ends every transfer still running.
struct ClientState {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    ClientState() { multi = curl_multi_init(); }
    ~ClientState() {
        for (auto& [easy, transfer] : transfers) Release(*transfer, false);
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
    }
    // remove detaches the easy handle from a multi handle that stays in use; after a failed add
    // there is nothing to detach. The header list is freed after the easy handle, which refers to
    // it until then.
    void Release(Transfer& t, bool remove) {
        if (remove) curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
        t.easy = nullptr;
        t.headers = nullptr;
    }
};

// Weak, so this global does not keep the client alive; the owning reference is the one captured by
// the frame system in State.
std::weak_ptr<ClientState> g_state;
EngineRun g_run;

std::shared_ptr<ClientState> State(bool create) {
    const bool sameRun = g_run.Same();
    auto state = g_state.lock();
    if (state && sameRun) return state;
    // Callers that only look things up pass false and get null instead of bringing a client into
    // being.
    if (!create || !Engine::Current()) return nullptr;
    static std::once_flag global;
    // Curl's global setup belongs to the process, while a client is made anew for another engine
    // run.
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    state = std::make_shared<ClientState>();
    g_state = state;
    Engine::Get().AddSystem(FramePhase::BeforeUpdate, [state] {
        g_state = state;  // the engine keeps its client current
        HttpClient::Poll();
    });
    return state;
}

// Header lines arrive with their line break, which this strips. The casts matter because isspace
// is undefined for negative char values.
std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t start = 0;
    while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
    return s.substr(start);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

const char* ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress: return "InProgress";
        case WebRequestResult::Success: return "Success";
        case WebRequestResult::ConnectionError: return "ConnectionError";
        case WebRequestResult::ProtocolError: return "ProtocolError";
        case WebRequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "?";
}

// ---- the request ------------------------------------------------------------

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>("GET", std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return std::make_shared<WebRequest>("DELETE", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->SetUploadData(std::vector<std::uint8_t>(body.begin(), body.end()));
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>("PUT", std::move(url));
    request->SetUploadData(std::vector<std::uint8_t>(body.begin(), body.end()));
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() = default;

// Names match without regard to case, so setting "content-type" after Post replaces the value and
// keeps the spelling "Content-Type", rather than sending the header twice.
void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    for (auto& [n, v] : headers_)
        if (Lower(n) == Lower(name)) {
            v = value;
            return;
        }
    headers_.emplace_back(name, value);
}

std::shared_ptr<AsyncOperation> WebRequest::SendWebRequest() {
    // A request is sent once; further calls return the same operation.
    if (operation_) return operation_;
    operation_ = std::make_shared<AsyncOperation>();
    // Needs the request to be owned by a shared_ptr, as the factory functions arrange. The posted
    // failures below hold self, so the request lives until they run.
    auto self = shared_from_this();
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        MainThread::Post([self] { self->Finish(WebRequestResult::ConnectionError, 0, "Cannot connect to destination host"); });
    } else if (!HttpClient::Start(self)) {
        MainThread::Post([self] { self->Finish(WebRequestResult::ConnectionError, 0, "Cannot start the request"); });
    }
    return operation_;
}

// Finish completes both the operation and this task, so either way of waiting sees the same end.
Task<> WebRequest::SendAsync() {
    SendWebRequest();
    return done_.GetTask();
}

float WebRequest::downloadProgress() const {
    if (isDone()) return 1.f;
    // An unknown length reads as 0 until the request is done. Otherwise 250 bytes of 1000 give
    // 0.25, and receiving more than announced stays at 1.
    if (expectedLength_ == 0) return 0.f;
    return std::min(1.f, static_cast<float>(static_cast<double>(body_.size()) / static_cast<double>(expectedLength_)));
}

// The first match wins when a header is repeated. A missing header and one with an empty value
// look the same to the caller.
std::string WebRequest::GetResponseHeader(const std::string& name) const {
    for (const auto& [n, v] : responseHeaders_)
        if (Lower(n) == Lower(name)) return v;
    return {};
}

void WebRequest::Abort() {
    // Without a curl handle there is nothing to stop, so aborting an unsent request has no effect.
    if (isDone() || !easy_) return;
    // Stopped before finishing, so curl writes no more into the request once its result is
    // visible.
    HttpClient::Stop(*this);
    Finish(WebRequestResult::ConnectionError, 0, "Request aborted");
}

void WebRequest::Finish(WebRequestResult result, long code, std::string error) {
    // The first result stands; a later one is ignored. The fields below are filled before the
    // waiters are released, since those may read them at once.
    if (isDone()) return;
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    if (operation_) operation_->Complete();
    done_.TrySetResult();
}

// ---- the client -------------------------------------------------------------

bool HttpClient::Start(const std::shared_ptr<WebRequest>& request) {
    auto state = State(true);
    if (!state || !state->multi) return false;
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return false;
    transfer->request = request;
    CURL* easy = transfer->easy;
    WebRequest* raw = request.get();
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    // Only web addresses: a URL from outside never reads local files or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // The plus sign turns the lambda into a plain function pointer, which a variadic call needs.
    // Returning anything but n would make curl end the transfer with a write error.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto& body = static_cast<WebRequest*>(user)->body_;
        const size_t n = size * count;
        body.insert(body.end(), reinterpret_cast<std::uint8_t*>(data), reinterpret_cast<std::uint8_t*>(data) + n);
        return n;
    });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION,
                     +[](char* data, size_t size, size_t count, void* user) -> size_t {
                         auto& r = *static_cast<WebRequest*>(user);
                         const size_t n = size * count;
                         // The data has no terminating zero, so its length must be given.
                         std::string line(data, n);
                         if (line.rfind("HTTP/", 0) == 0) {
                             r.statusLine_ = Trim(line);  // a redirect or 100-continue starts a new block
                             r.responseHeaders_.clear();
                         } else if (auto colon = line.find(':'); colon != std::string::npos) {
                             // Splits at the first colon, so "X-Time: 10:30" keeps the value
                             // "10:30". The blank line that ends a header block has no colon and
                             // is skipped.
                             r.responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
                         }
                         return n;
                     });
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);
    // In seconds, for the whole transfer; zero or less leaves it without a limit.
    if (request->timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request->timeout));
    const std::string& method = request->method_;
    if (method == "POST" || method == "PUT") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size is given because the body may contain zero bytes, where curl would otherwise
        // stop counting. Curl does not copy the body set below, so upload_ must stay unchanged
        // until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->upload_.size()));
        // Never null: curl would read the body from standard input.
        static const char kEmpty[] = "";
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         request->upload_.empty() ? kEmpty : reinterpret_cast<const char*>(request->upload_.data()));
        // PUT reuses the POST setup to send its body from memory and changes only the method name.
        if (method == "PUT") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    // Curl copies each string into the list but not the list itself, which is why the transfer
    // keeps it until Release.
    for (const auto& [name, value] : request->headers_)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (curl_multi_add_handle(state->multi, easy) != CURLM_OK) {
        // A Transfer does not free its curl resources by itself, so a handle that was not added
        // has to be released here.
        state->Release(*transfer, false);
        return false;
    }
    request->easy_ = easy;
    state->transfers.emplace(easy, std::move(transfer));
    return true;
}

// Ends the transfer without finishing the request; setting a result is left to the caller.
void HttpClient::Stop(WebRequest& request) {
    auto state = State(false);
    if (!state || !request.easy_) return;
    auto it = state->transfers.find(static_cast<CURL*>(request.easy_));
    request.easy_ = nullptr;
    if (it == state->transfers.end()) return;
    auto transfer = std::move(it->second);
    state->transfers.erase(it);
    state->Release(*transfer, true);
}

void HttpClient::Poll() {
    auto state = State(false);
    if (!state || state->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(state->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = state->transfers.find(message->easy_handle);
        if (it == state->transfers.end()) continue;
        auto transfer = std::move(it->second);
        state->transfers.erase(it);
        // Copied now, because the message becomes invalid once the handle is removed in Release.
        const CURLcode code = message->data.result;
        auto request = transfer->request;
        long status = 0;
        // The status and the error text must be read before Release frees the handle. The text
        // falls back to curl's general wording when the buffer is empty.
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        std::string detail = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(code);
        state->Release(*transfer, true);
        request->easy_ = nullptr;
        // Curl counts any complete HTTP response as a success, so a 404 arrives as CURLE_OK and is
        // sorted out by its status. By now the map has dropped the entry, so code woken by Finish
        // may start or abort other requests.
        if (code == CURLE_OK && status >= 400) {
            request->Finish(WebRequestResult::ProtocolError, status,
                            request->statusLine_.empty() ? "HTTP " + std::to_string(status) : request->statusLine_);
        } else if (code == CURLE_OK) {
            request->Finish(WebRequestResult::Success, status, {});
        } else if (code == CURLE_PARTIAL_FILE || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR) {
            request->Finish(WebRequestResult::DataProcessingError, status, detail);
        } else {
            request->Finish(WebRequestResult::ConnectionError, status, detail);
        }
    }
    // Announced lengths, for progress.
    for (auto& [easy, transfer] : state->transfers) {
        curl_off_t length = -1;
        // Curl reports -1 for an unknown length, which leaves expectedLength_ as it was.
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            transfer->request->expectedLength_ = static_cast<std::uint64_t>(length);
    }
}

void HttpClient::WaitForActivity(int ms) {
    auto state = State(false);
    if (!state || state->transfers.empty()) return;
    int running = 0;
    // Gives newly added transfers a chance to open their sockets, so the poll below has something
    // to wait on. It returns on activity or after ms milliseconds; completed transfers are still
    // left for Poll to collect.
    curl_multi_perform(state->multi, &running);
    curl_multi_poll(state->multi, nullptr, 0, ms, nullptr);
}

// Includes transfers that curl has completed but Poll has not yet collected.
int HttpClient::RunningCount() {
    auto state = State(false);
    return state ? static_cast<int>(state->transfers.size()) : 0;
}

}  // namespace engine::net
