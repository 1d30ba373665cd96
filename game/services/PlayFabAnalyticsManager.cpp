/*
 * Turns gameplay reports into named events with JSON bodies and writes them to the backend under
 * the logged-in player. A reporting method checks `debug`, builds its body and passes it to Send,
 * which adds logging callbacks and calls WritePlayerEventAfterLogin; that starts a routine which
 * waits for the login and then writes. Pending events share no list: each lives in its own waiting
 * routine, in memory only. `debug` is read when the report is made, so setting it later does not
 * hold back an event already waiting.
 */
#include "game/services/PlayFabAnalyticsManager.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "platform/backend/BackendClient.h"

using platform::backend::Json;

void PlayFabAnalyticsManager::Languages(const std::string& languages, bool firstTime) {
    if (debug) return;
    Send("LanguagesUsed", Json::object({{"Languages", languages}, {"FirstOpen", firstTime}}));
}

void PlayFabAnalyticsManager::Battle(const std::string& battleId, const std::string& action, int star,
                                     const std::string& card1_id, int card1_level, const std::string& card2_id,
                                     int card2_level, const std::string& card3_id, int card3_level,
                                     const std::string& card4_id, int card4_level, const std::string& card5_id,
                                     int card5_level) {
    if (debug) return;
    Json body = Json::object({{"BattleID", battleId}, {"Action", action}, {"Star", star}});
    // Pointers avoid copying the ids and stay valid because the array is used up before the method
    // returns. The loop's 5 must match the number of pairs.
    const std::pair<const std::string*, int> cards[] = {
        {&card1_id, card1_level}, {&card2_id, card2_level}, {&card3_id, card3_level},
        {&card4_id, card4_level}, {&card5_id, card5_level}};
    for (size_t i = 0; i < 5; ++i) {
        // Slots count from 1: i = 0 writes "Card1" and "Card1Level", i = 4 writes "Card5" and
        // "Card5Level". An empty id is still written, so all ten card values are present.
        const std::string slot = "Card" + std::to_string(i + 1);
        body[slot] = *cards[i].first;
        body[slot + "Level"] = cards[i].second;
    }
    Send("Battle", std::move(body));
}

void PlayFabAnalyticsManager::Battle(const std::string& battleId, const std::string& action) {
    if (debug) return;
    // Shares its event name with the longer overload but has no star or card values, so a reader
    // of "Battle" events must accept both shapes.
    Send("Battle", Json::object({{"BattleID", battleId}, {"Action", action}}));
}

void PlayFabAnalyticsManager::Milestone(int index, bool rewardTaked) {
    if (debug) return;
    Send("Milestone", Json::object({{"Milestone", index}, {"RewardTaked", rewardTaked}}));
}

void PlayFabAnalyticsManager::Gacha(int count, const std::vector<std::string>& cards, const std::string& poolName) {
    if (debug) return;
    Json body = Json::object({{"GachaPool", poolName}, {"GachaTime", count}});
    // Cards {"a", "b"} give "Cards1" = "a" and "Cards2" = "b"; an empty list adds nothing. `count`
    // is sent as given, not compared with the list's size.
    for (size_t i = 0; i < cards.size(); ++i) body[engine::Format("Cards{0}", i + 1)] = cards[i];
    Send("Gacha", std::move(body), "Successfully logged gacha pull ✨");
}

void PlayFabAnalyticsManager::CardGlow(const std::string& cardId, int nowLevel, int nowRank, int previousLevel,
                                       int previousRank, int useExp, const std::string& action) {
    if (debug) return;
    // The body puts the previous values first while the parameters take the new ones first. All
    // four are plain ints, so swapped arguments would still compile.
    Send("CardGlow", Json::object({{"CardID", cardId},
                                   {"PreviousLevel", previousLevel},
                                   {"PreviousRank", previousRank},
                                   {"NowLevel", nowLevel},
                                   {"NowRank", nowRank},
                                   {"UsedEXP", useExp},
                                   {"Action", action}}));
}

void PlayFabAnalyticsManager::WatchAD(const std::string& adType, const std::string& rewardType) {
    if (debug) return;
    Send("WatchAD", Json::object({{"ADType", adType}, {"CurrencyType", rewardType}}));
}

void PlayFabAnalyticsManager::AIChatGift(const std::string& charaterName, const std::string& languages, int lovePoint,
                                         int loveLevel, const std::string& gift, int giftCount) {
    if (debug) return;
    // Gift and plain chat reports share the event name; "Action" tells them apart.
    Send("AIChat", Json::object({{"Charater", charaterName},
                                 {"Languages", languages},
                                 {"Action", "Gift"},
                                 {"LovePoint", lovePoint},
                                 {"LoveLevel", loveLevel},
                                 {"Gift", gift},
                                 {"GiftCount", giftCount}}));
}

void PlayFabAnalyticsManager::AIChat(const std::string& charaterName, const std::string& languages, int lovePoint,
                                     int loveLevel) {
    if (debug) return;
    Send("AIChat", Json::object({{"Charater", charaterName},
                                 {"Languages", languages},
                                 {"Action", "Chat"},
                                 {"LovePoint", lovePoint},
                                 {"LoveLevel", loveLevel}}));
}

void PlayFabAnalyticsManager::Closet(const std::string& charaterName, const std::string& part, int index,
                                     const std::string& action) {
    if (debug) return;
    Send("CharaterCloths",
         Json::object({{"Charater", charaterName}, {"Part", part}, {"ItemIndex", index}, {"Action", action}}));
}

void PlayFabAnalyticsManager::Error(const std::string& type, const std::string& info) {
    if (debug) return;
    Send("ErrorLog", Json::object({{"ErrorType", type}, {"ErrorInfo", info}}));
}

void PlayFabAnalyticsManager::Test() {
    if (debug) return;
    Send("TEST", Json::object({{"TestString", "test"}, {"TestBool", true}, {"TestInt", 1}}));
}

void PlayFabAnalyticsManager::DailyReward(int day, bool reSign) {
    if (debug) return;
    Send("DailyReward", Json::object({{"Day", day}, {"Resign", reSign}}));
}

void PlayFabAnalyticsManager::Send(std::string eventName, Json body, std::string successLog) {
    platform::backend::WriteClientPlayerEventRequest request;
    request.EventName = std::move(eventName);
    request.Body = std::move(body);
    // The callbacks can run after Send has returned, so the success text is moved into the lambda
    // rather than referenced. A failure goes to the local log, not through Error(), which would
    // answer a failed write with another write.
    WritePlayerEventAfterLogin(
        std::move(request),
        [successLog = std::move(successLog)](const platform::backend::WriteEventResponse&) {
            engine::Debug::Log(successLog);
        },
        [](const platform::backend::PlayFabError& error) { engine::Debug::LogError(error.GenerateErrorReport()); });
}

// Does not look at `debug`: a direct caller gets its event written even while the reporting
// methods are silent.
void PlayFabAnalyticsManager::WritePlayerEventAfterLogin(
    platform::backend::WriteClientPlayerEventRequest request,
    std::function<void(const platform::backend::WriteEventResponse&)> resultCallback,
    std::function<void(const platform::backend::PlayFabError&)> errorCallback) {
    StartRoutine(IEWritePlayerEvent(std::move(request), std::move(resultCallback), std::move(errorCallback)));
}

// Request and callbacks are taken by value so that they live in the coroutine's frame; references
// to the caller's objects could dangle during the wait.
engine::Routine PlayFabAnalyticsManager::IEWritePlayerEvent(
    platform::backend::WriteClientPlayerEventRequest request,
    std::function<void(const platform::backend::WriteEventResponse&)> resultCallback,
    std::function<void(const platform::backend::PlayFabError&)> errorCallback) {
    // The instance is looked up again at each check, so a login manager that does not exist yet
    // counts as not ready. The wait has no time limit.
    co_await engine::WaitUntil(
        [] { return PlayFabLogInManager::instance && PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; });
    platform::backend::BackendClient::Instance().WritePlayerEvent(std::move(request), std::move(resultCallback),
                                                                  std::move(errorCallback));
}
