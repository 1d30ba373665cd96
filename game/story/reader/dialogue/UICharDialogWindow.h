#pragma once
// The character dialogue window: lines of speakers and of the player, with the speaker's entry
// move ("*L*", "*SL*", "*R*", "*ML*", "*MR*", else "enters"; in normal mode only), the name tag
// (the stored name for the player) and thought lines ($"...") on their own background. It also
// runs the "@dialog box" rows (shakes, sets) outside the messenger; in the messenger such a row
// passes on.
#include "engine/core/scene/GameObject.h"
#include "game/story/reader/dialogue/UIDialogWindowBase.h"

namespace Tavrek::Story::UI {

class UICharDialogWindow : public UIDialogWindowBase<UICharDialogWindow> {
public:
    engine::Ref<engine::Text> m_actorNameLabel;
    engine::Ref<engine::GameObject> m_think;
    engine::Ref<engine::Image> dialogLayoutgrp;
    std::shared_ptr<engine::Sprite> defultbg;
    std::shared_ptr<engine::Sprite> thinkBg;

    // Speakers enter only in the normal dialogue type.
    static bool showCharacter();

    void OnPlotExecute(Plot& plot) override;
    void OnDialogExecute(Plot& plot) override;

private:
    engine::Task<> ExecuteLine(Plot& row);
};

}  // namespace Tavrek::Story::UI
