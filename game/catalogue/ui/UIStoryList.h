#pragma once
// The stories of one chapter ("UIPopupSelectStory"). The book details make one per chapter and
// keep it hidden: its OnClick loads the story scene and starts the chapter there. A built-in
// book has no collection: its chapter script ships with the game.
#include <memory>
#include <string>

#include "engine/core/tasks/Routine.h"
#include "engine/ui/text/Text.h"
#include "game/catalogue/ChapterList.h"
#include "game/catalogue/ui/UICollection.h"

namespace Tavrek::Story::UI {

using Tavrek::Story::Story;

class UIStory : public UIDocument<Story> {
public:
    engine::Ref<engine::Text> m_storyId;
    engine::Ref<engine::Text> m_time;
    // Shows the name (the id when unnamed) and the creation time of the id's first eight hex
    // digits, in local time.
    void Init(std::shared_ptr<Story> story) override;
    // "h:mm:ss tt" of the seconds since 1970 that the id's first eight hex digits give.
    static std::string CreationTime(const std::string& id);
};

class UIStoryList : public UICollection<StoryList, Story> {
public:
    std::string m_bookId;
    int m_chapterIndex = 0;
    std::string m_nextScene;

    // param: book id (string), chapter (int).
    void Init(std::vector<std::any> param) override;
    // Tiles for the last story of the chapter only.
    engine::Task<> Fetch(std::vector<std::string> populates) override;
    void OnClick(UIDocument<Story>* target) override;

protected:
    UIDocument<Story>* AddTile(engine::GameObject& tile) override { return &tile.AddComponent<UIStory>(); }

private:
    static engine::Routine IEEnterStory(std::string bookId, std::string scene, std::shared_ptr<Story> story);
};

}  // namespace Tavrek::Story::UI
