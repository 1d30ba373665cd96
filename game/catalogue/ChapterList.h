#pragma once
// The chapters of one book ("books/<server book id>/chapters") and the stories of one chapter
// ("books/<server book id>/chapters/<chapter>/stories"). The server id of an event side story is
// its title-data id in the current language; other books keep their own id.
#include <string>

#include "game/catalogue/Chapter.h"
#include "game/catalogue/Collection.h"

// The server id under which a book's chapters are listed.
std::string ServerBookId(const std::string& bookId);

class ChapterList : public Collection<Chapter> {
public:
    ChapterList(std::string _bookId, std::string apiUrl);
    std::string bookId;
    std::string serverBookId;
    // The request path of the list.
    std::string Path() const { return "books/" + serverBookId + "/chapters"; }
    void Dispose() override;

protected:
    engine::Task<std::optional<DocumentList>> SendFetchRequest(std::vector<std::string> populates) override;
};

class StoryList : public Collection<Tavrek::Story::Story> {
public:
    StoryList(std::string _bookId, int _chapterIndex, std::string apiUrl);
    std::string bookId;
    std::string serverBookId;
    int chapterIndex = 0;
    std::string Path() const;
    void Dispose() override;

protected:
    engine::Task<std::optional<DocumentList>> SendFetchRequest(std::vector<std::string> populates) override;
};
