#pragma once
// Scene data of the story's phone and text-box screens: the messenger popup "UIPopupMessenger",
// the call screen with its command, and the comic and headphone boxes with theirs.
#include "engine/core/scene/GameObject.h"

namespace game {

void RegisterStoryPopups();
// Under the story canvas.
void BuildStoryPhoneScreens(engine::GameObject& canvas);

}  // namespace game
