/*
 * Rebuilds the book-details popup from three sources: the system controller's current book, the
 * cached chapter list and the cover from the file system. The chapter list and the cover are
 * awaited in turn, and the popup is shown last, once its picture and labels are set.
 */
#include "game/catalogue/ui/UILoadingPopup.h"

#include "engine/core/scene/Resources.h"
#include "engine/media/images/Texture2D.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIBookDetails.h"
#include "game/foundation/startup/Config.h"
#include "game/foundation/startup/FileSystem.h"
#include "game/foundation/story/SystemController.h"

namespace Tavrek::Story::UI {

std::shared_ptr<engine::Sprite> UILoadingPopup::PlaceholderCover() {
    static constexpr const char* kPath = "Covers/placeholder.png";
    auto texture = std::make_shared<engine::Texture2D>(1, 1, kPath);
    // When the bytes can't be loaded the texture keeps its 1 by 1 size, so the sprite below still
    // gets a valid rectangle.
    if (auto bytes = engine::Resources::LoadBytes(kPath)) texture->LoadImage(*bytes);
    return engine::Sprite::Create(
        texture, engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

engine::Task<> UILoadingPopup::BackHomeBookDetail() {
    auto* system = SystemController::instance;
    if (!system) co_return;
    const std::string bookId = system->bookID;
    // This reference outlives the wait below because inserting into a std::map doesn't move its
    // other entries.
    auto& list = m_cachedChapterList[bookId];
    if (!list) {
        auto config = Config::Instance();
        auto fetched = std::make_shared<ChapterList>(bookId, config ? config->api.url : std::string());
        co_await fetched->Fetch();
        // Stored only after the fetch has finished: if it throws, the entry stays null and the
        // next call fetches again.
        list = fetched;
    }
    auto* popup = engine::Popups::GetNewInstance("UIPopupBookDetails");
    if (!popup) co_return;
    std::shared_ptr<engine::Sprite> cover;
    if (auto* files = Utility::FileSystem::Instance())
        cover = co_await files->LoadSprite("", "books/" + bookId + "/bookcover.png");
    // The cover catalogue may hold nothing for the book: the page shows the placeholder rather
    // than waiting for a cover that never comes.
    if (!cover) cover = PlaceholderCover();
    auto* details = popup->GetComponent<UIBookDetails>();
    if (details) {
        details->AssignMaxChapter(system->maxhapterID);
        details->Init(list, bookId);
    }
    popup->SetImage("Cover", cover);
    popup->SetLabel("BookTitle", system->book_name);
    // Covers a null list, an empty list and a null first record; each gives an empty chapter
    // title.
    const bool hasChapter = list->documents && !list->documents->empty() && list->documents->front();
    popup->SetLabel("ChapterTitle", hasChapter ? list->documents->front()->title : std::string());
    popup->SetLabel("Description", system->book_desc);
    popup->Show();
}

}  // namespace Tavrek::Story::UI
