#pragma once
// A tile of one built-in book: at its first update it shows the book's title in the current
// language, its small cover and first hashtag, and its button raises m_ClickBtnEvent.
#include <memory>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/catalogue/OfflineBook.h"

namespace Tavrek::Story::UI {

class UIOfflineBook : public engine::Component {
public:
    engine::Ref<engine::Image> cover;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> hashtagDisplay;
    engine::Ref<engine::Button> m_btn;
    std::shared_ptr<OfflineBook> m_offlineBook;
    engine::Event<> m_ClickBtnEvent;

    void Update() override;

private:
    bool filled_ = false;
};

}  // namespace Tavrek::Story::UI
