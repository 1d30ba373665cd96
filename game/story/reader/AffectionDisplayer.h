#pragma once
// The affection page. So far: the download of its side-story contents, queued on the home
// download queue into the start-up's affection job when it is created.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class AffectionDisplayer : public engine::Component {
public:
    static AffectionDisplayer* instance;
    // Addressable keys of the side stories' contents (editor data).
    std::vector<std::string> downloadKeys;

protected:
    void Awake() override;
    void OnDestroy() override;
};

