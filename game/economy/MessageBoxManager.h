#pragma once
// The mailbox: the messages of title data "MessageData" in the order of their decimal ids, a
// detail view, and the claim of a message's rewards. A claim sends the rewards and the claimed
// flag (user data "ClaimedMessage_<id>", the UTC time) in one grant-and-record call; a message
// being claimed or claimed in this run stays unclaimable whatever a refresh reads. Destroyable
// messages leave once claimed; gift messages leave when their end date passes. Messages whose
// id is not a decimal integer are not listed.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/titledata/MessageDataScriptableObject.h"

class MessageBoxManager : public engine::Component {
public:
    using MessageData = MessageDataScriptableObject::MessageData;

    static inline MessageBoxManager* instance = nullptr;

    // Child paths of a list item.
    static constexpr const char* kTitlePath = "Title";
    static constexpr const char* kShortTextPath = "ShortText";
    static constexpr const char* kTimePath = "Time";
    static constexpr const char* kTimeTextPath = "Time/Text";
    static constexpr const char* kIconPath = "Icon";
    // Seconds between two expiry checks of a gift message.
    static constexpr float kExpiryCheckSeconds = 60.f;

    engine::Ref<engine::GameObject> MessageGift, Message, Contact, MessageBox, MessagePanel, MessageAfterPopup;
    std::vector<std::shared_ptr<engine::Sprite>> GiftBox, GiftIcon, PopupIcon;
    engine::Ref<engine::Button> Close, Rety, closeBoxButton;
    engine::Ref<engine::GameObject> TimeObject;
    engine::Ref<engine::Text> timeText, TitleNameText, DescriptionText, iconText, ButtonText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> Claim;
    // Message id -> its list item.
    std::map<std::string, engine::Ref<engine::GameObject>> existingMessages;
    std::optional<MessageData> currentMessageData;

    void EnableContainer(bool state);
    void RefreshMessageList();
    void OnGetButtonClicked(engine::GameObject* messageObject, const MessageData& messageData);
    void ClaimReward(const MessageData& messageData);
    void OnClick_CloseBtn();
    void Retry();

    // Claimed: the fetched user data holds the flag, or it was claimed in this run, or a claim runs.
    bool IsClaimed(const std::string& id) const;
    // The granted id of a mail reward name (lower-cased), or empty.
    static std::string GrantedId(const std::string& rewardName);
    static int IconIndex(const std::string& rewardName);
    static int PopupIconIndex(const std::string& title);
    // Whether a claim call is in flight.
    bool claiming() const { return !claimsInFlight_.empty(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForDataAndDisplay();
    engine::Routine CheckMessageExpiration(std::string id, engine::Ref<engine::GameObject> item, std::string endDate);
    void DisplayMessages();
    void SetUpItem(engine::GameObject& item, const MessageData& message, bool claimed);
    void RemoveItem(const std::string& id);
    engine::Task<bool> SendClaim(MessageData message);
    std::vector<MessageData> ListedMessages() const;

    std::set<std::string> claimsInFlight_, claimedThisRun_, expiryChecks_;
};
