#pragma once
// One hopping dot of a chat bubble's typing indicator: after its start delay it jumps in place
// again and again until stopped; Stop also removes the dot.
#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/RectTransform.h"

namespace Tavrek::Story::UI {

class UIJumpEffect : public engine::Component {
public:
    float m_jumpPower = 1;
    float m_duration = 1;
    bool m_playOnAwake = false;
    float m_awakePlayDelay = 0;

    engine::Task<> Play(float delay);
    void Jump();
    void Stop();
    bool jumping() const { return m_sequence.IsActive(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Tween m_sequence;
    engine::CancellationTokenSource m_cts;
};

}  // namespace Tavrek::Story::UI
