#pragma once
// The popups on the way into a chapter: the book details ("UIPopupBookDetails"), the
// story-stage book details ("UIPopupStoryStageBookDetails"), the hidden story list
// ("UIPopupSelectStory"), the restart popup ("UIPopupRestartBook") and the rate-us prompt
// ("UIPopupRateUs").
namespace engine {
class GameObject;
}

namespace game {

void RegisterBookPopups();
// The shelf of the built-in books, on an object of the main screen.
void AddOfflineBookshelf(engine::GameObject& holder);

}  // namespace game
