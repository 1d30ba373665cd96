/*
 * Small helpers for filling in stage nodes: star rows, numbers, button actions, sizes and sprite
 * loading. They keep no state of their own, and the widget setters ignore a null pointer, so a
 * node may lack some of its parts.
 */
#include "game/stages/StageNodeParts.h"

#include "engine/content/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "game/stages/StageNumber.h"

namespace stage_nodes {

StagesManager* Stages() { return StagesManager::instance; }
PlayFabTitleDataManager* Titles() { return PlayFabTitleDataManager::instance; }

void ProgressTutorial(const std::string& tutorialType, int step) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive(tutorialType, step);
}

float WidthOf(const engine::RectTransform* rect) { return rect ? rect->rect().width : 0.f; }

void SetHeight(engine::LayoutElement* element, float height) {
    if (!element) return;
    // Minimum and preferred get the same value, so the layout is left no range between them.
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
}

void SetStars(const std::vector<engine::Ref<engine::Image>>& stars, int count, const std::shared_ptr<engine::Sprite>& on,
              const std::shared_ptr<engine::Sprite>& off, engine::Text* text) {
    std::string row;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With five stars and count 3 the row reads "★★★☆☆". The cast keeps the comparison signed:
        // a negative count lights none, where an unsigned one would light them all. A count above
        // the size lights every star.
        const bool lit = static_cast<int>(i) < count;
        // An empty image slot is skipped but still adds its character to the text row.
        if (auto* star = stars[i].get()) star->sprite = lit ? on : off;
        row += lit ? "★" : "☆";
    }
    if (text) text->text = row;
}

std::string TwoDigits(int number) { return engine::Format("{0:D2}", number); }

// An id without a readable number gives 0, which callers cannot tell from a real 0.
int NumberAfterLastUnderscore(const std::string& id) { return StageNumber(id).value_or(0); }

void Rebind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first; otherwise a node bound twice would run both actions on one click.
    button->onClick.RemoveAllListeners();
    button->onClick.Add(std::move(action));
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    auto color = image->color;
    color.a = alpha;
    image->color = color;
}

engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(std::string key, std::string failText) {
    auto handle = engine::Addressables::LoadAssetAsync(key, engine::ContentKind::Sprite);
    co_await handle->Task();
    auto sprite = handle->Result<engine::Sprite>();
    // A failed load is logged and still returns null, so callers must check the sprite before
    // using it.
    if (!sprite) engine::Debug::LogError(failText + key + "!");
    co_return sprite;
}

}  // namespace stage_nodes
