#pragma once
// The game's title-data tables: fetched from the backend at login, parsed into the record
// lists of their data assets, and read through the lookups and the card power formula.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "game/foundation/titledata/cards/BattleStagesScriptableObject.h"
#include "game/foundation/titledata/cards/CardInfoScriptableObject.h"
#include "game/foundation/titledata/cards/CardLevelScriptableObject.h"
#include "game/foundation/titledata/cards/CardSkillScriptableObject.h"
#include "game/foundation/titledata/cards/CharacterStatusScriptableObject.h"
#include "game/foundation/titledata/CurrencyScriptableObject.h"
#include "game/foundation/titledata/stages/EventSideStoriesListScriptableObject.h"
#include "game/foundation/titledata/ItemScriptableObject.h"
#include "game/foundation/titledata/MessageDataScriptableObject.h"
#include "game/foundation/titledata/cards/MonsterInfoScriptableObject.h"
#include "game/foundation/titledata/MonthDailyRewardScriptableObject.h"
#include "game/foundation/titledata/stages/RatingMilestoneScriptableObject.h"
#include "game/foundation/titledata/stages/StageMapArrangementScriptableObject.h"
#include "game/foundation/titledata/stages/StarRatingRequirementsScriptableObject.h"
#include "game/foundation/titledata/stages/StoryStagesScriptableObject.h"
#include "game/foundation/titledata/TitleDataTable.h"
#include "platform/backend/ClientModels.h"
#include "platform/backend/PlayFabError.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class PlayFabTitleDataManager : public engine::Component {
public:
    // One title-data table: its key, its parser, its developer-override text and the record list
    // the parser fills (the two stage-map tables feed one list, so they share its emptier).
    struct TitleDataSource {
        std::string_view key;
        bool (PlayFabTitleDataManager::*parser)(const std::string& _titleDataValue);
        std::string PlayFabTitleDataManager::*overrideText;
        void (*emptyList)(PlayFabTitleDataManager&);
    };
    // The sixteen tables in the order they are requested; the request, the walk, the emptying
    // and the overrides all go through this list.
    static const std::array<TitleDataSource, 16> kTitleDataTables;

    using TitleDataReply = std::vector<std::pair<std::string, std::string>>;

    static PlayFabTitleDataManager* instance;

    std::shared_ptr<BattleStagesScriptableObject> battleStagesSO = std::make_shared<BattleStagesScriptableObject>();
    std::shared_ptr<CardLevelScriptableObject> cardLevelSO = std::make_shared<CardLevelScriptableObject>();
    std::shared_ptr<CardInfoScriptableObject> cardInfoSO = std::make_shared<CardInfoScriptableObject>();
    std::shared_ptr<CardSkillScriptableObject> cardSkillSO = std::make_shared<CardSkillScriptableObject>();
    std::shared_ptr<CharacterStatusScriptableObject> characterStatusSO =
        std::make_shared<CharacterStatusScriptableObject>();
    std::shared_ptr<CurrencyScriptableObject> currencySO = std::make_shared<CurrencyScriptableObject>();
    std::shared_ptr<ItemScriptableObject> itemSO = std::make_shared<ItemScriptableObject>();
    std::shared_ptr<MonsterInfoScriptableObject> monsterInfoSO = std::make_shared<MonsterInfoScriptableObject>();
    std::shared_ptr<MonthDailyRewardScriptableObject> monthDailyRewardSO =
        std::make_shared<MonthDailyRewardScriptableObject>();
    std::shared_ptr<StarRatingRequirementsScriptableObject> starRatingRequirementsSO =
        std::make_shared<StarRatingRequirementsScriptableObject>();
    std::shared_ptr<StoryStagesScriptableObject> storyStagesSO = std::make_shared<StoryStagesScriptableObject>();
    std::shared_ptr<StageMapArrangementScriptableObject> stageMapArrangementSO =
        std::make_shared<StageMapArrangementScriptableObject>();
    std::shared_ptr<RatingMilestoneScriptableObject> ratingMilestoneSO =
        std::make_shared<RatingMilestoneScriptableObject>();
    std::shared_ptr<MessageDataScriptableObject> messageSO = std::make_shared<MessageDataScriptableObject>();
    std::shared_ptr<EventSideStoriesListScriptableObject> eventSideStoriesListSO =
        std::make_shared<EventSideStoriesListScriptableObject>();

    // Developer override: non-empty texts replace the fetched tables.
    bool useLocalOverrideData = false;
    std::string battleStages_text;
    std::string cardLevel_text;
    std::string cardInfo_text;
    std::string cardSkill_text;
    std::string characterStatus_text;
    std::string currency_text;
    std::string item_text;
    std::string monsterInfo_text;
    std::string monthDailyReward_text;
    std::string starRatingRequirements_text;
    std::string storyStages_text;
    std::string stageMapArrangement_text;
    std::string stageMapName_text;
    std::string ratingMilestone_text;
    std::string message_text;
    std::string eventSideStoriesList_text;

    // Cards by id (copies of the list's records).
    std::unordered_map<std::string, CardInfoScriptableObject::CardData> cardDataDictionary;

    // Walks a title-data reply in reply order and hands each value to its parser; stops at the
    // first table that fails. Every list (and the card index) is emptied first, so a second
    // fetch gives the same tables as the first. True when every value parsed.
    bool ProcessTitleData(const TitleDataReply& data);

    // Fetches the sixteen tables, parses them in reply order and applies the developer override.
    // True only when the request succeeded and every returned value parsed.
    engine::Task<bool> GetRequiredTitleData();
    // The parser of `key` on this manager's lists; an unknown key does nothing (true).
    bool DistributionTitleData(const std::string& key, const std::string& titleDataValue);
    // Applies the non-empty override texts when `useLocalOverrideData` is set.
    void ApplyLocalOverrideData();

    // Each parser appends one table to its list; false (logged) when the table fails. Rows
    // before the failing one stay.
    bool LoadBattleStagesData(const std::string& _titleDataValue);
    bool LoadCardLevelData(const std::string& _titleDataValue);
    bool LoadCardInfoData(const std::string& _titleDataValue);
    bool LoadCardSkillData(const std::string& _titleDataValue);
    bool LoadCharacterStatusData(const std::string& _titleDataValue);
    bool LoadCurrencyData(const std::string& _titleDataValue);
    bool LoadItemData(const std::string& _titleDataValue);
    bool LoadMonsterInfoData(const std::string& _titleDataValue);
    bool LoadMonthDailyRewardData(const std::string& _titleDataValue);
    bool LoadStarRatingRequirementsData(const std::string& _titleDataValue);
    bool LoadStoryStagesData(const std::string& _titleDataValue);
    bool LoadStageMapArrangementData(const std::string& _titleDataValue);
    // Names the zones already in the arrangement list.
    bool LoadStageMapNameData(const std::string& _titleDataValue);
    bool LoadRatingMilestoneData(const std::string& _titleDataValue);
    // Mail contains its own failures: always true.
    bool LoadMessageData(const std::string& _titleDataValue);
    bool LoadEventSideStoriesList(const std::string& _titleDataValue);

    // Lookups: the first record whose key equals the argument, or null.
    BattleStagesScriptableObject::BattleStagesData* ReadBattleStagesData(const std::string& _id);
    CardInfoScriptableObject::CardData* ReadCardData(const std::string& _cardID);
    CardLevelScriptableObject::CardLevel* ReadCardLevelData(int _level);
    CardSkillScriptableObject::SkillData* ReadCardSkillData(const std::string& _id);
    CharacterStatusScriptableObject::CharacterStatusData* ReadStatusData(const std::string& _id);
    CurrencyScriptableObject::CurrencyData* ReadCurrencyData(const std::string& _id);
    ItemScriptableObject::ItemData* ReadItemData(const std::string& _id);
    MonsterInfoScriptableObject::MonsterData* ReadMonsterInfoData(const std::string& _id);
    MonthDailyRewardScriptableObject::MonthDailyRewardData* ReadMonthDailyRewardData(int _day);
    StarRatingRequirementsScriptableObject::StarRatingRequirementsData* ReadStarRatingRequirementsData(
        const std::string& _id);
    StoryStagesScriptableObject::StoryStagesData* ReadStoryStagesData(const std::string& _id);
    StageMapArrangementScriptableObject::StageMapArrangement* ReadStageMapArrangementData(const std::string& _id);
    MessageDataScriptableObject::MessageData* ReadMessageData(const std::string& _MessageID);
    EventSideStoriesListScriptableObject::Story* ReadEventSideStoriesListData(const std::string& _gameBookID);
    // Lookups by position; a position outside the list is logged and gives null.
    RatingMilestoneScriptableObject::RatingMilestone* ReadRatingMilestoneData(int _milestone);
    EventSideStoriesListScriptableObject::Story* ReadEventSideStoriesListData(int index);

    // Power of a card at a level and rank; 0 when the card is unknown. Computed in 32-bit floats.
    int CalculateCardPower(const std::string& _cardID, int _level, int _rank);
    // Strengthen factor of a card at a level, summed in list order in 32-bit floats.
    float CalculateStrengthen(int _level, bool _ascension);

    // Description helpers: composite formats with {0} (and {1}).
    std::string FillValueToRequirement(const std::string& _effectDesc, int _value);
    std::string FillStatusValue(const std::string& _effectDesc, float _value);
    std::string FillSKillValueToDesc(const std::string& _effectDesc, int _value, int _turn);

protected:
    void Awake() override;
    // Empties the record lists before any fetch is processed.
    void Start() override;
    void OnDestroy() override;

private:
    // One title-data request for exactly these keys; finishes with the walk's result.
    engine::Task<bool> GetTitleData(std::vector<std::string> keys);
    void OnGetTitleDataSuccess(const platform::backend::GetTitleDataResult& result,
                               const engine::TaskCompletionSource<bool>& completion);
    void OnGetTitleDataFailure(const platform::backend::PlayFabError& error,
                               const engine::TaskCompletionSource<bool>& completion);
    // Empties the fifteen record lists in table order.
    void EmptyLists();
    // Parses `value` as the table `key`, handing each row to `readRow`; false (logged) on failure.
    bool LoadTable(std::string_view key, const std::string& value,
                   const std::function<void(const TitleDataTable::Row&)>& readRow);
    // LoadTable appending Record::FromRow of each row to `list`.
    template <class Record>
    bool LoadRecords(std::string_view key, const std::string& value, std::vector<Record>& list);
    // Language count of the localised columns: the translation manager's, 24 without one.
    static int NumOfLanguages();
};
