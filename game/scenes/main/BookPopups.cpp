/*
 * Builds the popups between the main screen and a chapter, and the row of built-in books that
 * leads to them. Each popup is a prefab: a name and a function that fills an empty root with
 * components, lays out the panel and stores the labels and buttons in the fields of the popup's
 * component. RegisterBookPopups hands these prefabs to the popup system, which has to happen
 * before a tile is tapped, since popups are fetched by name. AddOfflineBookshelf makes the tiles;
 * a tap goes through OpenMainStoryChapter for the main story and through the shelf's own
 * ShowBookDetails for other books.
 */
#include "game/scenes/main/BookPopups.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RatioFitter.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIOfflineBook.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/catalogue/ui/UIStoryList.h"
#include "game/catalogue/ui/UIStoryStageBookDetail.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/RewardItemIcon.h"
#include "game/home/UIPopupRateUs.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/story/reader/popups/UIPopupRestartBook.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Translated;
using Tavrek::Story::UI::UIPopupRestartBook;

constexpr float kFontSize = 44;
// The reward icons scale this one down further: 34 * 0.6 gives 20.4 for their amount and claimed
// mark.
constexpr float kSmallFont = 34;
// The number of places in the reward row; the loop that uses it fills two lists that must stay the
// same length.
constexpr int kRewardSlots = 4;

// The dimming image sits on the root itself, while the cream panel is a child of it. The popup's
// components belong on the root and its visible content on the returned panel. The anchors are
// fractions of the root: {0.1, 0.35} to {0.9, 0.65} gives a panel 80% wide and 30% high.
GameObject& Panel(GameObject& root, engine::Vector2 min, engine::Vector2 max) {
    root.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    auto& panel = Area(root, "Panel", min, max);
    panel.AddComponent<engine::Image>().color = kit::palette::kPanel;
    return panel;
}

// A button whose caption the code writes.
engine::Button& CaptionButton(GameObject& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                              engine::Text*& caption) {
    auto& go = Area(parent, name, min, max);
    go.AddComponent<engine::Image>().color = {0.2f, 0.45f, 0.8f, 1.f};
    auto& button = go.AddComponent<engine::Button>();
    // The caption ends at 0.75 of the button's width, which leaves the right quarter for the price
    // that BuildDetailsPage puts there. Widening it would run the text under the ticket.
    caption = &Label(go, "Text", {0.05f, 0}, {0.75f, 1}, kFontSize);
    return button;
}

// Makes a button that hides the given popup. With a null popup the button is still made and its
// tap simply skips the Hide. The button is returned so that a caller can store it or add a second
// listener, as the details page does.
engine::Button& CloseButton(GameObject& panel, engine::UIPopup* popup, engine::Vector2 min, engine::Vector2 max) {
    auto& close = ButtonWith(panel, "CloseButton", min, max, "BK_BookDetails_Close", kSmallFont);
    close.onClick.Add([popup] {
        if (popup) popup->Hide();
    });
    return close;
}

// The fields both book-details pages share: cover, heading, title, description, play with
// its price, restart and close.
GameObject& BuildDetailsPage(GameObject& root, UIBookDetails& details) {
    // The root must already carry its UIPopup when this runs, because the close button looks it up
    // there. The panel is returned so that the stage page can add its rewards to it.
    auto& panel = Panel(root, {0.06f, 0.12f}, {0.94f, 0.88f});
    auto& cover = Area(panel, "Cover", {0.3f, 0.66f}, {0.7f, 0.97f});
    details.bookCover_Large = &cover.AddComponent<engine::Image>();
    details.bookCover_LargeARF = &cover.AddComponent<engine::AspectRatioFitter>();
    details.m_chapterTitleText = &Label(panel, "ChapterHeading", {0.05f, 0.58f}, {0.95f, 0.65f}, kFontSize);
    details.m_bookTitleText = &Label(panel, "BookTitle", {0.05f, 0.5f}, {0.95f, 0.58f}, kFontSize);
    auto& desc = Label(panel, "Description", {0.05f, 0.33f}, {0.95f, 0.5f}, kSmallFont);
    desc.wordWrap = true;
    details.m_chapterDesc = &desc;
    // CaptionButton sets this pointer through its reference parameter, so it can be stored in
    // playText only after that call.
    engine::Text* caption = nullptr;
    auto& play = CaptionButton(panel, "PlayButton", {0.2f, 0.08f}, {0.8f, 0.18f}, caption);
    details.playButton = &play;
    details.playText = caption;
    // The ticket is a child of the play button, so hiding the button hides the price with it. As
    // an object of its own it can also be switched off alone, for a button without a price.
    auto& ticket = Area(play.gameObject(), "Ticket", {0.75f, 0}, {1, 1});
    details.playTicketIcon = &ticket;
    details.playTicketAmountText = &kit::PriceTag(ticket, "icon_energy", {1.f, 0.82f, 0.25f, 1.f}, "Currency_Energy", "Energy", kFontSize);
    // The captured reference stands for the component on the root, not for this function's
    // parameter, so it stays valid after the builder returns. It is typed as UIBookDetails for
    // both pages, which lets one builder wire either of them.
    play.onClick.Add([&details] { details.OnPlayButtonClicked(); });
    auto& restart = ButtonWith(panel, "RestartButton", {0.05f, 0.01f}, {0.45f, 0.07f}, "BK_BookDetails_Restart", kSmallFont);
    details.restartBookBtn = &restart;
    restart.onClick.Add([&details] { details.OnClick_RestartBtn(false); });
    // Fetched from the root, as this function is given only the details component. If the UIPopup
    // were added after this point, the pointer would be null and the close button would no longer
    // hide the page.
    auto* popup = root.GetComponent<engine::UIPopup>();
    auto& close = CloseButton(panel, popup, {0.55f, 0.01f}, {0.95f, 0.07f});
    details.backButton = &close;
    // A second listener on the same button: CloseButton has already added the one that hides the
    // popup, so one tap runs both.
    close.onClick.Add([&details] { details.OnClick_BackButton(); });
    return panel;
}

// The plain page is the shared layout with nothing added. The UIPopup goes on first because
// BuildDetailsPage searches the root for it.
engine::Prefab BookDetailsPopup() {
    return {"UIPopupBookDetails", [](GameObject& root) {
                root.AddComponent<engine::UIPopup>();
                BuildDetailsPage(root, root.AddComponent<UIBookDetails>());
            }};
}

// The stage page is the shared layout plus a resume caption, a row of rewards and the texts for a
// locked affection reward. These extras start in the state of an ordinary, unlocked and unclaimed
// chapter.
engine::Prefab StoryStageBookDetailsPopup() {
    return {"UIPopupStoryStageBookDetails", [](GameObject& root) {
                root.AddComponent<engine::UIPopup>();
                auto& details = root.AddComponent<UIStoryStageBookDetail>();
                auto& panel = BuildDetailsPage(root, details);
                // This needs playButton, which BuildDetailsPage has just set. The label spans
                // nearly the whole button, across both the caption and the ticket, so it starts
                // hidden; showing it calls for hiding those two.
                auto* resume = &Label(details.playButton->gameObject(), "ResumeText", {0.05f, 0}, {0.95f, 1}, kFontSize);
                resume->gameObject().SetActive(false);
                details.playResumeText = resume;
                auto& bar = Area(panel, "RewardBar", {0.05f, 0.26f}, {0.95f, 0.32f});
                details.rewardBar = &bar;
                auto& caption = Label(bar, "Caption", {0, 0}, {1, 1}, kSmallFont);
                auto& captionDisplay = caption.gameObject().AddComponent<LanguageDisplay>();
                // The bar starts on the "not claimed" wording. The page keeps the LanguageDisplay
                // and not the label, so the wording is changed through its key and stays
                // translated.
                captionDisplay.queryKey = "BK_BookDetails_RewardBar_NotClaimed";
                details.rewardBarLD = &captionDisplay;
                auto& row = Area(panel, "Rewards", {0.05f, 0.19f}, {0.95f, 0.26f});
                // The layout group places the slots side by side, which is why they are created
                // without anchors of their own.
                row.AddComponent<engine::HorizontalLayoutGroup>();
                details.rewardIconParent = engine::RectTransformOf(row);
                for (int i = 0; i < kRewardSlots; ++i) {
                    auto& slot = engine::CreateUIObject(row, "Slot" + std::to_string(i));
                    // Both lists grow in the same step, so index i means the same slot in each:
                    // entry 2 of both belongs to "Slot2". Code that adds or removes a slot has to
                    // change the two together.
                    details.rewardIconSlots.emplace_back(&slot);
                    details.rewardIconSlotsLayoutElement.emplace_back(&slot.AddComponent<engine::LayoutElement>());
                }
                // A prefab inside the prefab, for a single reward icon. Its builder captures
                // nothing from the page and works only on the object it is given, so it can be
                // used for any number of icons.
                details.rewardIconObj = {"RewardIcon", [](GameObject& icon) {
                                             auto& reward = icon.AddComponent<RewardItemIcon>();
                                             reward.itemImg = &icon.AddComponent<engine::Image>();
                                             reward.amountText = &Label(icon, "Amount", {0, 0}, {1, 1}, kSmallFont * 0.6f);
                                             // The mark covers the top right corner, 40% of the
                                             // icon each way, and is stored as an object so that
                                             // it can be switched on and off.
                                             reward.claimedObj = &Label(icon, "Claimed", {0.6f, 0.6f}, {1, 1}, kSmallFont * 0.6f, "✓").gameObject();
                                         }};
                // The two locked texts have the same anchors as BookTitle (0.5 to 0.58) and
                // Description (0.33 to 0.5). They stand in for those, so they start hidden; if
                // both were shown, the lines would overprint each other.
                auto& lockedTitle = Translated(panel, "AffectionLockedTitle", {0.05f, 0.5f}, {0.95f, 0.58f}, kFontSize,
                                               "BK_BookDetails_AffectionLocked_Title");
                lockedTitle.gameObject().SetActive(false);
                details.affectionRewardLockedTitle = &lockedTitle.gameObject();
                auto& lockedDesc = Translated(panel, "AffectionLockedDesc", {0.05f, 0.33f}, {0.95f, 0.5f}, kSmallFont,
                                              "BK_BookDetails_AffectionLocked_Desc");
                lockedDesc.wordWrap = true;
                lockedDesc.gameObject().SetActive(false);
                details.affectionRewardLockedDescText = &lockedDesc;
            }};
}

// The scene's name is looked up from its index, so it follows the scene table and is not spelled
// out a second time here.
engine::Prefab SelectStoryPopup() {
    return {"UIPopupSelectStory", [](GameObject& root) {
                root.AddComponent<Tavrek::Story::UI::UIStoryList>().m_nextScene =
                    SceneController::NameFromIndex(StorySceneIndex);
            }};
}

// One panel holds two steps of the same size: Choice, which asks for the book or the chapter, and
// Confirm, which asks again. Choice is visible at first and Confirm is switched off, so they don't
// cover each other.
engine::Prefab RestartBookPopup() {
    return {"UIPopupRestartBook", [](GameObject& root) {
                auto* popup = &root.AddComponent<engine::UIPopup>();
                auto& panel = Panel(root, {0.1f, 0.35f}, {0.9f, 0.65f});
                auto& restart = root.AddComponent<UIPopupRestartBook>();
                auto& choice = Area(panel, "Choice", {0, 0}, {1, 1});
                Translated(choice, "Title", {0.05f, 0.7f}, {0.95f, 0.95f}, kFontSize, "BK_RestartBK_Title");
                restart.resetChooiceObj = &choice;
                restart.restartBookBtn = &ButtonWith(choice, "RestartBookButton", {0.1f, 0.45f}, {0.9f, 0.65f},
                                                     "BK_RestartBK_Book", kSmallFont);
                restart.restartChapterBtn = &ButtonWith(choice, "RestartChapterButton", {0.1f, 0.22f}, {0.9f, 0.42f},
                                                        "BK_RestartBK_Chapter", kSmallFont);
                auto& confirm = Area(panel, "Confirm", {0, 0}, {1, 1});
                restart.resetConfirmObj = &confirm;
                // Icon, title and description are left empty here, because the confirm step serves
                // both choices and its content depends on which was picked.
                restart.restartIcon = &Area(confirm, "Icon", {0.4f, 0.75f}, {0.6f, 0.95f}).AddComponent<engine::Image>();
                restart.confirmTitle = &Label(confirm, "Title", {0.05f, 0.55f}, {0.95f, 0.75f}, kFontSize);
                auto& desc = Label(confirm, "Desc", {0.05f, 0.3f}, {0.95f, 0.55f}, kSmallFont);
                desc.wordWrap = true;
                restart.confirmDesc = &desc;
                restart.confirmYesBtn = &ButtonWith(confirm, "YesButton", {0.1f, 0.05f}, {0.45f, 0.25f},
                                                    "BK_RestartBK_Yes", kSmallFont);
                confirm.SetActive(false);
                // Placed on the panel and not inside a step, so it remains while the steps change.
                // It has to stay clear of both: it ends at 0.2 in height, below the chapter button
                // at 0.22, and starts at 0.55 across, right of Yes, which ends at 0.45.
                restart.closeBtn = &CloseButton(panel, popup, {0.55f, 0.05f}, {0.9f, 0.2f});
            }};
}

engine::Prefab RateUsPopup() {
    return {"UIPopupRateUs", [](GameObject& root) {
                root.AddComponent<engine::UIPopup>();
                auto& panel = Panel(root, {0.1f, 0.38f}, {0.9f, 0.62f});
                Translated(panel, "Title", {0.05f, 0.6f}, {0.95f, 0.95f}, kFontSize, "Popup_RateUs_Title");
                auto& rateUs = root.AddComponent<UIPopupRateUs>();
                // The tap goes to the component's own close handler and not straight to the
                // popup's Hide, so whatever UIPopupRateUs does on closing is kept.
                ButtonWith(panel, "LaterButton", {0.25f, 0.1f}, {0.75f, 0.4f}, "Popup_RateUs_Later", kSmallFont)
                    .onClick.Add([&rateUs] { rateUs.OnClick_Close(); });
            }};
}

// The main story's tile opens its current chapter as the story map's node would: the
// story-stage details of that chapter's stage, at the stage's price.
void OpenMainStoryChapter(Tavrek::Story::UI::UIOfflineBookshelf& shelf, const std::string& bookId) {
    const int count = shelf.GetOfflineBookChapterCount(bookId);
    // Chapters count from 1, which is also the value when nothing is saved. The upper bound is at
    // least 1 because std::clamp is undefined when its bounds are reversed. With 5 chapters a
    // saved 7 becomes 5; with a count of 0 the result is 1.
    const int chapter = std::clamp(engine::Prefs::GetInt(bookId + "_ChapterIndex", 1), 1, std::max(count, 1));
    // The number is padded to three digits, so chapter 7 gives "stage_story_main_007", the key
    // under which the stage's row is read.
    const std::string stage = engine::Format("stage_story_main_{0:000}", chapter);
    auto* titleData = PlayFabTitleDataManager::instance;
    // Both the manager and the row may be absent; the price then falls back to the built-in one
    // for the offline main story.
    auto* row = titleData ? titleData->ReadStoryStagesData(stage) : nullptr;
    auto* popup = engine::Popups::GetNewInstance("UIPopupStoryStageBookDetails");
    auto* details = popup ? popup->GetComponent<UIStoryStageBookDetail>() : nullptr;
    // Covers a popup that could not be made as well as one without the stage component. The tap
    // then does nothing.
    if (!details) return;
    // The page is filled before it is shown, so it does not appear with empty fields.
    details->Init(bookId, stage, row ? row->energyRequired : UIBookDetails::kOfflineMainStoryPrice, false, {});
    popup->Show();
}

}  // namespace

// OpenMainStoryChapter asks for its popup by the same name that is registered here, so a renamed
// prefab needs the same change there.
void RegisterBookPopups() {
    engine::Popups::Register(BookDetailsPopup());
    engine::Popups::Register(StoryStageBookDetailsPopup());
    engine::Popups::Register(SelectStoryPopup());
    engine::Popups::Register(RestartBookPopup());
    engine::Popups::Register(RateUsPopup());
}

void AddOfflineBookshelf(GameObject& canvas) {
    auto& holder = Area(canvas, "OfflineBookshelf", {0.1f, 0.15f}, {0.9f, 0.4f});
    holder.AddComponent<engine::CanvasGroup>();
    auto& shelf = holder.AddComponent<Tavrek::Story::UI::UIOfflineBookshelf>();
    shelf.m_offlineBookshelf = Tavrek::Story::OfflineBookshelf::Load("OfflineBookshelf");
    shelf.m_canvasGroup = holder.GetComponent<engine::CanvasGroup>();
    // One tile per built-in book; a tap opens its book details.
    float left = 0;
    // The books share the width equally: four books give 0.25 each, starting at 0, 0.25, 0.5 and
    // 0.75. Counting an empty shelf as one avoids a division by zero.
    const float width = 1.f / static_cast<float>(std::max<size_t>(shelf.m_offlineBookshelf->books.size(), 1));
    for (const auto& book : shelf.m_offlineBookshelf->books) {
        auto& go = Area(holder, book->_id, {left, 0}, {left + width, 1});
        left += width;
        auto& tile = go.AddComponent<Tavrek::Story::UI::UIOfflineBook>();
        tile.m_offlineBook = book;
        tile.cover = &Area(go, "Cover", {0, 0.3f}, {1, 1}).AddComponent<engine::Image>();
        tile.cover->preserveAspect = true;
        tile.m_btn = &go.AddComponent<engine::Button>();
        tile.m_title = &Label(go, "Title", {0, 0}, {1, 0.3f}, kFontSize);
        // The handler keeps a Ref and tests it at the time of the tap, so a shelf that is gone by
        // then is left alone.
        engine::Ref<Tavrek::Story::UI::UIOfflineBookshelf> target = &shelf;
        // Copied, because the handler runs long after the loop variable has ended.
        const std::string id = book->_id;
        tile.m_ClickBtnEvent.Add([target, id] {
            if (!target) return;
            if (id == "Offline1") OpenMainStoryChapter(*target, id);
            else target->ShowBookDetails(id);
        });
    }
}

}  // namespace game
