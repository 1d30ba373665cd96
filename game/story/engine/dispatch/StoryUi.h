#pragma once
// Small UI steps shared by the story's panel handlers. Every reference may be missing (a scene
// without that panel): the step then does nothing.
#include <string>

#include "engine/core/scene/GameObject.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Tavrek::Story::StoryUi {

// Length of the panels' fades, in seconds of game time.
inline constexpr float kFadeSeconds = 0.5f;

void Show(engine::GameObject* object, bool shown);
void SetInteractable(engine::Button* button, bool interactable);
// Sets a script text, shaped right to left when the current language reads that way.
void SetText(engine::Text* field, const std::string& text);
// One frame of a fade: in, the timer rises from 0 by the frame's duration, out it falls from the
// fade length, and the group's opacity follows timer / length. A step that starts at the end
// sets exactly 1 (in) or 0 (out) and returns false.
bool StepFade(engine::CanvasGroup* group, float& timer, bool fadeIn);

}  // namespace Tavrek::Story::StoryUi
