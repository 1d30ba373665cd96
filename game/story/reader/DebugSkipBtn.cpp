/*
 * Wires two buttons to StoryHandler, one that skips the story and one that jumps to a typed row
 * index.
 */
#include "game/story/reader/DebugSkipBtn.h"

#include "engine/text/Numbers.h"
#include "game/story/engine/dispatch/StoryHandler.h"

namespace Tavrek::Story::UI {

void DebugSkipBtn::Start() {
    if (m_skipBtn) m_skipBtn->onClick.Add([] { StoryHandler::Instance()->SkipStory(); });
    if (m_JumpBtn) m_JumpBtn->onClick.Add([this] { OnClickInputPlot(); }, this);
}

void DebugSkipBtn::OnClickInputPlot() {
    int value = 0;
    if (!inputNum || !engine::TryParseInt(inputNum->text(), value)) return;
    // Set only after a successful parse, so plotNum keeps the last valid number.
    plotNum = value;
    StoryHandler::Instance()->JumpStory(plotNum);
}

}  // namespace Tavrek::Story::UI
