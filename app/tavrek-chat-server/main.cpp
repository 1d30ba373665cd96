// tavrek-chat-server: the chat endpoint stand-in, on loopback. The access value comes from the
// data folder's "chat-access" file or the environment's TAVREK_CHAT_ACCESS, never from here.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/ChatAccess.h"
#include "platform/servers/chat/ChatServer.h"

namespace {

std::string DefaultPersonas() {
    const char* content = std::getenv("TAVREK_CONTENT");
    return std::string(content ? content : TAVREK_SOURCE_DIR "/content") + "/chat/personas.json";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tavrek-chat-server - the chat endpoint stand-in, answering scripted characters on 127.0.0.1"};
    int port = 8430;
    std::string dataPath, personas = DefaultPersonas();
    double slowSeconds = 55;
    app.add_option("--port", port, "Port on 127.0.0.1 (0: a free one, printed)")->check(CLI::Range(0, 65535));
    app.add_option("--data", dataPath, "Folder holding the access value in the file chat-access");
    app.add_option("--personas", personas, "The scripted characters (content/chat/personas.json)");
    app.add_option("--slow-seconds", slowSeconds, "How long the slow trigger holds its answer")->check(CLI::Range(0.0, 3600.0));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    auto access = platform::ReadChatAccessValue(dataPath);
    if (!access) {
        std::cerr << "No access value: put one in " << (dataPath.empty() ? "<data>" : dataPath) << "/"
                  << platform::kChatAccessFile << " or in " << platform::kChatAccessVariable
                  << "\n";
        return 2;
    }

    // Stop signals are taken by a thread of their own, which stops the server.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        platform::servers::chat::ChatServer server({.personasFile = personas, .accessValue = *access,
                                                    .slowReplySeconds = slowSeconds});
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            server.Stop();
        });
        stopper.detach();
        if (!server.Bind("127.0.0.1", port)) {
            std::cerr << "Cannot listen on 127.0.0.1:" << port << "\n";
            return 1;
        }
        std::cout << "listening on http://127.0.0.1:" << server.port() << std::endl;
        server.Serve();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
