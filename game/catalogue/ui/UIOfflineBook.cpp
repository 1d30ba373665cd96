/*
 * Fills the tile once, on its first update, then rebuilds the layout and connects the button.
 */
#include "game/catalogue/ui/UIOfflineBook.h"

#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/language/HashTagManager.h"
#include "game/foundation/language/MultiLanguageManager.h"

namespace Tavrek::Story::UI {

void UIOfflineBook::Update() {
    if (filled_) return;
    // Set before the book is looked at, so m_offlineBook has to be assigned before the first
    // update; a later one isn't displayed.
    filled_ = true;
    if (m_offlineBook) {
        const int lang = MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0;
        const auto& titles = m_offlineBook->title.translationValue;
        // With two titles, language index 2 leaves the title text as it was.
        if (m_title && lang >= 0 && static_cast<size_t>(lang) < titles.size())
            m_title->text = titles[static_cast<size_t>(lang)];
        if (cover) cover->sprite = m_offlineBook->scover;
        if (hashtagDisplay && !m_offlineBook->hashtags.empty() && HashTagManager::instance)
            hashtagDisplay->text = HashTagManager::instance->GetHashTag(m_offlineBook->hashtags.front());
    }
    if (auto* rect = engine::RectTransformOf(gameObject())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (m_btn) m_btn->onClick.Add([this] { m_ClickBtnEvent.Invoke(); }, this);
}

}  // namespace Tavrek::Story::UI
