#pragma once
// The affection page. So far: the download of its side-story contents, queued on the home
// download queue into the start-up's affection job when it is created.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class AffectionDisplayer : public engine::Component {
public:
    static AffectionDisplayer* instance;
    // Addressable keys of the side stories' contents (editor data).
    std::vector<std::string> downloadKeys;
    engine::Ref<engine::GameObject> container;

    // Shown over home with the back and three bars and a back action that returns home.
    void EnableAffectionDisplayPanel(bool state, bool /*shouldFade*/, bool /*isSideStoriesForceCoverUp*/);
    bool IsPanelActive() const { return container && container->activeInHierarchy(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

