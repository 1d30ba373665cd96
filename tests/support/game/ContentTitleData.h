#pragma once
// The title data as the game ships it (content/title-data, or $TAVREK_CONTENT/title-data).
#include <string>

#include "game/foundation/titledata/PlayFabTitleDataManager.h"

namespace testing_support {

std::string ContentFolder();
// Every table the title-data manager reads; a missing file fails the running test.
PlayFabTitleDataManager::TitleDataReply ContentTitleData();

}  // namespace testing_support
