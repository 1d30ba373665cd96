#pragma once
// App events for the social platform: name-only events with a value of 1, each held until the
// platform's SDK has initialised. The manager initialises the SDK and activates the app at
// creation and on every resume.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object. Without a manager an event is dropped with a warning.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"

class FacebookAnalyticsManager : public engine::Component {
public:
    static FacebookAnalyticsManager* instance;

    // "GameLogo_Page" and "GameStart_Click".
    static void GameLogoLogin();
    static void GameStartClick();
    static void RateUs();
    // "Engaged_User", once per installation ("FBEngagedUser", backed up).
    static void EngagedUser();
    // "BuyOutfit_{0}_{1}{2}" with character, category, index; a free unlock sends the same name.
    static void BuyOutfit(const std::string& character, const std::string& category, int index);
    static void UnlockOutfit(const std::string& character, const std::string& category, int index);
    // "BuyCG_" + name.
    static void BuyCG(const std::string& name);
    // bookName + " Chapter " + chapter + " Start" / " Complete".
    static void StartBookChapter(const std::string& bookName, int bookChapter);
    static void CompleteBookChapter(const std::string& bookName, int bookChapter);
    // After the reward of rewarded-ad callbacks 1 to 5.
    static void AD_Ticket();
    static void AD_Diamond();
    static void AD_DailyReward();
    static void AD_Star();
    static void AD_AIChatGift();
    static void AD_FinishBook() {}

    // The platform's form of an event name: no "'", "." as " ", and "  " made " " in one pass.
    static std::string NormalizeEventName(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static void Queue(const std::string& name, float count = 1);
    void InitOrActivate();
    engine::Routine IEQueueAppEvent(std::string _eventName, float _eventCount);
};
