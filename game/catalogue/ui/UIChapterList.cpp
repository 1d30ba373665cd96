/*
 * Binds chapter records to tiles and builds the book's chapter collection from the configured API
 * address.
 */
#include "game/catalogue/ui/UIChapterList.h"

#include "engine/ui/popups/UIPopup.h"
#include "game/foundation/startup/Config.h"

namespace Tavrek::Story::UI {

void UIChapter::Init(std::shared_ptr<Chapter> chapter) {
    UIDocument::Init(chapter);
    if (m_chapterTitle && chapter) m_chapterTitle->text = chapter->title;
}

void UIChapterList::Init(std::vector<std::any> options) {
    UICollection::Init(options);
    auto config = Config::Instance();
    // No options give an empty book id; a first option that holds anything but a std::string makes
    // any_cast throw.
    const std::string bookId = options.empty() ? std::string() : std::any_cast<std::string>(options[0]);
    collection = std::make_shared<ChapterList>(bookId, config ? config->api.url : std::string());
    if (m_fetchOnAwake) Fetch({});
}

void UIChapterList::OnClick(UIDocument<Chapter>* target) {
    // The group stops drawing and taking input before the callback runs; the base Init turns it
    // back on.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.f);
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (onSelectChapter && target) onSelectChapter(target->document);
    if (auto* popup = GetComponentInParent<engine::UIPopup>()) popup->Hide();
}

}  // namespace Tavrek::Story::UI
