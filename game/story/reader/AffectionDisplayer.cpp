#include "game/story/reader/AffectionDisplayer.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"

AffectionDisplayer* AffectionDisplayer::instance = nullptr;

void AffectionDisplayer::Awake() {
    instance = this;
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(downloadKeys, MainGameFlow::instance->affectionDisplayerSideStoriesAssestsDownloadJobID);
}

void AffectionDisplayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}
