#pragma once
// The story-stage book-details popup ("UIPopupStoryStageBookDetails"), opened for a story node
// of the stage map and by the first-play start of chapter 1.
#include <functional>
#include <string>

#include "game/catalogue/UIBookDetails.h"

class UIStoryStageBookDetail : public UIBookDetails {
public:
    // Chapter count of a built-in book (the built-in book data; "Offline1" has three).
    static constexpr int kOfflineChapterCount = 3;

    // The chapter is the number after the stage id's last "_"; sets the story state on
    // SystemController and the energy price, and starts recording the book's downloaded content.
    engine::Task<> Init(std::string _bookId, std::string _stageID, int _energyRequired,
                        bool _isAffectionRewardRestartPopup, std::function<void()> finishStoryFetchCallback);
};
