#pragma once
// One HTTP request (GET, POST, PUT, DELETE) with headers, a raw upload body, a buffered download
// and a timeout, sent through the engine's HTTP client. The transfer runs while the frame loop
// polls the client once per frame; results arrive on the main thread, in the frame's input phase.
//
//   auto request = engine::net::WebRequest::Get(url);
//   co_await request->SendWebRequest();     // a routine (or: co_await request->SendAsync() in a task)
//   if (request->result() == engine::net::WebRequestResult::Success) Use(request->data());
//
// While the device is offline (Application reachability) a request fails at once with a
// connection error, as it would on a phone without network.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/tasks/AsyncOperation.h"
#include "engine/core/tasks/Task.h"

namespace engine::net {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
const char* ToString(WebRequestResult result);

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Delete(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType = "application/json");
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType = "application/json");

    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    void SetRequestHeader(const std::string& name, const std::string& value);
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }
    // The raw upload body (sent as is).
    void SetUploadData(std::vector<std::uint8_t> data) { upload_ = std::move(data); }
    const std::vector<std::uint8_t>& uploadData() const { return upload_; }
    // Whole seconds before the transfer is given up (a connection error); 0: no limit.
    int timeout = 0;

    // Starts the transfer; the operation completes on the main thread with the result. A request
    // is sent once: later calls give the same operation.
    std::shared_ptr<AsyncOperation> SendWebRequest();
    // The same, awaitable from tasks.
    Task<> SendAsync();

    bool isDone() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult result() const { return result_; }
    // The HTTP status code, 0 when no response arrived.
    long responseCode() const { return responseCode_; }
    // Empty on success; curl's message for a transfer failure; "HTTP/1.1 404 Not Found" style for a
    // protocol error.
    const std::string& error() const { return error_; }
    // Bytes received over the announced length (0 until known; 1 when done).
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const { return body_.size(); }
    const std::vector<std::uint8_t>& data() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    std::string GetResponseHeader(const std::string& name) const;

    // Stops a running transfer (a connection error "Request aborted").
    void Abort();
    // Frees the transfer; the results stay readable.
    void Dispose() { Abort(); }

private:
    friend class HttpClient;
    void Finish(WebRequestResult result, long code, std::string error);

    std::string method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<std::uint8_t> upload_;
    std::vector<std::uint8_t> body_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::string statusLine_;
    std::uint64_t expectedLength_ = 0;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::shared_ptr<AsyncOperation> operation_;
    TaskCompletionSource<> done_;
    void* easy_ = nullptr;  // the curl handle while the transfer runs
};

// The engine's HTTP client: one curl multi handle per running engine, polled once per frame.
class HttpClient {
public:
    // Moves every running transfer on without blocking and completes the finished ones.
    static void Poll();
    // Waits up to ms milliseconds for socket activity of a running transfer (tests and tools that
    // wait on a loopback server); returns at once when nothing runs.
    static void WaitForActivity(int ms);
    static int RunningCount();

private:
    friend class WebRequest;
    static bool Start(const std::shared_ptr<WebRequest>& request);
    static void Stop(WebRequest& request);
};

}  // namespace engine::net
