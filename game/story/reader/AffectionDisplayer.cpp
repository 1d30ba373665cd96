/*
 * Queues the affection page's downloads when the component wakes, and shows or hides its panel
 * over home.
 */
#include "game/story/reader/AffectionDisplayer.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/home/UIMainScreen.h"

AffectionDisplayer* AffectionDisplayer::instance = nullptr;

void AffectionDisplayer::Awake() {
    instance = this;
    // Both singletons must exist by now; otherwise nothing is queued, and this class does not try
    // again.
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(downloadKeys, MainGameFlow::instance->affectionDisplayerSideStoriesAssestsDownloadJobID);
}

void AffectionDisplayer::OnDestroy() {
    // Compared first, so that destroying an older copy does not unregister a newer one.
    if (instance == this) instance = nullptr;
}

void AffectionDisplayer::EnableAffectionDisplayPanel(bool state, bool, bool) {
    if (container) container->SetActive(state);
    auto* home = UIMainScreen::instance;
    if (!state || !home) return;
    home->EnableTopBarButtons(TopBars::kPage);
    home->SetBackBtnFunction([] {
        // Looked up again at the tap, since home may be gone by then.
        if (UIMainScreen::instance) UIMainScreen::instance->ShowHomeUI();
    });
}
