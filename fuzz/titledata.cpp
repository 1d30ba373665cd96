// Title-data tables as the backend returns them: a reply of key and value pairs walked by the
// manager's parsers, then the lookups and formulas that read what was parsed.
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ScratchFolder();
    fuzz::Input input(data, size);
    static MultiLanguageManager languages;  // two localised columns, as the translation table gives
    languages.numOfLanguages = 2;
    MultiLanguageManager::instance = &languages;
    PlayFabTitleDataManager::TitleDataReply reply;
    const auto& tables = PlayFabTitleDataManager::kTitleDataTables;
    for (int i = 0; i < 4; ++i) {
        const std::string_view key = tables[input.Byte() % tables.size()].key;
        reply.emplace_back(std::string(key), input.Part());
    }
    PlayFabTitleDataManager manager;
    manager.ProcessTitleData(reply);
    for (const auto& card : manager.cardInfoSO->cardDataList) {
        manager.CalculateCardPower(card.cardId, 1, 1);
        manager.CalculateCardPower(card.cardId, 100, 5);
    }
    manager.CalculateStrengthen(50, true);
    for (const auto& message : manager.messageSO->MessageDataList) manager.ReadMessageData(message.MessageID);
    manager.ReadRatingMilestoneData(0);
    manager.ReadEventSideStoriesListData(0);
    manager.FillValueToRequirement("{0}", 3);
    return 0;
}
