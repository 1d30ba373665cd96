#pragma once
// The conversation screen's message side. The least of it so far, as the request and the scene
// start need it: sending a typed line, the player's and the character's bubbles in the message
// list, the waiting bubble, the error bubble, the end of a reply, and the greeting of a character
// with no conversation yet. Reply pieces show as they arrive; the timed reveal, the shard charge
// at the reveal and the watchdog come with the conversation screen.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"

class SendAndDisplayMessage : public engine::Component {
public:
    static SendAndDisplayMessage* instance;
    // True while the endpoint lookup runs or a reply is awaited; nothing is sent meanwhile.
    static inline bool waitAILoading = false;
    // Key of the character being talked to.
    static inline std::string aINameTemp;

    engine::Ref<engine::GameObject> messageList;
    float timer = 0;
    // Pieces of a reply are still coming.
    bool waitFullChat = false;

    // The typed line: sent (1 shard when its reply comes) and shown, unless the screen waits.
    void SendText(const std::string& text);
    void AddText(const std::string& message, const std::string& character, bool addLovePoint, int useToken,
                 bool lastSplitChat);
    void ServerError(int errorCode);
    void CanaelAILoadingBubble();
    // No more pieces of the current reply will come (also after an error that stopped it).
    void EndOfReply();
    void FirstTimeTalk(const std::string& _text);

    // The texts of the message list's bubbles, oldest first (the text view and tests).
    std::vector<std::string> BubbleTexts() const;
    bool HasWaitingBubble() const { return static_cast<bool>(waitingBubble_); }

    static constexpr const char* kServerErrorFormat = "{0} Sorry, the server has a problem. Please wait!";

    // A bubble of a kind ("Player", "Character", "System", "Waiting") at the end of the list.
    engine::GameObject& AddBubble(const std::string& kind, const std::string& text);
    // Empties the message list (the conversation is rebuilt from the save).
    void ClearBubbles();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddWaitingBubble();
    engine::Routine IEFirstTimeTalk(std::string text);

    engine::Ref<engine::GameObject> waitingBubble_;
    bool charged_ = false;
};
