#pragma once
// The chat on the local backend with the chat endpoint stand-in on loopback: a title scene with
// the backend managers, translation and the chat's persistent managers, the real chat scene, the
// realtime database's endpoint table pointing at the stand-in, and the access value in the data
// folder. OpenChat(character) loads the chat scene for a character and waits for its start.
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/io/FileUtil.h"
#include "game/chat/ChatBehaviour.h"
#include "game/chat/scene/LoadingBar.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/TextGenerationController.h"
#include "game/chat/UserDataProcessor.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/FloatingAIChat.h"
#include "game/services/ChatEndpointTable.h"
#include "game/services/FirebaseManager.h"
#include "game/scenes/chat/AIChatScene.h"
#include "platform/ChatAccess.h"
#include "platform/cloud/RealtimeDatabase.h"
#include "platform/servers/chat/ChatServer.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"
#include "tests/support/LoopbackServer.h"

class ChatFixture : public PlayerDataFixture {
protected:
    static constexpr const char* kAccess = "dGVzdC1vbmx5LWFjY2Vzcy12YWx1ZS0wMTIzNDU2Nzg5";

    void SetUp() override {
        EngineFixture::SetUp();
        server_ = std::make_unique<platform::servers::chat::ChatServer>(platform::servers::chat::ChatServerOptions{
            .personasFile = TAVREK_SOURCE_DIR "/content/chat/personas.json", .accessValue = kAccess});
        ASSERT_TRUE(server_->Start());
        BootChat();
        LogIn();
    }
    void BootChat() {
        Boot({{"Title",
               [](engine::Scene& scene) {
                   BuildPlayerScene(scene);
                   auto& language = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
                   language.dataCsv = engine::Resources::LoadText("TranslationTable").value_or("");
                   scene.CreateObject("SystemController").AddComponent<SystemController>();
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
                   game::BuildChatManagers(scene);
               }},
              {"AIChatScene", game::BuildAIChatScene}});
        RunFrames(1);
        engine::FileUtil::WriteAllText(dataPath() + "/" + platform::kChatAccessFile, std::string(kAccess) + "\n");
        WriteEndpoints();
    }
    // The endpoint table: every character at the stand-in, unless given otherwise.
    void WriteEndpoints(nlohmann::json table = nullptr) {
        if (table.is_null()) {
            table = nlohmann::json::object();
            for (const char* key : {"Jun", "Ronin", "Aizen", "QueenK"}) table[key] = server_->EndpointUrl(key);
        }
        std::ofstream(folder_ / "database.json") << nlohmann::json{{"API_URL", table}}.dump();
        db_ = &platform::cloud::RealtimeDatabase::Install({folder_ / "database.json", folder_ / "none.json"});
    }
    void OpenChat(const std::string& character) {
        FloatingAIChat::character = character;
        LoadingBar* before = LoadingBar::instance;
        engine::SceneManager::LoadScene("AIChatScene");
        ASSERT_TRUE(RunUntil([before] { return LoadingBar::instance && LoadingBar::instance != before && LoadingBar::instance->started; }));
        ASSERT_TRUE(RunUntil([] { return !SendAndDisplayMessage::waitAILoading; }));
    }
    // Types a line as the send button does and waits until its request has ended.
    void Send(const std::string& line) {
        screen().SendText(line);
        ASSERT_TRUE(testing_support::PumpUntil([] { return !ChatBehaviour::isChatPending; }));
        RunFrames(2);
    }
    static SendAndDisplayMessage& screen() { return *SendAndDisplayMessage::instance; }
    static UserData& save() { return UserDataProcessor::instance->userData; }
    static TextGenerationController& controller() { return *TextGenerationController::instance; }
    // The stored save, parsed.
    static UserData Stored() {
        auto stored = UserData::FromJson(engine::Prefs::GetString(UserDataProcessor::kSaveKey, ""));
        return stored ? *stored : UserData{};
    }
    static std::vector<std::string> RecordTexts(const UserData& data, const std::string& character) {
        std::vector<std::string> texts;
        if (const auto* c = data.Find(character))
            for (const auto& r : c->chatRecordList) texts.push_back((r.isPlayerSaid ? "P: " : "C: ") + r.text);
        return texts;
    }

    testing_support::TempFolder folder_;
    std::unique_ptr<platform::servers::chat::ChatServer> server_;
    platform::cloud::RealtimeDatabase* db_ = nullptr;
};
