#include "game/services/FacebookAnalyticsManager.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"

void FacebookAnalyticsManager::GameLogoLogin() { LogAppEvent("GameLogo_Page", 1); }

void FacebookAnalyticsManager::GameStartClick() { LogAppEvent("GameStart_Click", 1); }

void FacebookAnalyticsManager::StartBookChapter(const std::string& bookName, int bookChapter) {
    LogAppEvent(bookName + " Chapter " + std::to_string(bookChapter) + " Start", 1);
}

void FacebookAnalyticsManager::CompleteBookChapter(const std::string& bookName, int bookChapter) {
    LogAppEvent(bookName + " Chapter " + std::to_string(bookChapter) + " Complete", 1);
}

void FacebookAnalyticsManager::EngagedUser() { LogAppEvent("Engaged_User", 1); }

void FacebookAnalyticsManager::LogAppEvent(const std::string& name, float value) {
    engine::Debug::Log(engine::Format("Facebook app event {0} queued with value {1}", name, value));
}
