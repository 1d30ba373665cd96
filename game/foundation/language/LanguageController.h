#pragma once
// Holds the editor's language-control data for the language page.
//
// Persistent: the first instance survives scene loads; a later copy destroys only itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/media/images/Sprite.h"

namespace Tavrek::Story {

// The selectable languages of the language page (a data asset).
struct LanguageControlObj {
    struct LanguageBar {
        std::shared_ptr<engine::Sprite> icon_Language;
        std::string name_Language;
        bool show_language = true;
    };
    int languageType = 0;
    std::vector<LanguageBar> languageBars;
};

class LanguageController : public engine::Component {
public:
    static LanguageController* instance;
    std::shared_ptr<LanguageControlObj> languageControlObj;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrek::Story
