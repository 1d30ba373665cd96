#pragma once
// The player's data on the game backend: currencies and their events, the one road of grants
// and costs (`ModifyRewardItem`), inventory, user data and account identity, and the
// backed-up settings wrappers with their upload and restore.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/text/OrderedMap.h"
#include "game/foundation/player/PlayerPrefsBackup.h"
#include "game/foundation/titledata/cards/CardType.h"
#include "platform/backend/ClientModels.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class PlayFabUserDataManager : public engine::Component {
public:
    using ItemInstance = platform::backend::ItemInstance;
    // RewardItemId to signed amount, walked in insertion order.
    using RewardAmounts = engine::OrderedMap<std::string, int>;

    // Longest wait between two attempts of a failing backup upload.
    static constexpr float kBackupRetryMaxSeconds = 60.f;

    static PlayFabUserDataManager* instance;

    std::string playFabID;
    std::string linkedAccountCustomID;
    // Balances by virtual-currency code; empty until the first inventory fetch.
    std::map<std::string, int> currencies;
    std::map<std::string, platform::backend::VirtualCurrencyRechargeTime> currenciesRechargeInfo;
    // Inventory instances: ids containing "card_" in `cards`, the rest in `items`, reply order.
    std::vector<ItemInstance> items;
    std::vector<ItemInstance> cards;
    // The fetched user data; none until the first successful fetch.
    std::optional<std::map<std::string, platform::backend::UserDataRecord>> userData;

    // Settings backup.
    PlayerPrefsBackup::KeyList localPlayerPrefsKeys = PlayerPrefsBackup::KeyList::Initial();
    bool PlayerPrefsNeedBackup = false;
    float PlayerPrefsBackupTimeThreshold = 5.f;
    float PlayerPrefsBackupTimer = 0.f;

    // New balance of one currency, and whether it comes from an inventory fetch.
    engine::Event<int, bool> onDiamondsUpdated;
    engine::Event<int, bool> onEnergyUpdated;
    engine::Event<int, bool> onShardsUpdated;
    engine::Event<int, bool> onMoonstonesUpdated;
    engine::Event<int, bool> onCoinsUpdated;
    // Time left to the next energy point, in whole seconds: raised once a second while a point is
    // coming (from each inventory fetch's recharge record); when it is due the balances are
    // fetched again, every 10 s until a fetch goes through.
    engine::Event<engine::TimeSpan> onEnergyTimerUpdated;
    static constexpr float kEnergyRefetchSeconds = 10.f;
    // After every account fetch, successful or not.
    engine::Event<> onAccountInfoUpdated;
    // After every successful inventory fetch, once `items` and `cards` hold the new copy.
    engine::Event<> onInventoryFetched;
    // After a restore of the settings backup has rewritten the store and replayed this run's
    // earlier writes (holders of a live copy of a stored key read it again).
    engine::Event<> onPlayerPrefsRestored;

    // A user-data write (or delete), or fetch, is in flight; overlapping ones are counted.
    bool settingUserData() const { return settingUserDataCount_ > 0; }
    bool fetchingUserData() const { return fetchingUserDataCount_ > 0; }

    // --- Currencies and grants ---
    // Amount held of a RewardItemId from the last fetched copy (0 when absent).
    int ReadRewardItemAmount(const std::string& _id);
    int ReadElementMaterialAmount(CardType::ElementType elementType);
    int ReadRewardItemRechargeMax(const std::string& _id);
    engine::DateTime ReadRewardItemRechargeTime(const std::string& _id);
    int ReadRewardItemSecondsToRecharge(const std::string& _id);
    // Changes one RewardItemId by a signed amount. A spend from a zero balance fails the task
    // with std::invalid_argument; a spend beyond the balance is refused (false), nothing taken.
    engine::Task<bool> ModifyRewardItem(std::string _id, int value, bool currencyTotalCanNegative, std::string source);
    // Changes several: every part is checked first and nothing is sent when one is refused;
    // true only when every part succeeded.
    engine::Task<bool> ModifyRewardItem(RewardAmounts _idAmountDict, bool currencyTotalCanNegative,
                                        std::string source);
    // Grants several (signed amounts) and writes the user-data records the grant completes (a
    // claimed flag, a stage record) in one backend transaction: all of it or none. Checked whole
    // first as the map form is, never throwing; an answer lost on the way is asked for again
    // under the same request id, which the backend applies once. True when applied. A caller that
    // asks again later for the same grant passes its own request id each time (empty: a new one).
    engine::Task<bool> GrantAndRecord(RewardAmounts grants, std::map<std::string, std::string> record,
                                      std::string source, std::string requestId = {});
    // Attempts of one grant-and-record before it is given up.
    static constexpr int kGrantAttempts = 3;

    // --- Account, user data and inventory ---
    engine::Task<bool> FetchAccountInfo();
    engine::Task<bool> FetchUserData();
    engine::Task<bool> FetchInventory();
    engine::Task<bool> SetUserData(std::map<std::string, std::string> keyValuePairs);
    engine::Task<bool> SetUserData(std::string key, std::string value);
    engine::Task<bool> SetUserData(std::string key, int value);
    engine::Task<bool> DeleteUserData(std::vector<std::string> keys);
    std::string ReadUserData(const std::string& key, const std::string& defaultValue) const;
    bool IsUserDataHasKey(const std::string& key) const;
    const std::string& ReadPlayFabID() const { return playFabID; }
    const std::string& ReadLinkedAccountCustomID() const { return linkedAccountCustomID; }
    std::vector<ItemInstance>& ReadCardList() { return cards; }
    std::vector<ItemInstance>& ReadItemList() { return items; }
    const ItemInstance* ReadCardInfo(const std::string& _id) const;
    const ItemInstance* ReadItemInfo(const std::string& _id) const;

    // --- Backed-up settings ---
    void PlayerPrefsSetInt(const std::string& key, int value);
    void PlayerPrefsSetFloat(const std::string& key, float value);
    void PlayerPrefsSetString(const std::string& key, const std::string& value);
    void PlayerPrefsDeleteKey(const std::string& key);
    void PlayerPrefsDeleteAll();
    // Writes the fetched backup over the local store without the age test.
    void OverridePlayerPrefsBackupToLocal();
    void ClearAllLocalPlayerPrefsKeysExceptLoginMethodAndLanguage();
    // The upload; nobody needs to wait for it. A failed upload stays pending and is retried
    // after a growing delay.
    engine::Task<bool> SetPlayerPrefsBackup();
    // The restore check, run by every successful user-data fetch.
    void GetPlayerPrefsBackup();
    // Whether this run's first user-data fetch has run the restore check (uploads wait for it).
    bool playerPrefsRestoreChecked() const { return restoreChecked_; }

    void ReadPlayerPrefsKeyListLocally();
    void SavePlayerPrefsKeyListLocally();
    void AddKeyToPlayerPrefsKeyListLocally(const std::string& key, int dataType);
    void DeleteKeyFromPlayerPrefsKeyListLocally(const std::string& key);
    void ClearKeysFromPlayerPrefsKeyListLocally();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScheduleEnergyTimer();
    void UpdateEnergyTimer();
    engine::Task<> FetchRechargedEnergy();
    // The connectivity check, then a frame-by-frame wait until the device is online.
    engine::Task<> WaitForInternet();
    // The backend code of a currency id from title data "CurrencyData", once that manager
    // exists; none (logged) when the table has no such currency.
    engine::Task<std::optional<std::string>> ReadCurrencyCode(std::string _id);
    engine::Task<bool> ModifyCurrency(std::string _id, int amount, bool totalCanNegative);
    engine::Task<bool> ModifyItem(RewardAmounts itemIdAmountDict);
    // A part of a grant that would be refused: false with the reason logged; a spend from a
    // zero balance throws as the single form does.
    engine::Task<bool> CheckRewardPart(std::string _id, int value, bool currencyTotalCanNegative);
    engine::Task<bool> WriteUserData(platform::backend::UpdateUserDataRequest request, std::string successLog,
                                     std::string errorLog);
    engine::Event<int, bool>* CurrencyEvent(const std::string& code);
    void LogCurrencyEvent(bool earn, const std::string& name, int magnitude);
    // Stamps "SaveTime" and restarts the backup timer.
    void StampAndScheduleBackup();
    // Writes the backup's members back with the types of its own key list.
    void Restore(const PlayerPrefsBackup::ParsedBackup& backup);
    // The fetched backup parsed, or none (logged) when absent or unreadable.
    std::optional<PlayerPrefsBackup::ParsedBackup> FetchedBackup();
    // Runs a wrapped write, stamps and schedules. A write made before this run's restore check,
    // or while a user-data fetch is in flight, is also kept and replayed over a restore.
    void WrappedWrite(std::function<void()> write);

    int settingUserDataCount_ = 0;
    int fetchingUserDataCount_ = 0;
    bool restoreChecked_ = false;
    // The local stamp as this run found it, before any write of the run.
    std::optional<std::string> runStartSaveTime_;
    std::vector<std::function<void()>> writesToKeep_;
    bool replayingWrites_ = false;
    // Quiet time before the next upload: the threshold, growing after failed uploads.
    float backupDelay_ = 5.f;
    // When the next energy point is due (unscaled game time; below 0 none is coming), the whole
    // seconds last raised, and whether the fetch for a due point is running.
    double energyDueAt_ = -1;
    int energySecondsShown_ = -1;
    bool fetchingRechargedEnergy_ = false;
};
