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
// The shelf of the built-in books on the main screen, a tile per book.
void AddOfflineBookshelf(engine::GameObject& canvas);

}  // namespace game
