#pragma once
// The story list of the book-details popup ("UIPopupSelectStory"): loads the story scene and
// starts the chapter there, closing the story-list job.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class UIStoryList : public engine::Component {
public:
    // Built-in books have one story per chapter; the target is not read for them.
    void OnClick(const std::string& target = {});

private:
    static engine::Routine IEEnterStory(std::string bookId);
};
