#include "game/story/reader/AffectionDisplayer.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"

AffectionDisplayer* AffectionDisplayer::instance = nullptr;

void AffectionDisplayer::Awake() {
    instance = this;
    if (AddressableAtHomeHandler::instance && MainGameFlow::instance)
        AddressableAtHomeHandler::instance->DownloadAssests(downloadKeys, MainGameFlow::instance->affectionDisplayerSideStoriesAssestsDownloadJobID);
}

void AffectionDisplayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}
