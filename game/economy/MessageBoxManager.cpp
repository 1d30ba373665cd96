/*
 * Lists the mailbox messages, opens one in a detail view and claims its rewards from there. A
 * refresh does not rebuild the list: it waits for title data, then reconciles existingMessages
 * with it, reusing items and setting their listeners and claimed look again. Claims run as a task
 * across a backend call, and two id sets cover the time in which the fetched user data may not
 * hold the claimed flag yet. Gift items with an end date also get a routine that removes them, so
 * code that resumes after a wait looks its item up again in the shared map.
 */
#include "game/economy/MessageBoxManager.h"

#include <algorithm>

#include "engine/core/time/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/text/Numbers.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/economy/EconomyKit.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/ParticleController.h"
#include "game/stages/TutorialManager.h"

namespace {

constexpr engine::Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};

void Tutorial(int step) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("Mail", step);
}

std::string Lower(std::string text) {
    // Changes the ASCII letters alone, whatever the locale, so the bytes of a multi-byte character
    // in a title pass through untouched.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here: substr would throw if it were given npos as its start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The literal text "null" counts as no end date, just like an empty one.
bool HasEndDate(const std::string& endDate) { return !endDate.empty() && endDate != "null"; }

// Null when either the child or the component is missing, so callers cover both cases with one
// test.
template <class T>
T* Part(engine::GameObject& item, const char* path) {
    auto* child = item.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

// Expects the lower-cased mail names, not the granted ids. 640 coins give 640 / 320 = 2, 3
// diamonds give 1, and an unlisted name plays nothing.
void ShowParticles(const std::string& name, int amount) {
    auto* particles = ParticleController::instance;
    if (!particles) return;
    const int divisor = name == "coins" ? 320 : 4;
    const int count = amount >= divisor ? amount / divisor : 1;
    if (name == "moonstone") particles->ShowGetMoonstoneEffect(count);
    else if (name == "coins") particles->ShowGetMoneyEffect(count);
    else if (name == "diamonds") particles->ShowGetGemEffect(count);
    else if (name == "shards") particles->ShowGetCoinEffect(count);
    else if (name == "energy") particles->ShowGetTicketEffect(count);
    else if (name == "energypotion") particles->ShowGetEnergyDrinkEffect(count);
}

}  // namespace

void MessageBoxManager::Awake() {
    // A later copy returns before it adds listeners, so the buttons of the kept instance alone
    // drive the mailbox.
    if (!ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root)) return;
    if (Close) Close->onClick.Add([this] { OnClick_CloseBtn(); }, this);
    if (Rety) Rety->onClick.Add([this] { Retry(); }, this);
    if (closeBoxButton) closeBoxButton->onClick.Add([this] { EnableContainer(false); }, this);
}

void MessageBoxManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

// "Coins" and "coins" both give "currency_coins". SendClaim takes the empty result as a sign to
// skip the reward.
std::string MessageBoxManager::GrantedId(const std::string& rewardName) {
    static const std::map<std::string, std::string> kIds = {
        {"moonstone", "currency_moonstones"}, {"coins", "currency_coins"},   {"diamonds", "currency_diamonds"},
        {"shards", "currency_shards"},        {"energy", "currency_energy"}, {"energypotion", "item_energypotion"},
    };
    auto it = kIds.find(Lower(rewardName));
    return it == kIds.end() ? std::string() : it->second;
}

// The same index picks from GiftBox for the list and from GiftIcon for the detail view, so both
// must be filled in the same order. The result is not checked against their sizes here; the
// callers do that.
int MessageBoxManager::IconIndex(const std::string& rewardName) {
    const std::string name = Lower(rewardName);
    if (name == "moonstone") return 0;
    if (name == "diamonds") return 2;
    if (name == "shards") return 4;
    if (name == "energy") return 1;
    if (name == "energypotion") return 3;
    engine::Debug::LogWarning("Unknown reward type: " + rewardName + ". Using default icon.");
    return 0;
}

// Case and outer blanks do not matter: " New Story " gives 1. An unlisted title gives 0 with a
// warning, and the caller checks the index against PopupIcon.
int MessageBoxManager::PopupIconIndex(const std::string& title) {
    static const std::map<std::string, int> kTitles = {
        {"summon event", 0}, {"new story", 1}, {"maintenance", 2}, {"update", 3}};
    auto it = kTitles.find(Lower(Trim(title)));
    if (it != kTitles.end()) return it->second;
    engine::Debug::LogWarning("Unknown popup title: " + title + ". Using popup icon 0.");
    return 0;
}

bool MessageBoxManager::IsClaimed(const std::string& id) const {
    // The local sets come first, since a running claim has no stored flag yet and a finished one
    // may not show in the fetched data.
    if (claimsInFlight_.count(id) || claimedThisRun_.count(id)) return true;
    auto* data = PlayFabUserDataManager::instance;
    return data && data->IsUserDataHasKey("ClaimedMessage_" + id);
}

void MessageBoxManager::EnableContainer(bool state) {
    economy::PlayClick();
    economy::SetShown(MessageBox, state);
    // Closing refreshes as well, so a message that was kept while in view can leave the list.
    RefreshMessageList();
}

void MessageBoxManager::RefreshMessageList() { StartRoutine(WaitForDataAndDisplay()); }

// Looks every 0.1 seconds until the title data holds at least one message. DisplayMessages relies
// on this wait, as its list is read through the title data instance without a null test.
engine::Routine MessageBoxManager::WaitForDataAndDisplay() {
    auto hasMessages = [] {
        auto* titles = PlayFabTitleDataManager::instance;
        return titles && !titles->messageSO->MessageDataList.empty();
    };
    while (!hasMessages()) co_await engine::WaitForSeconds(0.1f);
    DisplayMessages();
}

std::vector<MessageBoxManager::MessageData> MessageBoxManager::ListedMessages() const {
    std::vector<MessageData> listed;
    for (const auto& message : PlayFabTitleDataManager::instance->messageSO->MessageDataList) {
        // This filter has to run before the sort, whose comparison parses the ids and has no
        // answer for text such as "abc".
        if (!economy::IsDecimalInt(message.MessageID)) {
            engine::Debug::LogWarning("Message id " + message.MessageID + " is not a decimal number; not listed");
            continue;
        }
        listed.push_back(message);
    }
    // Compares numbers, not text, so "9" comes before "10". Ids of equal value, such as "7" and
    // "07", keep their title data order.
    std::stable_sort(listed.begin(), listed.end(), [](const MessageData& a, const MessageData& b) {
        return engine::ParseInt(a.MessageID) < engine::ParseInt(b.MessageID);
    });
    return listed;
}

// Works in two passes: the first updates, creates or removes an item for each listed message, the
// second sweeps out entries that no longer belong.
void MessageBoxManager::DisplayMessages() {
    const auto messages = ListedMessages();
    std::set<std::string> ids;
    for (const auto& message : messages) {
        ids.insert(message.MessageID);
        const bool claimed = IsClaimed(message.MessageID);
        // A destroyable message just claimed stays (grey) while its detail view is open.
        const bool inView = currentMessageData && currentMessageData->MessageID == message.MessageID &&
                            MessageAfterPopup && MessageAfterPopup->activeSelf();
        // The continue below also keeps a later refresh from building the item again, since the
        // message itself is still in title data.
        if (message.IsDestory && claimed && !inView) {
            if (auto it = existingMessages.find(message.MessageID); it != existingMessages.end()) {
                if (it->second) engine::Destroy(it->second.get());
                existingMessages.erase(it);
            }
            continue;
        }
        auto it = existingMessages.find(message.MessageID);
        // An entry whose object is gone fails this test and falls through, and the new item then
        // takes over its slot in the map.
        if (it != existingMessages.end() && it->second) {
            SetUpItem(*it->second, message, claimed);
            continue;
        }
        const auto& source = message.MessageType == MessageType::Type::Popup ? Message : MessageGift;
        if (!source || !Contact) continue;
        auto& item = engine::Instantiate(*source, Contact.get());
        item.SetName("Message_" + message.MessageID);
        item.SetActive(true);
        existingMessages[message.MessageID] = &item;
        SetUpItem(item, message, claimed);
    }
    // Drops items whose message has left title data and entries whose object is gone. The iterator
    // moves on either by ++ for a kept entry or by the result of erase, as an erased one must not
    // be advanced.
    for (auto it = existingMessages.begin(); it != existingMessages.end();) {
        if (ids.count(it->first) && it->second) {
            ++it;
            continue;
        }
        if (it->second) engine::Destroy(it->second.get());
        it = existingMessages.erase(it);
    }
}

void MessageBoxManager::SetUpItem(engine::GameObject& item, const MessageData& message, bool claimed) {
    if (auto* title = Part<engine::Text>(item, kTitlePath)) title->text = economy::InCurrentLanguage(message.Title);
    const bool gift = message.MessageType == MessageType::Type::Gift;
    if (gift && !GiftIcon.empty()) {
        if (auto* shortText = Part<engine::Text>(item, kShortTextPath))
            shortText->text = economy::InCurrentLanguage(message.DescripitionShort);
        auto* time = item.Find(kTimePath);
        if (!HasEndDate(message.EndDate)) {
            if (time) time->SetActive(false);
        } else {
            if (time) time->SetActive(true);
            if (auto* text = Part<engine::Text>(item, kTimeTextPath)) text->text = "Until " + message.EndDate;
            // This runs at every refresh; the id set stops a second expiry routine from starting
            // while one is running for the message.
            if (!expiryChecks_.count(message.MessageID))
                StartRoutine(CheckMessageExpiration(message.MessageID, &item, message.EndDate));
        }
    }
    if (auto* button = item.GetComponent<engine::Button>()) {
        // Items are reused between refreshes. Without this, listeners would pile up and one tap
        // would open the view several times, partly with older data.
        button->onClick.RemoveAllListeners();
        // The listener tests this reference, so it does nothing once the item is gone. The message
        // is captured by value because the list it comes from is local to DisplayMessages.
        engine::Ref<engine::GameObject> self = &item;
        button->onClick.Add([this, self, message] {
            if (self) OnGetButtonClicked(self.get(), message);
        }, this);
        button->interactable = !claimed;
    }
    auto* image = item.GetComponent<engine::Image>();
    // This only darkens; SendClaim sets the white again after a failed claim.
    if (image && claimed) image->color = kClaimedTint;
    if (gift && !GiftIcon.empty() && !GiftBox.empty()) {
        if (auto* iconImage = Part<engine::Image>(item, kIconPath)) {
            std::size_t index = message.RewardDatas.empty() ? 0 : static_cast<std::size_t>(IconIndex(message.RewardDatas[0].rewardID));
            // With three sprites, index 4 becomes 0. The condition above has made sure that sprite
            // 0 exists.
            if (index >= GiftBox.size()) index = 0;
            iconImage->sprite = GiftBox[index];
        }
    } else if (message.MessageType == MessageType::Type::Popup && !PopupIcon.empty() && image) {
        auto index = static_cast<std::size_t>(PopupIconIndex(economy::InCurrentLanguage(message.Title)));
        if (index >= PopupIcon.size()) index = 0;
        image->sprite = PopupIcon[index];
    }
}

// The arguments are taken by value because the routine outlives the message of the refresh that
// started it.
engine::Routine MessageBoxManager::CheckMessageExpiration(std::string id, engine::Ref<engine::GameObject> item,
                                                          std::string endDate) {
    engine::DateTime end;
    // An item whose date cannot be read stays listed. The id has not been added yet, so the next
    // refresh tries the date again.
    if (!engine::DateTime::TryParse(endDate, end)) {
        engine::Debug::LogWarning("Invalid date format for message ID " + id + ": " + endDate);
        co_return;
    }
    expiryChecks_.insert(id);
    // Ends too when the item is destroyed elsewhere, which frees the id for a later item. With a
    // check every 60 seconds, an item can outstay its end date by about a minute.
    while (item) {
        if (engine::DateTime::Now() >= end) {
            // Erases the entry only if it still points to this item, so a newer item under the
            // same id keeps its place.
            if (auto it = existingMessages.find(id); it != existingMessages.end() && it->second == item)
                existingMessages.erase(it);
            engine::Destroy(item.get());
            engine::Debug::Log("Message " + id + " destroyed due to expiration.");
            break;
        }
        co_await engine::WaitForSeconds(kExpiryCheckSeconds);
    }
    expiryChecks_.erase(id);
}

void MessageBoxManager::OnGetButtonClicked(engine::GameObject* /*messageObject*/, const MessageData& messageData) {
    economy::PlayClick();
    Tutorial(2);
    // DisplayMessages reads this object's active state to tell whether a claimed message is still
    // being viewed.
    economy::SetShown(MessageAfterPopup, true);
    economy::SetShown(MessagePanel, true);
    if (Close) Close->gameObject().SetActive(true);
    if (Rety) Rety->gameObject().SetActive(false);
    if (TitleNameText) TitleNameText->text = economy::InCurrentLanguage(messageData.Title);
    if (DescriptionText) DescriptionText->text = economy::InCurrentLanguage(messageData.Description);
    // The view pictures the first reward alone, while a claim goes through the whole list.
    if (!messageData.RewardDatas.empty()) {
        const auto index = static_cast<std::size_t>(IconIndex(messageData.RewardDatas[0].rewardID));
        if (icon && index < GiftIcon.size()) icon->sprite = GiftIcon[index];
        if (iconText) iconText->text = std::to_string(messageData.RewardDatas[0].Amont);
    }
    const bool hasEnd = HasEndDate(messageData.EndDate);
    economy::SetShown(TimeObject, hasEnd);
    if (hasEnd && timeText) timeText->text = "Until " + messageData.EndDate;
    const bool claimed = IsClaimed(messageData.MessageID);
    if (Claim) {
        // The claim button is shared by the messages, so the listener of the one viewed before
        // must go or a tap would claim that one as well.
        Claim->onClick.RemoveAllListeners();
        Claim->onClick.Add([this, messageData] { ClaimReward(messageData); }, this);
        Claim->interactable = !claimed;
    }
    if (ButtonText) ButtonText->text = economy::Translate(claimed ? "MessageBox_Claimed" : "MessageBox_Claim");
}

void MessageBoxManager::ClaimReward(const MessageData& messageData) {
    economy::PlayClick();
    Tutorial(3);
    // Set before the refresh or the claim, so that DisplayMessages keeps a destroyable message
    // listed while its view is open.
    currentMessageData = messageData;
    if (messageData.RewardDatas.empty() || IsClaimed(messageData.MessageID)) {
        RefreshMessageList();
        return;
    }
    SendClaim(messageData);
}

// Takes its own copy, since the button listener that holds the original can be removed while the
// backend call is awaited. Gives false when there is no data manager or the call fails.
engine::Task<bool> MessageBoxManager::SendClaim(MessageData message) {
    const std::string id = message.MessageID;
    PlayFabUserDataManager::RewardAmounts grants;
    std::vector<std::pair<std::string, int>> shown;
    for (const auto& reward : message.RewardDatas) {
        const std::string name = Lower(reward.rewardID);
        const std::string granted = GrantedId(name);
        if (granted.empty()) {
            engine::Debug::LogWarning("Unknown reward type: " + reward.rewardID + ". Skipping.");
            // One unknown name does not stop the claim; the remaining rewards are still gathered.
            continue;
        }
        // A kind named twice is granted once with both amounts.
        grants[granted] += reward.Amont;
        // Kept per entry, not summed: 100 and 50 coins are granted as 150 but play two bursts.
        shown.emplace_back(name, reward.Amont);
        engine::Debug::Log("Claim reward: " + reward.rewardID + ", Amount: " + std::to_string(reward.Amont));
    }
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return false;
    // Entered before the wait, so a second tap or a refresh during the call already finds the
    // message claimed.
    claimsInFlight_.insert(id);
    economy::SetInteractable(Claim, false);
    // Greys the list item right away instead of waiting for the next refresh.
    if (auto it = existingMessages.find(id); it != existingMessages.end() && it->second) {
        if (auto* image = it->second->GetComponent<engine::Image>()) image->color = kClaimedTint;
        if (auto* button = it->second->GetComponent<engine::Button>()) button->interactable = false;
    }
    const std::string stamp = engine::DateTime::UtcNow().ToString("o");
    std::map<std::string, std::string> stored;
    // The prefix must match the key that IsClaimed looks up, or the claim would be forgotten in
    // the next run.
    stored["ClaimedMessage_" + id] = stamp;
    const bool ok = co_await data->GrantAndRecord(grants, std::move(stored), "Mail");
    // Taken out on both outcomes. After a failure the refresh below must find the message
    // claimable again; after a success the id enters claimedThisRun_ with no wait in between, so
    // no refresh can see it unclaimed.
    claimsInFlight_.erase(id);
    if (!ok) {
        engine::Debug::LogWarning("Mail " + id + " claim failed; it stays claimable");
        // Looked up afresh, because a refresh during the call may have removed or replaced the
        // item. The colour is reset here, while the item's button is enabled again by the refresh.
        if (auto it = existingMessages.find(id); it != existingMessages.end() && it->second) {
            if (auto* image = it->second->GetComponent<engine::Image>()) image->color = engine::Color::white();
        }
        if (ButtonText) ButtonText->text = economy::Translate("MessageBox_Claim");
        economy::SetInteractable(Claim, true);
        economy::ShowCallFailed();
        RefreshMessageList();
        co_return false;
    }
    claimedThisRun_.insert(id);
    for (const auto& [name, amount] : shown) ShowParticles(name, amount);
    if (ButtonText) ButtonText->text = economy::Translate("MessageBox_Claimed");
    RefreshMessageList();
    co_return true;
}

void MessageBoxManager::RemoveItem(const std::string& id) {
    engine::Debug::Log("Searching for message object with ID: " + id);
    auto it = existingMessages.find(id);
    if (it == existingMessages.end() || !it->second) {
        engine::Debug::LogWarning("Could not find message object with ID: " + id);
        // Clears a leftover entry whose object is already gone.
        if (it != existingMessages.end()) existingMessages.erase(it);
        return;
    }
    engine::Debug::Log("Found message object. Destroying " + it->second->name());
    engine::Destroy(it->second.get());
    existingMessages.erase(it);
    if (Contact)
        if (auto* rect = Contact->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void MessageBoxManager::OnClick_CloseBtn() {
    economy::PlayClick();
    economy::SetShown(MessagePanel, false);
    economy::SetShown(MessageAfterPopup, false);
    // Must come before the reset below, which would destroy the id that RemoveItem is given by
    // reference.
    if (currentMessageData && currentMessageData->IsDestory && IsClaimed(currentMessageData->MessageID))
        RemoveItem(currentMessageData->MessageID);
    currentMessageData.reset();
    Tutorial(4);
    // Comes last, so the refresh it starts no longer finds a message in view.
    EnableContainer(false);
}

// Clears up a claimed message as OnClick_CloseBtn does, but leaves the mailbox open and starts no
// refresh.
void MessageBoxManager::Retry() {
    economy::PlayClick();
    economy::SetShown(MessagePanel, false);
    if (Close) Close->gameObject().SetActive(true);
    if (Rety) Rety->gameObject().SetActive(false);
    if (currentMessageData && currentMessageData->IsDestory && IsClaimed(currentMessageData->MessageID))
        RemoveItem(currentMessageData->MessageID);
    currentMessageData.reset();
}
