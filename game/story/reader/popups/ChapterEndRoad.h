#pragma once
// The shared steps of the way home from a finished chapter: the interstitial rule, the
// rate-us prompt and the load of the main screen.
#include <string>

namespace Tavrek::Story::UI::ChapterEndRoad {

// Current book and chapter (from SystemController).
std::string Book();
int ChapterNumber();
// No interstitial while the book is "Offline1", "Offline1_MaximumFinishedChapter" is below 3 and
// the chapter is 1 or 2.
bool InterstitialAllowed(const std::string& book, int chapter);
// Applies the rule; true when an ad shows (its close then returns home).
bool TryInterstitial();
// Applies the rule and loads the main screen when no ad shows.
void InterstitialOrHome();
void LoadMainScreen();
// While "FinishChapter1Once" exists and is 0, the main screen records the first chapter end when
// it is next shown.
void MarkFirstTimeToHome();
// Opens "UIPopupRateUs" from inside the story and writes "FirstShowRateUs" = 1.
void OpenRateUs();
// Writes a key through the backed-up settings wrapper.
void SetBackedUpInt(const std::string& key, int value);

}  // namespace Tavrek::Story::UI::ChapterEndRoad
