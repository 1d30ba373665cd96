#pragma once
// What the title scene does when it starts, until the full start-up flow takes its place: the
// home music, the reachability test in restart mode, the company logo, the language panel on a
// first run, a loading job held until remote configuration has first been activated, the guest
// login once the network is up, and the Start button, whose press (once, online, with a language
// chosen) opens the login job and closes it when the login has fetched everything.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class TitleSceneStartUp : public engine::Component {
public:
    static constexpr float kLoginPollSeconds = 0.5f;

    engine::Ref<engine::Button> startBtn;
    // Shows "User ID: " and the backend player id once the account is known (optional).
    engine::Ref<engine::Text> startPageUserIDText;
    // The job held open until the first activation, or -1.
    int remoteConfigJobID = -1;
    int loginJobID = -1;
    bool pressedStart = false;

    void ButtonPressToStart();
    void UpdateStartPageUserIDText();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CloseRemoteConfigJob();
    engine::Routine IELoginFlow();
    engine::Routine IEPressToStart();
};

}  // namespace game
