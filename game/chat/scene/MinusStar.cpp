/*
 * Plays one cost label from set-up to its own destruction. Init puts the label in its starting
 * state, then queues the tweens, whose last step removes the object, so a label serves for a
 * single Init.
 */
#include "game/chat/scene/MinusStar.h"

#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"

void MinusStar::Init(int token) {
    auto* label = GetComponent<engine::Text>();
    auto* rect = engine::RectTransformOf(gameObject());
    // Without both a text and a rect nothing is animated, and the object is not destroyed either.
    if (!label || !rect) return;
    label->text = engine::Format("-{0}", token);
    auto color = label->color;
    color.a = 0;
    label->color = color;
    auto position = rect->anchoredPosition();
    position.y = 35;
    rect->SetAnchoredPosition(position);
    // The callback runs about 2.1 s later (0.1 + 1 + 1), so it holds a reference it can test
    // instead of a bare pointer.
    engine::Ref<engine::GameObject> self = &gameObject();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::TweenFade(*label, 1, 0.1f))
        .Append(engine::TweenAnchorPosY(*rect, 70, 1))
        .Append(engine::TweenFade(*label, 0, 1))
        .AppendCallback([self] {
            if (self) engine::Destroy(self.get());
        });
    sequence.SetTarget(&gameObject());
}
