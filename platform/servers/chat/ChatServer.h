#pragma once
// The chat endpoint's stand-in: an HTTP service answering the chat exchange (POST /chat/<key>,
// "Authorization" = the access value, a JSON body whose "question" holds the player's line and
// its hints) with {"text": ...} from scripted characters. No language model: each character has
// a greeting per language, keyword rules and fallback lines, and answers in the language the
// hint names (English when it has no lines in it), picked by the session id and how many lines
// the session has sent, so a run is reproducible. Trigger phrases in the line make it answer the
// way a real endpoint can fail (see content/chat/personas.json). A wrong or missing access value
// is answered 401. Serves on its own thread; handlers run there.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace httplib {
class Server;
}

namespace platform::servers::chat {

struct ChatServerOptions {
    std::filesystem::path personasFile;  // content/chat/personas.json
    std::string accessValue;             // required
    // How long the slow trigger holds its answer (ended early when the server stops).
    double slowReplySeconds = 55;
};

// One answer: status and body, or a connection dropped before or during the reply.
struct ChatAnswer {
    enum class Kind { Reply, DropConnection, CutReply, Slow };
    Kind kind = Kind::Reply;
    int status = 200;
    std::string body;
};

class ChatServer {
public:
    // Throws std::runtime_error when the personas cannot be read or the access value is empty.
    explicit ChatServer(ChatServerOptions options);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // Binds host:port (port 0: a free one); false when it cannot.
    bool Bind(const std::string& host, int port);
    // Serves the bound socket on the calling thread until Stop (the executable).
    void Serve();
    // Bind, then Serve on a thread of its own (tests).
    bool Start(const std::string& host = "127.0.0.1", int port = 0);
    // Ends serving; may be called from any thread.
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/chat/<key>".
    std::string EndpointUrl(const std::string& characterKey) const;

    // The answer to one request, without the network (the handler's logic).
    ChatAnswer Answer(const std::string& characterKey, const std::string& authorization, const std::string& body);
    // Requests answered so far, by status (tests).
    int Answered(int status) const;

private:
    std::string Line(const nlohmann::json& lines, const std::string& language, uint64_t pick) const;
    void Install();

    ChatServerOptions options_;
    nlohmann::json personas_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex lock_;
    std::map<std::string, int> sessionCounts_;
    std::map<int, int> answered_;
    std::condition_variable stopped_;
    bool stopping_ = false;
};

}  // namespace platform::servers::chat
