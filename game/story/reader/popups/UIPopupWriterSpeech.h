#pragma once
// The writer's note at the start of a chapter: the book's description and author.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/ui/text/Text.h"

namespace Tavrek::Story::UI {

class UIPopupWriterSpeech : public engine::Component {
public:
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> authorText;

    void AssignBookInfo(const std::string& _info) {
        if (infoText) infoText->text = _info;
    }
    void AssignBookAuthor(const std::string& _author) {
        if (authorText) authorText->text = _author;
    }
};

}  // namespace Tavrek::Story::UI
