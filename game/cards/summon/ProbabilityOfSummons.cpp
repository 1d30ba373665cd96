/*
 * Fills a popup with one row per entry of the pool called PoolName, showing name, stars and
 * percentage. Start hooks the two buttons and sets the flag that DisplayProbabilities checks
 * before doing anything. Opening clears the old rows, looks the pool up again, sums its weights
 * once and copies the row template for each node. Closing, disabling and destroying all go through
 * ClearPopup, which owns the removal of the rows recorded in rows_.
 */
#include "game/cards/summon/ProbabilityOfSummons.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardParts.h"
#include "game/cards/GachaUIManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

using engine::Debug;

std::string ProbabilityOfSummons::Percent(int weight, long long total) {
    // Both numbers become floats before the division, since an integer division would cut the
    // share to 0: weight 1 of total 4 gives 0.25, shown as "25.00%". The total must not be zero;
    // PopulateInfoWindow takes care of that.
    const float percent = static_cast<float>(weight) / static_cast<float>(total) * 100.f;
    return engine::Format("{0:F2}%", percent);
}

void ProbabilityOfSummons::Start() {
    gachaUIManager_ = GachaUIManager::instance;
    titleDataManager_ = PlayFabTitleDataManager::instance;
    // With either manager absent the buttons stay unhooked and isInitialized_ stays false, so a
    // direct call to DisplayProbabilities is turned away with a warning.
    if (!gachaUIManager_ || !titleDataManager_) {
        if (!gachaUIManager_) Debug::LogError("GachaUIManager not found! 😱");
        if (!titleDataManager_) Debug::LogError("TitleDataManager not found! 😱");
        Debug::LogError("Critical components missing! Cannot initialize. 😱");
        return;
    }
    if (auto* open = CheckInfo.get()) {
        // Earlier listeners are dropped so that one press opens the popup once.
        open->onClick.RemoveAllListeners();
        open->onClick.Add([this] { DisplayProbabilities(); });
    }
    if (auto* close = CloseButton.get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.Add([this] { OnClick_CloseButton(); });
    }
    cards::SetActive(PopUpWindow.get(), false);
    isInitialized_ = true;
}

void ProbabilityOfSummons::OnDisable() { ClearPopup(); }
void ProbabilityOfSummons::OnDestroy() { ClearPopup(); }

void ProbabilityOfSummons::DisplayProbabilities() {
    if (!isInitialized_) {
        Debug::LogWarning("Component not properly initialized! 😓");
        return;
    }
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    // Opening twice without closing would otherwise append a second set of rows below the first.
    ClearPopup();
    cards::SetActive(PopUpWindow.get(), true);
    // The window is already visible here, so an unknown pool leaves it open without rows.
    const auto* pool = GachaUIManager::instance ? GachaUIManager::instance->GetPoolData(PoolName) : nullptr;
    if (!pool) {
        Debug::LogWarning("Pool '" + PoolName + "' not found! 😓");
        return;
    }
    const long long total = summon::TotalWeight(*pool);
    if (!InfoWindow || !Content) return;
    for (const auto& node : pool->Nodes) {
        auto& row = engine::Instantiate(*InfoWindow, Content.get());
        // The template may be kept inactive in the scene, and a copy of it would start out
        // inactive too.
        row.SetActive(true);
        // The row is recorded before it is filled, so ClearPopup can remove it even if filling it
        // fails halfway.
        rows_.emplace_back(&row);
        PopulateInfoWindow(row, node.ResultItem, node.Star, node.Weight, total);
    }
    if (showDebugLogs) Debug::Log(engine::Format("Showed {0} rates of {1}", static_cast<int>(rows_.size()), PoolName));
}

void ProbabilityOfSummons::PopulateInfoWindow(engine::GameObject& row, const std::string& cardId, int star, int weight,
                                              long long total) {
    // A standard exception in one row is logged here and the loop goes on with the remaining
    // entries.
    try {
        const auto* card = PlayFabTitleDataManager::instance ? PlayFabTitleDataManager::instance->ReadCardData(cardId)
                                                             : nullptr;
        if (!card) Debug::LogWarning("Card " + cardId + " is not in the card table");
        cards::SetText(&row, "NameText - RTLTMP", card ? card->cardName : "Unknown Card");
        // Child k - 1 is the star of rank k: a card with star 3 shows children 0 to 2 and hides 3
        // and 4. The childCount bound lets a template with fewer than five stars work.
        if (auto* rank = row.Find("Rank"))
            for (int k = 1; k <= 5 && k <= rank->childCount(); ++k) rank->GetChild(k - 1)->SetActive(star >= k);
        // A pool whose weights add up to zero shows "0.00%", as Percent(0, 1) avoids dividing by
        // zero.
        cards::SetText(&row, "PercentText - RTLTMP", total > 0 ? Percent(weight, total) : Percent(0, 1));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error populating info window: ") + e.what());
    }
}

void ProbabilityOfSummons::OnClick_CloseButton() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    ClearPopup();
}

// May be called repeatedly: once rows_ is empty, a further call just hides the window again.
void ProbabilityOfSummons::ClearPopup() {
    cards::SetActive(PopUpWindow.get(), false);
    for (const auto& row : rows_)
        if (row) engine::Destroy(row.get());
    rows_.clear();
}
