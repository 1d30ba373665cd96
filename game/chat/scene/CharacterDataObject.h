#pragma once
// A contact row of the chat scene: icon, shown name, last line and its time, and the character
// key. Tapping it switches the conversation to that character and says "hi".
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CharacterDataObject : public engine::Component {
public:
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> lastChatText;
    engine::Ref<engine::Text> lastTimeText;
    std::string realName;  // the character key

    void OnClickChooseCharacter();
    // White names in dark mode ("darkMode" 1), black otherwise.
    void ChangeTextColor();
};
