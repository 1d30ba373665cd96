#include "game/stages/UIMainStoryStoryStageEnding.h"

void UIMainStoryStoryStageEnding::RefreshImageAndLock() {}
void UIMainStoryStoryStageEnding::OpenBtn() {}
void UIMainStoryStoryStageEnding::FixSize() { UIMainStoryStoryStage::FixSize(); }
