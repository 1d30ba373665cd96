/*
 * Rebuilds a text description of the stage in LateUpdate from the two character collections of
 * CharactersHandler. Each active figure yields a line such as "Ann (smile) at left", its place
 * chosen by NearestPosition.
 */
#include "game/story/characters/UICharacterStage.h"

#include <cmath>

#include "game/story/characters/CharactersHandler.h"

namespace Tavrek::Story {

namespace {

// Compares horizontal distance alone. The comparison is strict, so a tie goes to the label listed
// first: a figure midway between "left" and "middle" reads "left".
const char* NearestPosition(const CharactersHandler& stage, float x) {
    static const char* const kLabels[] = {"outer-left", "left", "middle", "right", "outer-right"};
    const char* nearest = kLabels[0];
    float best = INFINITY;
    for (const char* label : kLabels) {
        const float d = std::fabs(stage.GetPosition(label).x - x);
        if (d < best) best = d, nearest = label;
    }
    return nearest;
}

}  // namespace

void UICharacterStage::LateUpdate() {
    auto* text = label.get();
    if (!text || !CharactersHandler::HasInstance()) return;
    const CharactersHandler& stage = *CharactersHandler::Instance();
    std::string lines;
    auto add = [&](const Character& c) {
        auto* figure = c.m_instance.get();
        // Characters without a figure, or with a switched-off one, get no line.
        if (!figure || !figure->activeSelf()) return;
        auto* ani = figure->GetComponent<engine::SkeletonAnimation>();
        const std::string expression = ani ? ani->AnimationName() : std::string();
        lines += (lines.empty() ? "" : "\n") + c.name + (expression.empty() ? "" : " (" + expression + ")") + " at " +
                 NearestPosition(stage, figure->transform().position().x);
    };
    for (const auto& c : stage.m_loadedAssets) add(c);
    for (const auto& c : stage._characterList) add(c);
    // Assigned only on a difference, so an unchanged stage does not rewrite the text each frame.
    if (text->text.get() != lines) text->text = lines;
}

}  // namespace Tavrek::Story
