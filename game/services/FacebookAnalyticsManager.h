#pragma once
// App events for the social platform; the local stand-in logs them.
#include <string>

class FacebookAnalyticsManager {
public:
    // "GameLogo_Page" and "GameStart_Click", value 1.
    static void GameLogoLogin();
    static void GameStartClick();

private:
    static void LogAppEvent(const std::string& name, float value);
};
