/*
 * Words the end-of-chapter popup for the finished stage and routes its continue button onward.
 * GameAndEndHandler calls AssignPopupText before it shows the popup, which picks one of three sets
 * of texts. The button reports the chapter and then takes the first road that applies: the star
 * popup, the interstitial or home, or the rate-us prompt.
 */
#include "game/story/reader/popups/UIPopupEndChapter.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "game/catalogue/TranslatedText.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/services/FacebookAnalyticsManager.h"
#include "game/stages/StagesManager.h"
#include "game/story/engine/affection/HalvgardStoryEndHandler.h"
#include "game/story/reader/popups/ChapterEndRoad.h"

namespace Tavrek::Story::UI {

namespace road = ChapterEndRoad;
using engine::Prefs;

void UIPopupEndChapter::Start() {
    if (continueBtn) continueBtn->onClick.Add([this] { OnClick_ContinueButton(); }, this);
}

void UIPopupEndChapter::AssignPopupText() {
    const std::string stage = SystemController::instance ? SystemController::instance->storyStageID : std::string();
    engine::Debug::Log(std::to_string(road::ChapterNumber()) + "chapterid");
    engine::Debug::Log(stage + "StageID");
    // Pairs each translation key with its English wording; both go to TranslatedOr.
    struct Texts {
        const char *titleKey, *title, *descKey, *desc, *btnKey, *btn;
    };
    static constexpr Texts kChapter{"Gameplay_CompleteChapter_Title", "Chapter Completed",
                                    "Gameplay_CompleteChapter_Desc", "Congratulations!\nLet's continue to the next chapter.",
                                    "Gameplay_CompleteChapter_Btn", "Next Chapter"};
    static constexpr Texts kNormalEnd{"Gameplay_CompleteBook_NormalEnd_Title", "Choice A Ending Completed",
                                      "Gameplay_CompleteBook_NormalEnd_Desc", "Choose Choice B for different Endings.",
                                      "Gameplay_CompleteBook_NormalEnd_Btn", "Choice B"};
    static constexpr Texts kBook{"Gameplay_CompleteBook_Title", "Book Completed", "Gameplay_CompleteBook_Desc",
                                 "We hope you enjoyed!\nReady to find your next romance?", "Gameplay_CompleteBook_Btn",
                                 "Home"};
    // Without a StagesManager no stage counts as an ending, and the choice rests on the prefix and
    // the story-ended state alone.
    const bool ending = StagesManager::instance && StagesManager::instance->IsEndingStage(stage);
    const bool chapterOnly =
        stage.rfind("stage_story_main", 0) == 0 && !ending && !HalvgardStoryEndHandler::ReadStoryEnded();
    // The chapter texts are tested first: "stage_story_main_025" gets the Choice A wording only
    // when it is an ending stage or the story has ended. Other main stages in that state fall to
    // kBook.
    const Texts& texts = chapterOnly ? kChapter : stage == "stage_story_main_025" ? kNormalEnd : kBook;
    if (titleText) titleText->text = TranslatedOr(texts.titleKey, texts.title);
    if (descText) descText->text = TranslatedOr(texts.descKey, texts.desc);
    if (btnText) btnText->text = TranslatedOr(texts.btnKey, texts.btn);
}

void UIPopupEndChapter::OnClick_ContinueButton() {
    AudioManager::PlayClick();
    gameObject().SetActive(false);
    const std::string book = road::Book();
    const int chapter = road::ChapterNumber();
    const std::string bookName = SystemController::instance ? SystemController::instance->book_name : std::string();
    FacebookAnalyticsManager::CompleteBookChapter(bookName, chapter);
    FacebookAnalyticsManager::EngagedUser();
    // Runs ahead of the exits below because some of them load the main screen, which needs the
    // flag set by then.
    road::MarkFirstTimeToHome();

    // The key is kept per chapter, such as "StarRewardGot_Chapter9" for chapter 9. When it exists,
    // or no star popup is assigned, the road goes on below; otherwise this method stops at the
    // star popup.
    if (book == "Offline1" && chapter >= kFirstStarChapter && !Prefs::HasKey("StarRewardGot_Chapter" + std::to_string(chapter))) {
        // The star popup writes the key once the star is granted.
        if (rewardStarPopup) {
            rewardStarPopup->SetActive(true);
            return;
        }
    }
    // Only the presence of the two keys counts, not their values. Chapter 1 of "Offline1" skips
    // the prompt, and with fewer than 3 chapters finished the ad rule refuses too, so it leads
    // straight home. OpenRateUs writes "FirstShowRateUs", so later chapter ends take this branch.
    if ((book == "Offline1" && chapter == 1) || Prefs::HasKey("FirstShowRateUs") || Prefs::HasKey("RateUsDiamondClaimed")) {
        road::InterstitialOrHome();
        return;
    }
    road::OpenRateUs();
}

}  // namespace Tavrek::Story::UI
