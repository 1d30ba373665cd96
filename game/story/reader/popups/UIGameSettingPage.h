#pragma once
// The story scene's settings page: music and sound switches, OK, and back to home (usable once
// a chapter of the main story was finished).
#include "engine/core/scene/Component.h"
#include "engine/ui/widgets/Button.h"

namespace Tavrek::Story::UI {

class UIGameSettingPage : public engine::Component {
public:
    static constexpr const char* staticMusicState = "EnableMusic";
    static constexpr const char* staticSoundState = "EnableSound";

    engine::Ref<engine::Button> enableMusicBtn, disableMusicBtn, enableSoundBtn, disableSoundBtn, okBtn, backToHomeBtn;

    // The story screen's settings button: shows the page and holds auto-play.
    void OnClick_SettingButton();
    void OnClick_OkBtn();
    // Hides the page and lets auto-play move on again.
    void CloseSettingPage();
    void OnClick_BackToHome();
    void ButtonToggleMusic(bool isEnableBGM);
    void ButtonToggleSFX(bool isEnableSFX);

protected:
    void Start() override;

private:
    void ShowSwitches();
};

}  // namespace Tavrek::Story::UI
