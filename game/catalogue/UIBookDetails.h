#pragma once
// A book-details screen. So far: what the start-up and the story state use of it: the book and
// chapter it shows, Play (energy, the story-entry jobs, the reading keys, the hand-over to the
// story list) and the reset after a restart.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class UIBookDetails : public engine::Component {
public:
    std::string bookId;
    int m_chapterIndex = 1;
    int m_maxChapterIndex = 0;
    // Energy spent by Play unless the chapter is resumed.
    int energyPrice = 0;
    std::string chapterTitle;

    void AssignMaxChapter(int num);
    // Play: needs internet and, unless resumed, enough energy.
    engine::Task<> PlayStory();
    // 0 or less sets the chapter title to "Chapter 1"; then the page is filled again.
    void ResetUIData(int _number);
    // The chapter's watching key exists: Play resumes it.
    bool IsResume() const;
};
