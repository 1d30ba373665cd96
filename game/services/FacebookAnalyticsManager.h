#pragma once
// App events for the social platform; the local stand-in logs them.
#include <string>

class FacebookAnalyticsManager {
public:
    // "GameLogo_Page" and "GameStart_Click", value 1.
    static void GameLogoLogin();
    static void GameStartClick();
    // bookName + " Chapter " + chapter + " Start" / " Complete".
    static void StartBookChapter(const std::string& bookName, int bookChapter);
    static void CompleteBookChapter(const std::string& bookName, int bookChapter);
    static void EngagedUser();

private:
    static void LogAppEvent(const std::string& name, float value);
};
