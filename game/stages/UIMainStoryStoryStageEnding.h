#pragma once
// An ending node: a story node whose picture has an on and an off form and which, while the
// ending is locked, explains how to unlock it instead of opening the chapter.
#include "game/stages/UIMainStoryStoryStage.h"

class UIMainStoryStoryStageEnding : public UIMainStoryStoryStage {
public:
    void RefreshImageAndLock() override;
    void OpenBtn() override;
    void FixSize() override;

private:
    // plainKey: the picture's key was in the catalogue, so a locked ending is tinted.
    engine::Task<> ShowEndingPicture(std::string key, bool plainKey);
};
