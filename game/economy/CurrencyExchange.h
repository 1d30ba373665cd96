#pragma once
// The energy-exchange popup: 80 diamonds for 80 energy (right tab) or one energy potion for 80
// energy (left tab). The cost, the energy and the day's use record (user data "CurrencyExchange")
// go in one grant-and-record call, so a refused call takes nothing and grants nothing; the record
// is read from the fetched user data before each use and changed in memory only once stored.
// Every popup lists itself in `allInstances` (the home shell closes the persistent one).
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"

class CurrencyExchange : public engine::Component {
public:
    struct ExchangeValue {
        float exchangeRate = 0;
        int outputCurrencyAmount = 0;
        int dailyLimit = -1;  // -1 no limit, 0 forbidden, n a day
    };
    // The day's record: "DateTime" ("MM/dd/yyyy") and a count per "<in>TO<out>" pair.
    struct DailyRecord {
        std::string DateTime;
        std::map<std::string, int> counts;
    };

    static inline std::vector<CurrencyExchange*> allInstances;

    std::string inputCurrencyId = "currency_diamonds", outputCurrencyId = "currency_energy";
    float exchangeRate = 0;
    int inputCurrencyAmount = 0, outputCurrencyAmount = 0, dailyLimit = -1;
    DailyRecord dailyExchangeTimeSave;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Canvas> canvas, currentMoneyArea;
    engine::Ref<engine::Button> openPotionPanelBtn, openDiamondPanelBtn;
    engine::Ref<engine::Text> openPotionPanelBtnText, openDiamondPanelBtnText, selectLeftPanelText,
        selectRightPanelText, popupTitle, popupDesc, popupDesc2, inputCurrencyAmountText, outputCurrencyAmountText;
    engine::Ref<engine::Button> ConfirmBtn, CancelBtn, GetMoreDiamondsBtn, BGBtn;

    // Shows the popup for a pair (an empty id keeps the current one) or hides it.
    void EnableContainer(bool state, const std::string& inputCurrencyId, const std::string& outputCurrencyId);
    // The potion tab when the player owns a potion, the diamond tab otherwise.
    void OpenContainerForEnergy();
    void OnClick_OpenContainerForEnergy();
    static std::string GetItemName(const std::string& itemId);
    static ExchangeValue GetValueBetweenTwoCurrencies(const std::string& inputCurrencyId,
                                                      const std::string& outputCurrencyId);
    void RefreshDesc2();
    void RefreshConfirmButton();
    engine::Task<bool> ConfirmExchange();
    // Whether an exchange call is in flight.
    bool exchanging() const { return exchanging_; }

    void OnClick_OpenDiamondPanel();
    void OnClick_OpenPotionPanel();
    void OnClick_ConfirmExchange();
    void OnClick_CancelExchange();
    void OnClick_GetMoreDiamonds();

    // The stored record of today: read from the fetched user data; an absent or unreadable record,
    // or one of an earlier day, gives today's empty record.
    static DailyRecord ReadStoredRecord();
    static std::string RecordJson(const DailyRecord& record);
    static std::string PairKey(const std::string& in, const std::string& out) { return in + "TO" + out; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool exchanging_ = false;
};
