#include "tests/support/game/ContentTitleData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string ContentFolder() {
    const char* env = std::getenv("TAVREK_CONTENT");
    return env != nullptr ? env : TAVREK_SOURCE_DIR "/content";
}

PlayFabTitleDataManager::TitleDataReply ContentTitleData() {
    PlayFabTitleDataManager::TitleDataReply reply;
    for (const auto& table : PlayFabTitleDataManager::kTitleDataTables) {
        const std::string key(table.key);
        std::ifstream file(ContentFolder() + "/title-data/" + key + ".json");
        EXPECT_TRUE(file) << key;
        std::stringstream text;
        text << file.rdbuf();
        reply.emplace_back(key, text.str());
    }
    return reply;
}

}  // namespace testing_support
