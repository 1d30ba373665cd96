#pragma once
// What the stage map's nodes share: the tap sound, tutorial steps, heights from widths, star rows
// and their text, two-digit numbers, and loading a node picture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks/Task.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"

class PlayFabTitleDataManager;
class StagesManager;

namespace stage_nodes {

StagesManager* Stages();
PlayFabTitleDataManager* Titles();

void ProgressTutorial(const std::string& tutorialType, int step);

// Width of the rectangle (0 without one).
float WidthOf(const engine::RectTransform* rect);
// Minimum and preferred height.
void SetHeight(engine::LayoutElement* element, float height);

// Star i gets the on sprite when i < count, else the off sprite; the text (when present) shows the
// same row as "★★☆".
void SetStars(const std::vector<engine::Ref<engine::Image>>& stars, int count, const std::shared_ptr<engine::Sprite>& on,
              const std::shared_ptr<engine::Sprite>& off, engine::Text* text);

std::string TwoDigits(int number);
// The integer after the id's last "_"; 0 when there is none.
int NumberAfterLastUnderscore(const std::string& id);

// Removes the button's listeners and binds it to the action.
void Rebind(engine::Button* button, std::function<void()> action);
void SetInteractable(engine::Button* button, bool interactable);
void SetActive(engine::GameObject* object, bool active);
// The colour with its alpha replaced.
void SetAlpha(engine::Image* image, float alpha);

// The sprite of an addressable key; null, with failText + key + "!" logged as an error, when it
// cannot be loaded.
engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(std::string key, std::string failText);

}  // namespace stage_nodes
