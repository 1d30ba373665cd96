/*
 * Runs the chat scene's start as one routine that hands the character chosen in FloatingAIChat to
 * the chat's singletons in turn. The character is set first, then the conversation is opened and
 * filled, and the loading job is reported last. A singleton that is absent has its step skipped,
 * so the routine still reaches its end.
 */
#include "game/chat/scene/LoadingBar.h"

#include "engine/core/Prefs.h"
#include "game/chat/scene/DialogPanel.h"
#include "game/chat/GiftBox.h"
#include "game/chat/LoadChatRecord.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/TextGenerationController.h"
#include "game/chat/scene/UICanvasManager.h"
#include "game/chat/UserDataProcessor.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/FloatingAIChat.h"
#include "game/services/ChatEndpointTable.h"
#include "game/services/FirebaseManager.h"

void LoadingBar::Start() { StartRoutine(IEStart()); }

engine::Routine LoadingBar::IEStart() {
    if (TextGenerationController::instance) TextGenerationController::instance->firo_character_name = FloatingAIChat::character;
    if (FirebaseManager::instance) FirebaseManager::instance->GetKey();
    else ChatEndpointTable::GetKey();
    // The steps below run one frame later than the character name and the key request.
    co_await engine::NextFrame();
    SendAndDisplayMessage::aINameTemp = FloatingAIChat::character;
    if (UserDataProcessor::instance) UserDataProcessor::instance->userData.ChangeNowChar(FloatingAIChat::character);
    if (DialogPanel::instance) DialogPanel::instance->OnDialogPanelOpen();
    if (UICanvasManager::instance) UICanvasManager::instance->EnterDialog();
    if (LoadChatRecord::instance) LoadChatRecord::instance->LoadData();
    if (GiftBox::instance) GiftBox::instance->InitGiftBox();
    if (engine::Prefs::HasKey("AIChatLanguage") && SendAndDisplayMessage::instance)
        SendAndDisplayMessage::instance->FirstTimeTalk(TextGenerationController::ReadInChatLanguage("AIChat_FirstMessage"));
    // A negative id means there is no job to report to; progress 1 goes out only after the steps
    // above have been started.
    if (SceneController::instance && FloatingAIChat::chatSceneInitJobID >= 0)
        SceneController::instance->UpdateJobProgress(FloatingAIChat::chatSceneInitJobID, 1);
    started = true;
}
