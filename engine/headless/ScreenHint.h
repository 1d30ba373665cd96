#pragma once
// What the text view says of an object beyond what it draws, for a player reading the screen as
// text: a label for a control that shows no text of its own (an invisible tap area, a picture
// button), whether a control stands aside from the play (a settings or currency button that is
// always there: a screen whose only tappable controls stand aside says to wait), and, on a text
// whose letters a typewriter fades in, that it is still being revealed and what of it is fully
// shown (the text view reads only that until the reveal ends).
#include <string>

#include "engine/core/scene/Component.h"

namespace engine {

class ScreenHint : public Component {
public:
    std::string label;
    bool aside = false;
    bool revealing = false;
    std::string revealed;  // while revealing: the fully shown start of the text, as written (rich text)
};

}  // namespace engine
