/*
 * Shows both sides of the conversation and decides when the player may send. SendText passes a
 * line to ChatBehaviour and then to AddText, which shows and saves it and puts up the waiting
 * bubble. Reply pieces come through the same AddText with a character name; the first opens the
 * reply and the last one closes it through EndOfReply. The static waitAILoading, the member
 * waitFullChat and ChatBehaviour's pending flag together block sending, so an end or error path
 * must release what it holds.
 */
#include "game/chat/SendAndDisplayMessage.h"

#include "engine/core/Engine.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/chat/ChatBehaviour.h"
#include "game/chat/scene/ChatManager.h"
#include "game/chat/scene/DialogPanel.h"
#include "game/chat/UserDataProcessor.h"

using engine::Debug;

SendAndDisplayMessage* SendAndDisplayMessage::instance = nullptr;

void SendAndDisplayMessage::Awake() { instance = this; }

void SendAndDisplayMessage::OnDestroy() {
    // The flag is static and outlives the scene: left true, it would block sending in the next
    // one. An instance that has been replaced must not clear it for its successor.
    if (instance != this) return;
    instance = nullptr;
    waitAILoading = false;
}

engine::GameObject& SendAndDisplayMessage::AddBubble(const std::string& kind, const std::string& text) {
    auto& bubble = engine::CreateUIObject(messageList ? *messageList : gameObject(), kind);
    auto& label = bubble.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = 36;
    label.alignment = kind == "Player" ? engine::TextAnchor::MiddleRight
                      : kind == "Character" ? engine::TextAnchor::MiddleLeft
                                            : engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    bubble.AddComponent<engine::LayoutElement>().SetMinHeight(60);
    // The new bubble was added at the end, so the waiting bubble is moved behind it again.
    if (waitingBubble_ && &bubble != waitingBubble_.get()) waitingBubble_->transform().SetAsLastSibling();
    return bubble;
}

void SendAndDisplayMessage::ClearBubbles() {
    auto& list = messageList ? messageList->transform() : gameObject().transform();
    // Runs from the last child down, so the remaining indexes hold even if a child leaves the list
    // at once.
    for (int i = list.childCount() - 1; i >= 0; --i) engine::Destroy(&list.GetChild(i)->gameObject());
    waitingBubble_ = nullptr;
}

void SendAndDisplayMessage::AddWaitingBubble() {
    if (waitingBubble_) return;
    waitingBubble_ = &AddBubble("Waiting", "...");
    waitingBubble_->transform().SetAsLastSibling();
}

// A refused line leaves no trace in the list or the save, because the checks come before both
// calls.
void SendAndDisplayMessage::SendText(const std::string& text) {
    if (waitAILoading || waitFullChat || ChatBehaviour::isChatPending || engine::IsNullOrWhiteSpace(text)) return;
    // While the greeting has not been answered the line could be neither shown nor saved: it is
    // not sent either.
    auto* save = UserDataProcessor::instance ? &UserDataProcessor::instance->userData : nullptr;
    if (save && save->ReadFirstChat(aINameTemp)) {
        Debug::Log("Line not sent: the greeting of " + aINameTemp + " has not been answered yet");
        return;
    }
    if (auto* chat = ChatBehaviour::instance) chat->SubmitChat(text, 1);
    // The empty character name marks the line as the player's own. The price of 1 went with the
    // request above and returns with its reply, so the count here is 0.
    AddText(text, "", false, 0, true);
}

void SendAndDisplayMessage::AddText(const std::string& message, const std::string& character, bool addLovePoint,
                                    int useToken, bool lastSplitChat) {
    auto* save = UserDataProcessor::instance ? &UserDataProcessor::instance->userData : nullptr;
    if (!character.empty()) {
        if (message == " ") {
            Debug::Log("no text");
            return;
        }
        aINameTemp = character;
        AddBubble("Character", message);
        // True only for the first piece. A reply of three pieces with useToken 1 pays 1 on the
        // first; the other two find waitFullChat set and skip this block.
        if (!waitFullChat) {
            waitFullChat = true;
            charged_ = false;
            // The first piece opens the reply: a first chat is free, otherwise it is paid.
            if (save && save->ReadFirstChat(aINameTemp)) save->FirstChat(aINameTemp);
            else if (save && useToken > 0) {
                save->UseToken(useToken).Forget();
                charged_ = true;
            }
        }
        if (DialogPanel::instance) DialogPanel::instance->UpdateContactItemQue();
        if (lastSplitChat) EndOfReply();
        return;
    }
    if (addLovePoint) return;  // gift lines come with the gift screens
    // Until the greeting is answered, a player line is neither shown nor saved and earns no love
    // point.
    if (save && save->ReadFirstChat(aINameTemp)) return;
    AddBubble("Player", message);
    if (save) {
        // The stamp has a fixed width and runs from year to second, so comparing stamps as text
        // gives their order in time.
        save->SaveChatRecord(aINameTemp, true, message, engine::DateTime::Now().ToString("yyyyMMddHHmmss"));
        save->AddLovePoint(aINameTemp, 1);
        save->AddChatTime(aINameTemp);
    }
    if (ChatManager::instance) ChatManager::instance->UpdateChatText(aINameTemp);
    Debug::Log("Player send: " + message);
    if (DialogPanel::instance) DialogPanel::instance->UpdateContactItemQue();
    AddWaitingBubble();
}

// Releases waitFullChat as well, which CanaelAILoadingBubble alone does not; while it stays set,
// SendText refuses each line.
void SendAndDisplayMessage::EndOfReply() {
    if (ChatManager::instance) ChatManager::instance->UpdateChatText(aINameTemp);
    waitFullChat = false;
    waitAILoading = false;
    CanaelAILoadingBubble();
}

void SendAndDisplayMessage::ServerError(int errorCode) { AddBubble("System", engine::Format(kServerErrorFormat, errorCode)); }

// Can be called without a waiting bubble; the flag is cleared either way.
void SendAndDisplayMessage::CanaelAILoadingBubble() {
    if (waitingBubble_) engine::Destroy(waitingBubble_.get());
    waitingBubble_ = nullptr;
    waitAILoading = false;
}

void SendAndDisplayMessage::FirstTimeTalk(const std::string& _text) { StartRoutine(IEFirstTimeTalk(_text)); }

// Waits until waitAILoading clears, then greets only if the character has no saved records. The
// token count of 0 keeps the greeting free, and no player bubble is shown for its text.
engine::Routine SendAndDisplayMessage::IEFirstTimeTalk(std::string text) {
    while (waitAILoading) co_await engine::NextFrame();
    auto* save = UserDataProcessor::instance ? &UserDataProcessor::instance->userData : nullptr;
    if (!save || !save->ReadChatRecordList(aINameTemp).empty()) co_return;
    if (auto* chat = ChatBehaviour::instance) chat->SubmitChat(text, 0);
    AddWaitingBubble();
}

std::vector<std::string> SendAndDisplayMessage::BubbleTexts() const {
    std::vector<std::string> texts;
    auto& list = messageList ? messageList->transform() : gameObject().transform();
    for (int i = 0; i < list.childCount(); ++i) {
        // Children without a Text component are skipped, and a waiting bubble counts as a text
        // too.
        auto& child = list.GetChild(i)->gameObject();
        if (auto* label = child.GetComponent<engine::Text>()) texts.push_back(label->text);
    }
    return texts;
}
