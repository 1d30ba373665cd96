#pragma once
// Which story the player is in, carried from the main screen into the story scene and back:
// the current book, chapter and story stage, the book's display data, the book-details screen
// that started it, the flags telling the main screen which page to reopen, and the reading
// position of the chapter, saved when the application pauses, resumes or quits in a story and,
// so that a crash loses no more than the settings store's last second, whenever play moves to
// another row.
//
// Persistent: the first instance survives scene loads; a later copy destroys only itself.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

#include "game/catalogue/ui/UIBookDetails.h"

namespace Tavrek::Story {
class StoryHandler;
}

class SystemController : public engine::Component {
public:
    static SystemController* instance;
    std::string bookID;
    int chapterID = 0;
    int maxhapterID = 0;
    std::string book_author;
    std::string book_desc;
    std::string book_name;
    std::string storyStageID;
    engine::Ref<UIBookDetails> uIBookDetails;
    std::vector<std::string> book_hashtags;
    bool ShowBackHomeBookDetails = false;
    bool ShowBackHomeSideStories = false;
    bool ShowBackHomeGallery = false;
    bool ShowBackHomeGalleryLibrary = false;
    bool ShowBackHomeStagePageStoryMap = false;
    bool ShowBackHomeStagePageZoneList = false;
    bool ShowBackHomeCardInventory = false;
    bool ShowBackHomeQuestZone = false;
    bool ShowBackHomeGacha = false;
    bool ShowBackHomeMaterialShop = false;
    bool _doneStory = false;
    bool _isMessage = false;

    // A new book also ends any messenger state left by the last chapter.
    void AssignBookID(const std::string& bookId);
    const std::string& GetBookID() const { return bookID; }
    void AssignChapterID(int chapterId) { chapterID = chapterId; }
    int GetChapterID() const;
    void AssignMaxChapterID(int maxChapterId) { maxhapterID = maxChapterId; }
    int GetMaxChapterID() const { return maxhapterID; }
    void AssignBookAuthor(const std::string& author) { book_author = author; }
    const std::string& GetBookAuthor() const { return book_author; }
    void AssignBookInfo(const std::string& desc) { book_desc = desc; }
    const std::string& GetBookInfo() const { return book_desc; }
    void AssignBookName(const std::string& bookName) { book_name = bookName; }
    const std::string& GetBookName() const { return book_name; }
    void AssignBookHashtags(std::vector<std::string> hashtags) { book_hashtags = std::move(hashtags); }
    const std::vector<std::string>& GetBookHashtags() const { return book_hashtags; }
    void AssignStoryStageID(const std::string& stageID) { storyStageID = stageID; }
    const std::string& GetStoryStageID() const { return storyStageID; }
    void AssignUIBookDetails(UIBookDetails* details) { uIBookDetails = details; }
    UIBookDetails* GetBookDetails() const { return uIBookDetails.get(); }

    void ShouldShowBookDetails(bool value) { ShowBackHomeBookDetails = value; }
    bool ReadShowBookDetails() const { return ShowBackHomeBookDetails; }
    void ShouldShowSideStories(bool value) { ShowBackHomeSideStories = value; }
    bool ReadShowSideStories() const { return ShowBackHomeSideStories; }
    void ShouldShowGallery(bool value) { ShowBackHomeGallery = value; }
    bool ReadShowGallery() const { return ShowBackHomeGallery; }
    void ShouldShowGalleryLibrary(bool value) { ShowBackHomeGalleryLibrary = value; }
    bool ReadShowGalleryLibrary() const { return ShowBackHomeGalleryLibrary; }
    void ShouldShowStagePageStoryMap(bool value) { ShowBackHomeStagePageStoryMap = value; }
    bool ReadShowStagePageStoryMap() const { return ShowBackHomeStagePageStoryMap; }
    void ShouldShowStagePageZoneList(bool value) { ShowBackHomeStagePageZoneList = value; }
    bool ReadShowStagePageZoneList() const { return ShowBackHomeStagePageZoneList; }
    void ShouldShowCardInventory(bool value) { ShowBackHomeCardInventory = value; }
    bool ReadShowCardInventory() const { return ShowBackHomeCardInventory; }
    void ShouldShowQuestZone(bool value) { ShowBackHomeQuestZone = value; }
    bool ReadShowQuestZone() const { return ShowBackHomeQuestZone; }
    void ShouldShowGacha(bool value) { ShowBackHomeGacha = value; }
    bool ReadShowGacha() const { return ShowBackHomeGacha; }
    void ShouldShowMaterialShop(bool value) { ShowBackHomeMaterialShop = value; }
    bool ReadShowMaterialShop() const { return ShowBackHomeMaterialShop; }

    // Sets chapterID and writes bookID_ChapterIndex (developer menu).
    void DebugAssignChapterID(int chapterId);
    // The saved row of that chapter of the current book (0 when none); the screen is not read.
    int GetRecordPlotID(UIBookDetails* details, int chapter) const;
    // Restart of the current chapter: its row 0, its watching key deleted.
    void ResetRecordPlotID();
    // Restart of the current book: chapters 1 to the current one back to row 0, chapter index 1.
    void ClearRecordPlotID();
    // The reading-position save (skipped after the chapter ended or in the messenger).
    void SaveRecord();
    void ReadyMessageStateAndSaveRecord();
    void ExitMessageState();
    // Loads the main screen under a new loading job; saves nothing itself.
    void SaveGameRecordAndLoadScene();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Saves the reading position once a row other than the last one saved is playing.
    void LateUpdate() override;

private:
    enum class Restart { Chapter, Book };
    void RefreshScreens(Restart restart);
    void SaveMessageRecord();
    static bool InStoryScene();
    // The handler and row of the last save, so an unchanged row is not written every frame.
    engine::Ref<Tavrek::Story::StoryHandler> savedHandler_;
    int savedRow_ = -1;
    void NoteSaved();
};
