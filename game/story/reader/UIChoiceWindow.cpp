/*
 * Carries out the pick of a story option: it charges diamonds unless the option is free, marks it
 * taken, saves its variables and jumps to its branch. A pick refused before or during payment
 * leaves the menu and its options in place, so another can follow.
 */
#include "game/story/reader/UIChoiceWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/story/engine/ChoiceVarFunction.h"
#include "game/story/engine/StoryHandler.h"
#include "game/story/engine/StoryPrefs.h"

namespace Tavrek::Story::UI {

namespace {
std::string TakenKey(const Choice& choice) { return StoryHandler::Instance()->bookId() + "/Choice_" + choice.name; }
}  // namespace

bool UIChoiceWindow::IsFree(const Choice& choice) const {
    return choice.cost <= 0 || engine::Prefs::GetInt(TakenKey(choice), 0) > 0;
}

engine::Task<bool> UIChoiceWindow::OnClick_Choice(size_t index) {
    if (index >= m_choices.size()) co_return false;
    // Copied, because m_choices is cleared below and may change while the spend is awaited.
    const Choice choice = m_choices[index];
    if (!IsFree(choice)) {
        auto* data = PlayFabUserDataManager::instance;
        if (!data || data->ReadRewardItemAmount("currency_diamonds") < choice.cost) {
            IAPPackPopup::notEnoughType = 0;
            if (IAPPackPopup::instance) IAPPackPopup::instance->EnablePopup(true, false);
            co_return false;
        }
        if (!co_await data->ModifyRewardItem("currency_diamonds", -choice.cost, false, "StoryPremiumChoice"))
            co_return false;
    }
    isShown = false;
    auto* story = StoryHandler::Instance();
    // Marked only once the spend has succeeded; earlier, a failed payment would make the option
    // free.
    StoryPrefs::SetInt(TakenKey(choice), 1);
    // The name without its last character is passed on: "12A" gives "12".
    ChoiceVarFunction::SaveChoiceVar(choice, story->bookId(), choice.name.substr(0, choice.name.size() - 1));
    // The search starts from m_plotIndex, so it must run before the reset below.
    Plot* branch = story->FindPlot("@Choice", choice.name, m_plotIndex);
    m_plotIndex = 0;
    m_choices.clear();  // the branch may build the next menu at once
    if (!branch) {
        engine::Debug::LogError("No branch \"@Choice " + choice.name + "\" for the picked option");
        co_return false;
    }
    story->JumpTo(branch->id);
    co_return true;
}

}  // namespace Tavrek::Story::UI
