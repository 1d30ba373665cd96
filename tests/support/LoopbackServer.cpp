#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

namespace testing_support {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        Count(request);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // One request per connection: a kept-alive connection would hold the server's stop for seconds.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Start() {
    // The socket listens from the bind on, so requests made before the thread runs wait in its backlog.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

std::string LoopbackServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

void LoopbackServer::Mount(const std::string& prefix, const std::string& folder) { server_->set_mount_point(prefix, folder); }

int LoopbackServer::Hits(const std::string& path) {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void LoopbackServer::Count(const httplib::Request& request) {
    std::lock_guard<std::mutex> hold(lock_);
    ++hits_[request.path];
}

bool PumpUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        engine::net::HttpClient::WaitForActivity(50);
        engine::Engine::Get().Step();
    }
    return condition();
}

}  // namespace testing_support
