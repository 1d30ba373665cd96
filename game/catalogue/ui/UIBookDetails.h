#pragma once
// The book-details page ("UIPopupBookDetails"): one chapter of one book, whether it is started
// or resumed (book id + "_Watching_Chapter" + chapter), its price in energy, and Play, which
// pays, writes the reading keys and hands over to the hidden story list of the chapter.
// UIStoryStageBookDetail fills the same page from a story stage.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RatioFitter.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ChapterList.h"

namespace Tavrek::Story::UI {
class UIStoryList;
}

class UIBookDetails : public engine::Component {
public:
    static constexpr int kOfflineMainStoryPrice = 1;
    static constexpr int kServerBookPrice = 20;

    std::shared_ptr<ChapterList> m_chapterList;
    std::string m_bookId;
    int m_chapterIndex = 1;
    std::string m_bookName;
    int bookDetailsType = 0;
    int m_maxChapterIndex = 0;
    engine::Ref<engine::Text> m_chapterTitleText;
    engine::Ref<engine::Text> m_bookTitleText;
    engine::Ref<engine::Text> hashTagsText;
    engine::Ref<engine::Image> bookCover_Large;
    engine::Ref<engine::AspectRatioFitter> bookCover_LargeARF;
    engine::Ref<engine::Button> adMyFavouriteBtn;
    engine::Ref<engine::Image> addMyFavourite_Icon;
    std::shared_ptr<engine::Sprite> addMyFavourite_doneSprite, addMyFavourite_notdoneSprite;
    engine::Ref<engine::Button> restartBookBtn;
    engine::Ref<engine::Text> m_chapterDesc;
    bool isContinueStory = false;
    engine::Ref<engine::Text> playText;
    engine::Ref<engine::Text> playResumeText;
    engine::Ref<engine::GameObject> playTicketIcon;
    engine::Ref<engine::Text> playTicketAmountText;
    engine::Ref<engine::Button> playButton, backButton;
    int requiredTicketAmount = 1;
    bool _isOnline = false;
    // 0: added to the favourites, 1: removed.
    std::vector<engine::Ref<engine::GameObject>> toastMsg;
    engine::Ref<Tavrek::Story::UI::UIStoryList> uIStoryList;
    bool isAddedRunning = false, isRemovedRunning = false;

    void AssignMaxChapter(int _num);
    // Fills the page for the book; completes before it returns when list is null.
    engine::Task<> Init(std::shared_ptr<ChapterList> list, std::string bookId);
    void OnPlayButtonClicked();
    // Starts or resumes the chapter: internet, energy (unless resumed), payment and keys, the
    // mid-chapter ad flag, interstitial loads, then the story list enters the story scene.
    engine::Task<> PlayStory();
    void OnChapterButtonClicked() {}
    void OnClick_BackButton();
    void OnClick_RestartBtn(bool restartChapterOnly);
    // Refill after a restart; 0 or less heads the page "Chapter 1" first.
    void ResetUIData(int _number);
    void AddHashTag(const std::string&) {}
    void TestSkipToChapter(int _num);

    // A new instance of the named popup with its T, initialised with param but not shown.
    template <class T>
    static T* ShowPopup(const std::string& name, std::vector<std::any> param) {
        auto* popup = engine::Popups::GetNewInstance(name);
        auto* list = popup ? popup->GetComponent<T>() : nullptr;
        if (list) list->Init(std::move(param));
        return list;
    }

    // The watching key of a chapter of a book.
    static std::string WatchingKey(const std::string& bookId, int chapter) {
        return bookId + "_Watching_Chapter" + std::to_string(chapter);
    }

protected:
    void OnDestroy() override { ClearUIStoryList(); }
    void ClearUIStoryList();
    void SetButtonsInteractable(bool interactable);
    // Play label, price and icon for a started (true) or new chapter.
    void ShowPlayState(bool resume, const std::string& newLabel);
    // Destroys the last story list and makes one for the current chapter.
    void ReplaceStoryList();

private:
    engine::Task<> SetMiddleChapterAdFlag();
    // The spend was refused: the chapter does not start and the reason is shown.
    void ShowSpendFailed();
};
