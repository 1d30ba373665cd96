/*
 * Refills the message list from the save of its current character, then reports the chat's loading
 * jobs as complete.
 */
#include "game/chat/LoadChatRecord.h"

#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/UserDataProcessor.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/FloatingAIChat.h"

void LoadChatRecord::LoadData() {
    auto* screen = SendAndDisplayMessage::instance;
    if (screen && UserDataProcessor::instance) {
        auto& save = UserDataProcessor::instance->userData;
        // Emptied first, so a repeated load does not double the bubbles.
        screen->ClearBubbles();
        for (const auto& record : save.ReadChatRecordList(save.nowCharNAme)) {
            const std::string kind = record.isPlayerSaid ? "Player" : "Character";
            screen->AddBubble(kind, record._pictrueID != 0 ? "[picture " + std::to_string(record._pictrueID) + "]" : record.text);
        }
    }
    // Done even when no bubbles could be built, so the jobs do not stay open; an id below 0 is
    // skipped.
    if (auto* scenes = SceneController::instance) {
        if (FloatingAIChat::chatAssetsDownloadJobID >= 0) scenes->UpdateJobProgress(FloatingAIChat::chatAssetsDownloadJobID, 1);
        if (FloatingAIChat::chatAssetsPreloadJobID >= 0) scenes->UpdateJobProgress(FloatingAIChat::chatAssetsPreloadJobID, 1);
    }
}
