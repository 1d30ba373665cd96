#pragma once
// Backend player events: a named event with a body of named values in a fixed order, written
// once the player is logged in and every start-up fetch is done. While `debug` is set no event
// is written. Resource, tutorial and story hooks record nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "platform/backend/ClientModels.h"
#include "platform/backend/PlayFabError.h"

class PlayFabAnalyticsManager : public engine::Component {
public:
    static inline PlayFabAnalyticsManager* instance = nullptr;

    // Suppresses every player event; true as constructed, a setting of the scene.
    bool debug = true;

    // "LanguagesUsed": "Languages", "FirstOpen".
    void Languages(const std::string& languages, bool firstTime);
    // "Battle": "BattleID", "Action", "Star", then "Card1", "Card1Level" ... "Card5", "Card5Level".
    void Battle(const std::string& battleId, const std::string& action, int star, const std::string& card1_id,
                int card1_level, const std::string& card2_id, int card2_level, const std::string& card3_id,
                int card3_level, const std::string& card4_id, int card4_level, const std::string& card5_id,
                int card5_level);
    // "Battle": "BattleID", "Action".
    void Battle(const std::string& battleId, const std::string& action);
    // "Milestone": "Milestone", "RewardTaked".
    void Milestone(int index, bool rewardTaked);
    // "Gacha": "GachaPool", "GachaTime", then "Cards1", "Cards2", ... with the card ids in order.
    void Gacha(int count, const std::vector<std::string>& cards, const std::string& poolName);
    // "CardGlow": "CardID", "PreviousLevel", "PreviousRank", "NowLevel", "NowRank", "UsedEXP", "Action".
    void CardGlow(const std::string& cardId, int nowLevel, int nowRank, int previousLevel, int previousRank,
                  int useExp, const std::string& action);
    // "WatchAD": "ADType", "CurrencyType".
    void WatchAD(const std::string& adType, const std::string& rewardType);
    // "AIChat": "Charater", "Languages", "Action" = "Gift", "LovePoint", "LoveLevel", "Gift", "GiftCount".
    void AIChatGift(const std::string& charaterName, const std::string& languages, int lovePoint, int loveLevel,
                    const std::string& gift, int giftCount);
    // "AIChat": "Charater", "Languages", "Action" = "Chat", "LovePoint", "LoveLevel".
    void AIChat(const std::string& charaterName, const std::string& languages, int lovePoint, int loveLevel);
    // "CharaterCloths": "Charater", "Part", "ItemIndex", "Action".
    void Closet(const std::string& charaterName, const std::string& part, int index, const std::string& action);
    // "ErrorLog": "ErrorType", "ErrorInfo".
    void Error(const std::string& type, const std::string& info);
    // "TEST": "TestString" = "test", "TestBool" = true, "TestInt" = 1.
    void Test();
    // "DailyReward": "Day", "Resign".
    void DailyReward(int day, bool reSign);

    // Hooks that send nothing.
    void EarnResource(const std::string& /*resourceId*/, int /*count*/, int /*previousCount*/, int /*nowCount*/,
                      const std::string& /*source*/) {}
    void SpendResource(const std::string& /*resourceId*/, int /*count*/, int /*previousCount*/, int /*nowCount*/,
                       const std::string& /*source*/) {}
    void Tutorial(const std::string& /*tutorialName*/, const std::string& /*action*/) {}
    void Story(const std::string& /*storyId*/, const std::string& /*action*/) {}

    // Waits, checking once per frame, until the login and its fetches are done, then writes the
    // event. Nothing is retried.
    void WritePlayerEventAfterLogin(platform::backend::WriteClientPlayerEventRequest request,
                                    std::function<void(const platform::backend::WriteEventResponse&)> resultCallback,
                                    std::function<void(const platform::backend::PlayFabError&)> errorCallback);

protected:
    // Pending writes outlive scene loads.
    void Awake() override {
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Send(std::string eventName, platform::backend::Json body, std::string successLog = "Success");
    engine::Routine IEWritePlayerEvent(
        platform::backend::WriteClientPlayerEventRequest request,
        std::function<void(const platform::backend::WriteEventResponse&)> resultCallback,
        std::function<void(const platform::backend::PlayFabError&)> errorCallback);
};
