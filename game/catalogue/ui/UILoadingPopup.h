#pragma once
// Reopens the book-details page of the current book (SystemController.bookID), with its chapter
// list fetched once per book and kept.
#include <map>
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "engine/media/images/Sprite.h"
#include "game/catalogue/ChapterList.h"

namespace Tavrek::Story::UI {

class UILoadingPopup : public engine::Component {
public:
    static inline UILoadingPopup* instance = nullptr;
    std::map<std::string, std::shared_ptr<ChapterList>> m_cachedChapterList;

    engine::Task<> BackHomeBookDetail();
    // The picture shown while a book has no cover of its own.
    static std::shared_ptr<engine::Sprite> PlaceholderCover();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Tavrek::Story::UI
