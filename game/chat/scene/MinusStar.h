#pragma once
// The floating "-N" shards label: starts at height 35, transparent; fades in over 0.1 s, rises to
// 70 over 1 s, fades out over 1 s and is destroyed.
#include "engine/core/scene/Component.h"

class MinusStar : public engine::Component {
public:
    static inline MinusStar* instance = nullptr;
    void Init(int token);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
