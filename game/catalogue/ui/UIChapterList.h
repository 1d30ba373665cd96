#pragma once
// The chapters of a server book as tiles; a tap hides the list and hands the chapter on.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/text/Text.h"
#include "game/catalogue/ChapterList.h"
#include "game/catalogue/ui/UICollection.h"

namespace Tavrek::Story::UI {

class UIChapter : public UIDocument<Chapter> {
public:
    engine::Ref<engine::Text> m_chapterTitle;
    void Init(std::shared_ptr<Chapter> chapter) override;
};

class UIChapterList : public UICollection<ChapterList, Chapter> {
public:
    std::function<void(std::shared_ptr<Chapter>)> onSelectChapter;

    // options[0]: the book id.
    void Init(std::vector<std::any> options) override;
    void OnClick(UIDocument<Chapter>* target) override;

protected:
    UIDocument<Chapter>* AddTile(engine::GameObject& tile) override { return &tile.AddComponent<UIChapter>(); }
};

}  // namespace Tavrek::Story::UI
