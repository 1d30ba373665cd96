// Replies per second of the chat: one line through ChatBehaviour to the chat endpoint stand-in on
// loopback and back (request, reply, clean-up, split, save of every piece, bubbles), beside a bare
// cpp-httplib request and response of the same bytes to the same server.
#include <benchmark/benchmark.h>

#include <httplib.h>

#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "game/chat/ChatBehaviour.h"
#include "game/chat/DefinitionManager.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/TextGenerationController.h"
#include "game/chat/UserDataProcessor.h"
#include "platform/ChatAccess.h"
#include "platform/servers/chat/ChatServer.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Both benchmarks build the same ChatRoad, which starts a chat server in this process and an
// engine whose scene holds the chat components, with one access value shared between server and
// client. The first sends a line through SubmitChat and steps frames until the reply is no longer
// pending; the second posts a prepared body straight to that server's port and steps no frames.
// The difference between the two rows is therefore the cost of the game's own path. Setup must run
// in order, because the endpoint address comes from the started server and the singletons are used
// after the first frame.
constexpr const char* kAccess = "YmVuY2gtb25seS1hY2Nlc3MtdmFsdWUtMDEyMzQ1Njc4OQ==";
constexpr const char* kLine = "test three pieces";

class ChatRoad {
public:
    // The scratch folder comes first, since the access file and the engine's data and cache paths
    // all lie in it. The name "Jun" has to agree in the default character, the current character,
    // the controller's character and the endpoint, and again in the benchmark's check of the saved
    // records.
    ChatRoad() {
        root_ = testing_support::MakeScratchFolder("tavrek-chat-bench");
        std::ofstream(root_ / platform::kChatAccessFile) << kAccess << "\n";
        server_ = std::make_unique<platform::servers::chat::ChatServer>(platform::servers::chat::ChatServerOptions{
            .personasFile = TAVREK_SOURCE_DIR "/content/chat/personas.json", .accessValue = kAccess});
        // Throwing here stops the benchmark before it could time requests to a server that is not
        // listening.
        if (!server_->Start()) throw std::runtime_error("chat server did not start");
        engine::Debug::SetEchoToStderr(false);
        engine::EngineConfig config;
        config.logToFile = false;
        config.app.dataPath = root_.string();
        config.app.cachePath = (root_ / "cache").string();
        config.app.contentPath = TAVREK_SOURCE_DIR "/content";
        engine_ = std::make_unique<engine::Engine>(config);
        engine::SceneManager::SetBuildList({"Assets/Scenes/ChatBench.unity"});
        engine::SceneManager::Register("ChatBench", [](engine::Scene& scene) {
            std::ifstream in(TAVREK_SOURCE_DIR "/content/chat/characters.json");
            std::stringstream text;
            text << in.rdbuf();
            scene.CreateObject("DefinitionManager").AddComponent<DefinitionManager>().characterIconDataList =
                DefinitionManager::LoadCharacterTable(text.str());
            scene.CreateObject("UserDataProcessor").AddComponent<UserDataProcessor>().defaultCharacterName = "Jun";
            auto& chat = scene.CreateObject("Chat");
            chat.AddComponent<TextGenerationController>();
            chat.AddComponent<ChatBehaviour>();
            chat.AddComponent<SendAndDisplayMessage>().messageList = &chat.CreateChild("Messages");
        });
        // Start and one Step come before the lines below because those reach the scene's
        // components through their static instances.
        engine_->Start(0);
        engine_->Step();
        UserDataProcessor::instance->userData.ChangeNowChar("Jun");
        UserDataProcessor::instance->userData.ChangePlayerName("Sam");
        TextGenerationController::instance->firo_character_name = "Jun";
        TextGenerationController::instance->character_apiURL = server_->EndpointUrl("Jun");
    }
    // The engine goes before the server it talks to, and both go before the folder they were
    // given. The explicit resets matter: members are otherwise destroyed after this body, which
    // would remove the folder under a running engine.
    ~ChatRoad() {
        engine_.reset();
        server_.reset();
        testing_support::RemoveScratchFolder(root_);
    }
    // One line and its three-piece reply, saved and shown.
    void Exchange() {
        ChatBehaviour::instance->SubmitChat(kLine, 0);
        // Waiting for network activity before each Step keeps the loop from spinning through empty
        // frames while the reply is on its way.
        while (ChatBehaviour::isChatPending) {
            engine::net::HttpClient::WaitForActivity(5);
            engine_->Step();
        }
        // Clearing the bubbles inside the exchange stops them from piling up over the iterations
        // and making later ones slower.
        SendAndDisplayMessage::instance->ClearBubbles();
    }
    int port() const { return server_->port(); }

private:
    std::filesystem::path root_;
    std::unique_ptr<platform::servers::chat::ChatServer> server_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_ChatReplyThroughChatBehaviour(benchmark::State& state) {
    ChatRoad road;
    for (auto _ : state) road.Exchange();
    // Checked once after the timed loop, so that reading the records adds nothing to the result.
    // Fewer than three records means the three-piece reply was not stored.
    if (UserDataProcessor::instance->userData.ReadChatRecordList("Jun").size() < 3) state.SkipWithError("no reply saved");
    state.SetItemsProcessed(state.iterations());
}
// Wall-clock time is needed because much of an exchange is spent waiting, which this thread's CPU
// time would leave out.
BENCHMARK(BM_ChatReplyThroughChatBehaviour)->UseRealTime();

void BM_ChatReplyBareHttplib(benchmark::State& state) {
    ChatRoad road;
    httplib::Client client("127.0.0.1", road.port());
    // The body is built once, ahead of the loop, so the baseline does not pay for making the JSON.
    const std::string body = MockupData::GenerateMockupData(
        std::string(kLine) + "[Your current relationship score with the user is 0. Use English as your primary language for the response.]",
        "Jun_bench").ToJson();
    for (auto _ : state) {
        auto reply = client.Post("/chat/Jun", {{"Authorization", kAccess}}, body, "application/json");
        if (!reply || reply->status != 200) state.SkipWithError("no reply");
        benchmark::DoNotOptimize(reply->body);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatReplyBareHttplib)->UseRealTime();

}  // namespace
