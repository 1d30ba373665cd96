#pragma once
// The target carousel on the monster row: each spawned monster's resting point, the position the
// player has turned to, and the lay-out the turn engine asks for at spawns, target changes and
// falls. The least of it so far: the entries are kept and the lay-out moves nothing.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class BattleTargetMonsterController : public engine::Component {
public:
    struct MonsterTransform {
        engine::Vector3 monsterMiddlePoint;  // the monster's resting position when it spawned
        engine::Ref<engine::Transform> monsterTarget;
        engine::Ref<engine::Image> monsterImage;
    };

    static inline BattleTargetMonsterController* instance = nullptr;

    int previousMonsterIndex = 0;
    int currentMonsterIndex = 0;
    float switchInterval = 0.5f;
    float lastSwitchTime = 0;
    bool isAnimating = false;
    bool canDrag = true;
    std::vector<MonsterTransform> monsterTransformList;

    // The two arrow buttons.
    void OnClickChangeTarget(bool isLeft);
    // Lays the carousel out; _spawn after a wave's monsters were placed.
    void UpdateMonsterUI(bool _spawn);
    // The last entry of that transform, or a new empty entry.
    MonsterTransform ReadMonsterTransform(engine::Transform* _transform) const;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
