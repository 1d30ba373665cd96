#pragma once
// Home navigation. So far: the set-up job of the start-up (0.5 during its start, closed when set
// up) and, when it becomes active after a chapter has ended, the first-home flag that stops the
// automatic start of chapter 1 ("FinishChapter1Once" = 1).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class UIChangingRoomHotTorvane;

class UIMainScreen : public engine::Component {
public:
    static UIMainScreen* instance;
    engine::Ref<UIChangingRoomHotTorvane> closetNew;
    // Set when the main screen opens after a chapter ended, until it has been shown once.
    bool isFirstTimeHome = false;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
};
