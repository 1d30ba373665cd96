/*
 * Fetches the game's title-data tables, parses them into record lists and answers lookups and card
 * power from those lists. GetRequiredTitleData requests the keys in kTitleDataTables;
 * ProcessTitleData clears old records and sends each returned value by key to its loader, and
 * local override texts are then laid on top. Loaders share LoadTable, which turns exceptions into
 * a logged false, except the mail loader, which handles its own. Lookups return pointers into the
 * lists, so a reload invalidates earlier results. Zone names attach to zones already loaded, so
 * arrangements must come before names.
 */
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Scene.h"
#include "engine/text/Numbers.h"
#include "engine/text/Format.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "platform/backend/BackendClient.h"

// Null until Awake claims it, so code that may run earlier has to test it.
PlayFabTitleDataManager* PlayFabTitleDataManager::instance = nullptr;

namespace {

// Linear scan that compares one data member, chosen by the caller, with the key; duplicates
// resolve to the earliest record. The result points into the vector, so clearing or growing the
// list invalidates it.
template <class T, class Key, class Field>
T* FindFirst(std::vector<T>& list, const Key& key, Field field) {
    for (auto& record : list) {
        if (record.*field == key) return &record;
    }
    return nullptr;
}

template <class T>
T* AtPosition(std::vector<T>& list, int position, std::string_view what) {
    // The sign is tested before the cast because a negative int would become a huge unsigned
    // value. With 5 entries, positions 0 to 4 pass, while 5 and -1 are logged and give null.
    if (position < 0 || static_cast<size_t>(position) >= list.size()) {
        engine::Debug::LogError(std::string(what) + ": no entry at position " + std::to_string(position) + " of " +
                                std::to_string(list.size()));
        return nullptr;
    }
    return &list[static_cast<size_t>(position)];
}

// Empties one record list of a data asset.
template <auto asset, auto list>
void Empty(PlayFabTitleDataManager& manager) {
    ((*(manager.*asset)).*list).clear();
}

}  // namespace

using M = PlayFabTitleDataManager;

// The two stage-map rows must stay adjacent, arrangement first. They share one Empty
// instantiation, and the override pass compares each emptier only with the last one used; with
// another overridden table between them, the names row would clear the zones just loaded. A new
// table needs a row here and a larger array size, or its key is neither requested nor parsed.
const std::array<M::TitleDataSource, 16> M::kTitleDataTables{{
    {"BattleStagesData", &M::LoadBattleStagesData, &M::battleStages_text,
     &Empty<&M::battleStagesSO, &BattleStagesScriptableObject::battleStagesDataList>},
    {"CardLevelData", &M::LoadCardLevelData, &M::cardLevel_text,
     &Empty<&M::cardLevelSO, &CardLevelScriptableObject::cardLevelList>},
    {"CardInfoData", &M::LoadCardInfoData, &M::cardInfo_text,
     &Empty<&M::cardInfoSO, &CardInfoScriptableObject::cardDataList>},
    {"CardSkillData", &M::LoadCardSkillData, &M::cardSkill_text,
     &Empty<&M::cardSkillSO, &CardSkillScriptableObject::skillDataList>},
    {"CharacterStatusData", &M::LoadCharacterStatusData, &M::characterStatus_text,
     &Empty<&M::characterStatusSO, &CharacterStatusScriptableObject::characterStatuseList>},
    {"CurrencyData", &M::LoadCurrencyData, &M::currency_text,
     &Empty<&M::currencySO, &CurrencyScriptableObject::currencyDataList>},
    {"ItemData", &M::LoadItemData, &M::item_text, &Empty<&M::itemSO, &ItemScriptableObject::itemDataList>},
    {"MonsterData", &M::LoadMonsterInfoData, &M::monsterInfo_text,
     &Empty<&M::monsterInfoSO, &MonsterInfoScriptableObject::monsterDataList>},
    {"MonthDailyRewardData", &M::LoadMonthDailyRewardData, &M::monthDailyReward_text,
     &Empty<&M::monthDailyRewardSO, &MonthDailyRewardScriptableObject::monthDailyRewardDataList>},
    {"StarRatingRequirementsData", &M::LoadStarRatingRequirementsData, &M::starRatingRequirements_text,
     &Empty<&M::starRatingRequirementsSO, &StarRatingRequirementsScriptableObject::starRatingRequirementsDataList>},
    {"StoryStagesData", &M::LoadStoryStagesData, &M::storyStages_text,
     &Empty<&M::storyStagesSO, &StoryStagesScriptableObject::storyStagesDataList>},
    {"StageMapArrangementData", &M::LoadStageMapArrangementData, &M::stageMapArrangement_text,
     &Empty<&M::stageMapArrangementSO, &StageMapArrangementScriptableObject::stageMapArrangementList>},
    {"StageMapNameData", &M::LoadStageMapNameData, &M::stageMapName_text,
     &Empty<&M::stageMapArrangementSO, &StageMapArrangementScriptableObject::stageMapArrangementList>},
    {"RatingMilestoneData", &M::LoadRatingMilestoneData, &M::ratingMilestone_text,
     &Empty<&M::ratingMilestoneSO, &RatingMilestoneScriptableObject::ratingMilestoneList>},
    {"MessageData", &M::LoadMessageData, &M::message_text,
     &Empty<&M::messageSO, &MessageDataScriptableObject::MessageDataList>},
    {"EventSideStoriesList", &M::LoadEventSideStoriesList, &M::eventSideStoriesList_text,
     &Empty<&M::eventSideStoriesListSO, &EventSideStoriesListScriptableObject::storyList>},
}};

// The root above the manager survives scene loads, with whatever else hangs under it.
void PlayFabTitleDataManager::Awake() { ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root); }

void PlayFabTitleDataManager::Start() { EmptyLists(); }

void PlayFabTitleDataManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

// Asked again for each table, so the count is the one in force when that table is parsed.
int PlayFabTitleDataManager::NumOfLanguages() {
    return MultiLanguageManager::instance ? MultiLanguageManager::instance->numOfLanguages : 24;
}

// Leaves cardDataDictionary alone, so a caller that reloads cards has to clear it as well.
void PlayFabTitleDataManager::EmptyLists() {
    // Tables sharing a list sit next to each other: each list is emptied once.
    void (*emptied)(PlayFabTitleDataManager&) = nullptr;
    for (const auto& table : kTitleDataTables) {
        // Only the previous emptier is remembered, which is enough while tables sharing a list are
        // neighbours: the sixteen rows give fifteen calls.
        if (table.emptyList != emptied) table.emptyList(*this);
        emptied = table.emptyList;
    }
}

bool PlayFabTitleDataManager::ProcessTitleData(const TitleDataReply& data) {
    EmptyLists();
    // LoadCardInfoData skips ids found in this index, so old ids left here would keep those cards
    // out of the emptied list.
    cardDataDictionary.clear();
    for (const auto& [key, value] : data) {
        engine::Debug::Log("Title Data for key '" + key + "': " + value);
        // After a failure, tables later in the reply stay empty, since their lists were cleared
        // above and their parsers are not reached.
        if (!DistributionTitleData(key, value)) return false;
    }
    return true;
}

engine::Task<bool> PlayFabTitleDataManager::GetRequiredTitleData() {
    std::vector<std::string> keys;
    for (const auto& table : kTitleDataTables) keys.emplace_back(table.key);
    // The awaited call finishes after parsing, so overrides land on top of the fetched records.
    // They run after a failed fetch too, yet the returned value remains that of the fetch.
    bool ok = co_await GetTitleData(std::move(keys));
    ApplyLocalOverrideData();
    co_return ok;
}

engine::Task<bool> PlayFabTitleDataManager::GetTitleData(std::vector<std::string> keys) {
    // Bridges the callback-style backend call to a coroutine. Each callback branch has to set the
    // completion, also when the manager is gone, or the awaiting caller would never resume.
    engine::TaskCompletionSource<bool> completion;
    platform::backend::GetTitleDataRequest request;
    request.Keys = std::move(keys);
    engine::Ref<PlayFabTitleDataManager> self = this;
    platform::backend::BackendClient::Instance().GetTitleData(
        std::move(request),
        [self, completion](const platform::backend::GetTitleDataResult& result) {
            if (self) self->OnGetTitleDataSuccess(result, completion);
            else completion.TrySetResult(false);
        },
        [self, completion](const platform::backend::PlayFabError& error) {
            if (self) self->OnGetTitleDataFailure(error, completion);
            else completion.TrySetResult(false);
        });
    co_return co_await completion.GetTask();
}

void PlayFabTitleDataManager::OnGetTitleDataSuccess(const platform::backend::GetTitleDataResult& result,
                                                    const engine::TaskCompletionSource<bool>& completion) {
    TitleDataReply reply;
    // The iteration order of the result's container becomes the parse order. A key absent from the
    // result adds no pair, so its list stays empty and the outcome can still be true.
    for (const auto& [key, value] : result.Data) reply.emplace_back(key, value);
    // Parsing ends before the completion is set, so resumed code finds the lists filled. A reply
    // that arrives but does not parse gives false, the same as a failed request.
    completion.TrySetResult(ProcessTitleData(reply));
}

void PlayFabTitleDataManager::OnGetTitleDataFailure(const platform::backend::PlayFabError& error,
                                                    const engine::TaskCompletionSource<bool>& completion) {
    // The record lists are not touched on this path, so data from an earlier fetch survives a
    // failed request.
    engine::Debug::LogWarning("Got error retrieving title data:");
    engine::Debug::LogWarning(error.GenerateErrorReport());
    completion.TrySetResult(false);
}

bool PlayFabTitleDataManager::DistributionTitleData(const std::string& key, const std::string& titleDataValue) {
    for (const auto& table : kTitleDataTables) {
        if (table.key == key) return (this->*table.parser)(titleDataValue);
    }
    // Reporting success lets ProcessTitleData continue past a key that has no parser.
    return true;
}

void PlayFabTitleDataManager::ApplyLocalOverrideData() {
    if (!useLocalOverrideData) return;
    // A non-empty text empties its list and is parsed into it; the first failure stops. The two
    // stage-map texts empty their shared list once, and the card index goes with the card list.
    void (*emptied)(PlayFabTitleDataManager&) = nullptr;
    for (const auto& table : kTitleDataTables) {
        // Each row points at its own string member of this manager. An empty text is passed over
        // and does not count as the last emptier.
        const std::string& text = this->*table.overrideText;
        if (text.empty()) continue;
        if (table.emptyList != emptied) table.emptyList(*this);
        emptied = table.emptyList;
        // Ids from the fetch would otherwise still be in the index and their override rows would
        // be skipped: with card A fetched, an override holding A and B would leave only B in the
        // list.
        if (table.parser == &M::LoadCardInfoData) cardDataDictionary.clear();
        // Overrides already parsed stay in place. The failing table's list has been emptied by now
        // and does not get its fetched records back.
        if (!(this->*table.parser)(text)) return;
    }
}

bool PlayFabTitleDataManager::LoadTable(std::string_view key, const std::string& value,
                                        const std::function<void(const TitleDataTable::Row&)>& readRow) {
    // The try covers building the table, getting a row and running readRow, so an exception from a
    // record's FromRow ends up here too. Records already handed over are not rolled back; a loader
    // that wants all or nothing has to collect them first, as LoadStageMapArrangementData does.
    try {
        TitleDataTable table(key, value, NumOfLanguages());
        for (size_t i = 0; i < table.RowCount(); ++i) readRow(table.GetRow(i));
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error processing title data: ") + e.what());
        return false;
    }
}

template <class Record>
bool PlayFabTitleDataManager::LoadRecords(std::string_view key, const std::string& value, std::vector<Record>& list) {
    // FromRow finishes before push_back runs, so a row that throws adds no partial record. Records
    // are appended, which means the list has to be emptied before a reload.
    return LoadTable(key, value, [&list](const TitleDataTable::Row& row) { list.push_back(Record::FromRow(row)); });
}

// Like the other one-line loaders, this pairs a table key with its list and leaves the work to
// LoadRecords. Calling it twice without emptying the list stores the records twice.
bool PlayFabTitleDataManager::LoadBattleStagesData(const std::string& _titleDataValue) {
    return LoadRecords("BattleStagesData", _titleDataValue, battleStagesSO->battleStagesDataList);
}

bool PlayFabTitleDataManager::LoadCardLevelData(const std::string& _titleDataValue) {
    return LoadRecords("CardLevelData", _titleDataValue, cardLevelSO->cardLevelList);
}

// Uses LoadTable directly because each record also feeds the id index. Rows A, B, A give the list
// A, B, with the values of the first A.
bool PlayFabTitleDataManager::LoadCardInfoData(const std::string& _titleDataValue) {
    return LoadTable("CardInfoData", _titleDataValue, [this](const TitleDataTable::Row& row) {
        auto card = CardInfoScriptableObject::CardData::FromRow(row);
        // A card id seen once keeps its first row.
        if (cardDataDictionary.contains(card.cardId)) return;
        // The index takes its copy before the card is moved into the list; the reverse order would
        // store a moved-from record. Afterwards the two are independent, so an edit to one does
        // not show in the other.
        cardDataDictionary.emplace(card.cardId, card);
        cardInfoSO->cardDataList.push_back(std::move(card));
    });
}

bool PlayFabTitleDataManager::LoadCardSkillData(const std::string& _titleDataValue) {
    return LoadRecords("CardSkillData", _titleDataValue, cardSkillSO->skillDataList);
}

bool PlayFabTitleDataManager::LoadCharacterStatusData(const std::string& _titleDataValue) {
    return LoadRecords("CharacterStatusData", _titleDataValue, characterStatusSO->characterStatuseList);
}

bool PlayFabTitleDataManager::LoadCurrencyData(const std::string& _titleDataValue) {
    return LoadRecords("CurrencyData", _titleDataValue, currencySO->currencyDataList);
}

bool PlayFabTitleDataManager::LoadItemData(const std::string& _titleDataValue) {
    return LoadRecords("ItemData", _titleDataValue, itemSO->itemDataList);
}

bool PlayFabTitleDataManager::LoadMonsterInfoData(const std::string& _titleDataValue) {
    return LoadRecords("MonsterData", _titleDataValue, monsterInfoSO->monsterDataList);
}

bool PlayFabTitleDataManager::LoadMonthDailyRewardData(const std::string& _titleDataValue) {
    return LoadRecords("MonthDailyRewardData", _titleDataValue, monthDailyRewardSO->monthDailyRewardDataList);
}

bool PlayFabTitleDataManager::LoadStarRatingRequirementsData(const std::string& _titleDataValue) {
    return LoadRecords("StarRatingRequirementsData", _titleDataValue,
                       starRatingRequirementsSO->starRatingRequirementsDataList);
}

bool PlayFabTitleDataManager::LoadStoryStagesData(const std::string& _titleDataValue) {
    return LoadRecords("StoryStagesData", _titleDataValue, storyStagesSO->storyStagesDataList);
}

// Groups rows by zone: rows (A, 1), (B, 2), (A, 3) become A with stages 1 and 3, then B with stage
// 2. Grouping covers one call only and does not merge with zones already in the asset's list.
bool PlayFabTitleDataManager::LoadStageMapArrangementData(const std::string& _titleDataValue) {
    // Zones in the order of their first row, each with its stages in row order.
    std::vector<StageMapArrangementScriptableObject::StageMapArrangement> zones;
    bool ok = LoadTable("StageMapArrangementData", _titleDataValue, [&zones](const TitleDataTable::Row& row) {
        auto data = StageMapArrangementScriptableObject::StageMapData::FromRow(row);
        auto zone = std::find_if(zones.begin(), zones.end(), [&](const auto& z) { return z.zone == data.zone; });
        // The iterator is replaced by the one insert returns, because growth may move the vector's
        // storage and invalidate the old one.
        if (zone == zones.end()) zone = zones.insert(zones.end(), {data.zone, {}, {}});
        zone->stageID.push_back(std::move(data.stageID));
    });
    // Zones reach the asset's list only after the whole table has parsed, so a bad row leaves that
    // list unchanged.
    if (!ok) return false;
    auto& list = stageMapArrangementSO->stageMapArrangementList;
    list.insert(list.end(), std::make_move_iterator(zones.begin()), std::make_move_iterator(zones.end()));
    return true;
}

// Adds no zones: a name whose zone is not in the list is dropped without a log entry, and a later
// row for the same zone overwrites the earlier name.
bool PlayFabTitleDataManager::LoadStageMapNameData(const std::string& _titleDataValue) {
    return LoadTable("StageMapNameData", _titleDataValue, [this](const TitleDataTable::Row& row) {
        auto zone = row.NullableText("Zone ID");
        // Tested before Name is read, so a row without a zone id is skipped whatever its name cell
        // holds.
        if (!zone) return;
        std::string name = row.Text("Name");
        for (auto& arrangement : stageMapArrangementSO->stageMapArrangementList) {
            if (arrangement.zone == *zone) arrangement.name = name;
        }
    });
}

bool PlayFabTitleDataManager::LoadRatingMilestoneData(const std::string& _titleDataValue) {
    return LoadRecords("RatingMilestoneData", _titleDataValue, ratingMilestoneSO->ratingMilestoneList);
}

// Catches its own exceptions and reports success either way, so bad mail does not stop
// ProcessTitleData or the overrides from going on to later tables. Messages read before the bad
// row stay.
bool PlayFabTitleDataManager::LoadMessageData(const std::string& _titleDataValue) {
    auto& list = messageSO->MessageDataList;
    try {
        TitleDataTable table("MessageData", _titleDataValue, NumOfLanguages());
        for (size_t i = 0; i < table.RowCount(); ++i) {
            list.push_back(MessageDataScriptableObject::MessageData::FromRow(table.GetRow(i)));
        }
        // Counts the whole list, which equals this table's rows only if the list was empty
        // beforehand.
        engine::Debug::Log("Loaded " + std::to_string(list.size()) + " messages successfully. 🎉");
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error loading message data: ") + e.what() + " 😓");
    }
    return true;
}

bool PlayFabTitleDataManager::LoadEventSideStoriesList(const std::string& _titleDataValue) {
    return LoadRecords("EventSideStoriesList", _titleDataValue, eventSideStoriesListSO->storyList);
}

// As with the other lookups, the pointer is writable and leads into the data asset, so a change
// made through it is seen by later readers.
BattleStagesScriptableObject::BattleStagesData* PlayFabTitleDataManager::ReadBattleStagesData(const std::string& _id) {
    return FindFirst(battleStagesSO->battleStagesDataList, _id,
                     &BattleStagesScriptableObject::BattleStagesData::stageID);
}

// Searches the list, not cardDataDictionary, so edits through the result leave the index copy as
// it was.
CardInfoScriptableObject::CardData* PlayFabTitleDataManager::ReadCardData(const std::string& _cardID) {
    return FindFirst(cardInfoSO->cardDataList, _cardID, &CardInfoScriptableObject::CardData::cardId);
}

CardLevelScriptableObject::CardLevel* PlayFabTitleDataManager::ReadCardLevelData(int _level) {
    return FindFirst(cardLevelSO->cardLevelList, _level, &CardLevelScriptableObject::CardLevel::level);
}

CardSkillScriptableObject::SkillData* PlayFabTitleDataManager::ReadCardSkillData(const std::string& _id) {
    return FindFirst(cardSkillSO->skillDataList, _id, &CardSkillScriptableObject::SkillData::skillID);
}

CharacterStatusScriptableObject::CharacterStatusData* PlayFabTitleDataManager::ReadStatusData(const std::string& _id) {
    return FindFirst(characterStatusSO->characterStatuseList, _id,
                     &CharacterStatusScriptableObject::CharacterStatusData::statusId);
}

CurrencyScriptableObject::CurrencyData* PlayFabTitleDataManager::ReadCurrencyData(const std::string& _id) {
    return FindFirst(currencySO->currencyDataList, _id, &CurrencyScriptableObject::CurrencyData::currencyID);
}

ItemScriptableObject::ItemData* PlayFabTitleDataManager::ReadItemData(const std::string& _id) {
    return FindFirst(itemSO->itemDataList, _id, &ItemScriptableObject::ItemData::itemID);
}

MonsterInfoScriptableObject::MonsterData* PlayFabTitleDataManager::ReadMonsterInfoData(const std::string& _id) {
    return FindFirst(monsterInfoSO->monsterDataList, _id, &MonsterInfoScriptableObject::MonsterData::monsterID);
}

// Matches the day value stored in the record, not its place in the list.
MonthDailyRewardScriptableObject::MonthDailyRewardData* PlayFabTitleDataManager::ReadMonthDailyRewardData(int _day) {
    return FindFirst(monthDailyRewardSO->monthDailyRewardDataList, _day,
                     &MonthDailyRewardScriptableObject::MonthDailyRewardData::day);
}

StarRatingRequirementsScriptableObject::StarRatingRequirementsData*
PlayFabTitleDataManager::ReadStarRatingRequirementsData(const std::string& _id) {
    return FindFirst(starRatingRequirementsSO->starRatingRequirementsDataList, _id,
                     &StarRatingRequirementsScriptableObject::StarRatingRequirementsData::typeID);
}

StoryStagesScriptableObject::StoryStagesData* PlayFabTitleDataManager::ReadStoryStagesData(const std::string& _id) {
    return FindFirst(storyStagesSO->storyStagesDataList, _id, &StoryStagesScriptableObject::StoryStagesData::stageID);
}

// The id is a zone, not a stage.
StageMapArrangementScriptableObject::StageMapArrangement* PlayFabTitleDataManager::ReadStageMapArrangementData(
    const std::string& _id) {
    return FindFirst(stageMapArrangementSO->stageMapArrangementList, _id,
                     &StageMapArrangementScriptableObject::StageMapArrangement::zone);
}

MessageDataScriptableObject::MessageData* PlayFabTitleDataManager::ReadMessageData(const std::string& _MessageID) {
    return FindFirst(messageSO->MessageDataList, _MessageID, &MessageDataScriptableObject::MessageData::MessageID);
}

EventSideStoriesListScriptableObject::Story* PlayFabTitleDataManager::ReadEventSideStoriesListData(
    const std::string& _gameBookID) {
    return FindFirst(eventSideStoriesListSO->storyList, _gameBookID,
                     &EventSideStoriesListScriptableObject::Story::gameBookID);
}

// Takes a zero-based position, not a milestone value: 0 is the first row of the table.
RatingMilestoneScriptableObject::RatingMilestone* PlayFabTitleDataManager::ReadRatingMilestoneData(int _milestone) {
    return AtPosition(ratingMilestoneSO->ratingMilestoneList, _milestone, "ReadRatingMilestoneData");
}

EventSideStoriesListScriptableObject::Story* PlayFabTitleDataManager::ReadEventSideStoriesListData(int index) {
    return AtPosition(eventSideStoriesListSO->storyList, index, "ReadEventSideStoriesListData");
}

float PlayFabTitleDataManager::CalculateStrengthen(int _level, bool _ascension) {
    float s = 0;
    for (const auto& row : cardLevelSO->cardLevelList) {
        if (row.level <= _level) s += row.eachLevelStrengthen;
        // A bonus on a lower level always counts, while one on the card's own level waits for
        // _ascension. Zero or negative bonuses are ignored.
        if (row.bonusStrengthen > 0 && ((row.level == _level && _ascension) || row.level < _level)) {
            s += row.bonusStrengthen;
        }
    }
    return s;
}

// There is no early exit after a match, so a repeated id would take the last record's result;
// LoadCardInfoData keeps ids unique.
int PlayFabTitleDataManager::CalculateCardPower(const std::string& _cardID, int _level, int _rank) {
    int result = 0;
    for (const auto& card : cardInfoSO->cardDataList) {
        if (card.cardId != _cardID) continue;
        // Integer division: at level 20, rank 2 counts as ascended and rank 1 does not. Levels 21
        // to 29 also pair with rank 2, but the flag matters only where the level's own row has a
        // bonus.
        bool ascended = _rank == _level / 10;
        float s = CalculateStrengthen(_level, ascended);
        float f = 1.0f + s;
        // Attack weighs five times as much as health: hp 100, atk 20 and s 0.5 give 150 + 30 * 5 =
        // 300. Regrouping the terms can change the float rounding and so the integer result.
        float power = (f * static_cast<float>(card.hp)) + ((f * static_cast<float>(card.atk)) * 5.0f);
        result = engine::FloatToInt(power);
    }
    return result;
}

std::string PlayFabTitleDataManager::FillValueToRequirement(const std::string& _effectDesc, int _value) {
    return engine::Format(_effectDesc, _value);
}

std::string PlayFabTitleDataManager::FillStatusValue(const std::string& _effectDesc, float _value) {
    return engine::Format(_effectDesc, _value);
}

// The argument order fixes the placeholders: {0} is the value and {1} the turn count, so "{0}
// damage for {1} turns" with 30 and 2 reads "30 damage for 2 turns".
std::string PlayFabTitleDataManager::FillSKillValueToDesc(const std::string& _effectDesc, int _value, int _turn) {
    return engine::Format(_effectDesc, _value, _turn);
}
