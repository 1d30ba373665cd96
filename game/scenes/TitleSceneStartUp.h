#pragma once
// What the title scene does when it starts, until the full start-up flow takes its place: the
// home music, the reachability test in restart mode, the company logo, the language panel on a
// first run, and a loading job held until remote configuration has first been activated.
#include "engine/core/Component.h"

namespace game {

class TitleSceneStartUp : public engine::Component {
public:
    // The job held open until the first activation, or -1.
    int remoteConfigJobID = -1;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CloseRemoteConfigJob();
};

}  // namespace game
