#include "game/story/reader/popups/UIPopupRewardStar.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/story/reader/popups/ChapterEndRoad.h"

namespace Tavrek::Story::UI {
namespace {

namespace road = ChapterEndRoad;

// Runs past the story scene: the chapter's star key is written only once the shard is granted,
// so a failed grant leaves the star to be claimed again.
engine::Task<> GrantStar(std::string starKey) {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return;
    if (co_await data->ModifyRewardItem("currency_shards", 1, false, "Story")) data->PlayerPrefsSetInt(starKey, 1);
    else engine::Debug::LogWarning("The star of " + starKey + " was not granted");
}

}  // namespace

void UIPopupRewardStar::Start() {
    if (getStarBtn) getStarBtn->onClick.Add([this] { OnClickGetStar(); }, this);
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
}

void UIPopupRewardStar::OnClickGetStar() {
    AudioManager::PlayClick();
    if (getStarBtn) getStarBtn->interactable = false;
    StartRoutine(AddStar());
}

engine::Routine UIPopupRewardStar::AddStar() {
    GrantStar("StarRewardGot_Chapter" + std::to_string(road::ChapterNumber()));
    co_await engine::WaitForSeconds(0.5f);
    if (!engine::Prefs::HasKey("FirstShowRateUs")) road::OpenRateUs();
    else road::InterstitialOrHome();
    gameObject().SetActive(false);
}

}  // namespace Tavrek::Story::UI
