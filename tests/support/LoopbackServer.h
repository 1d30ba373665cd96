#pragma once
// An HTTP server on 127.0.0.1 at a free port, serving from its own thread while it exists.
// Handlers run on that thread; counts of requests by path are kept for tests.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return *server_; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    // Serves the files of a folder under a path prefix ("/files").
    void Mount(const std::string& prefix, const std::string& folder);
    // Requests seen for a path (every method).
    int Hits(const std::string& path);
    // Starts listening; call after adding handlers.
    void Start();

private:
    void Count(const httplib::Request& request);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex lock_;
    std::map<std::string, int> hits_;
};

// Steps the engine, waiting up to 50 ms between frames for socket activity of running
// transfers, until the condition holds; false after `frames` frames.
bool PumpUntil(const std::function<bool()>& condition, int frames = 400);

}  // namespace testing_support
