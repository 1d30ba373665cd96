/*
 * Runs the popup that trades diamonds or potions for energy. EnableContainer picks the pair,
 * derives cost, gain and limit into the fields, and refreshes the texts and the confirm button
 * from them. ConfirmExchange then reads those fields, sends the whole trade as one call and closes
 * the popup when it succeeds. The exchanging_ flag links the two: while a call is in flight it
 * keeps the buttons disabled and turns away a second confirm. Daily use is read afresh from the
 * player's user data whenever a limit or a new trade needs it.
 */
#include "game/economy/CurrencyExchange.h"

#include <nlohmann/json.hpp>

#include "engine/core/time/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "game/economy/EconomyKit.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/player/RewardItemId.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/ParticleController.h"
#include "game/home/UIMainScreen.h"
#include "game/services/FirebaseManager.h"
#include "game/stages/TutorialManager.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kLilac{215 / 255.f, 179 / 255.f, 244 / 255.f, 1};

// Without the player data manager the amount counts as 0, so a pair with a positive cost cannot be
// confirmed.
int Owned(const std::string& id) {
    return PlayFabUserDataManager::instance ? PlayFabUserDataManager::instance->ReadRewardItemAmount(id) : 0;
}

void Tutorial(int step) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("AddEnergy", step);
}

// Drops a leading "currency_" or "item_" for the analytics event name: "item_energypotion" becomes
// "energypotion". An id with neither prefix comes back unchanged.
std::string WithoutKind(const std::string& id) {
    for (const char* prefix : {"currency_", "item_"}) {
        const std::string p = prefix;
        if (id.rfind(p, 0) == 0) return id.substr(p.size());
    }
    return id;
}

// The format must stay the one ReadStoredRecord parses; with a different one each stored record
// would be taken as unreadable and its counts dropped.
std::string Today() { return engine::DateTime::Now().ToString("MM/dd/yyyy"); }

}  // namespace

void CurrencyExchange::Awake() {
    // The list holds raw pointers without duplicates; OnDestroy takes this one out again so that
    // no dangling entry stays behind.
    if (std::find(allInstances.begin(), allInstances.end(), this) == allInstances.end()) allInstances.push_back(this);
    if (openDiamondPanelBtn) openDiamondPanelBtn->onClick.Add([this] { OnClick_OpenDiamondPanel(); }, this);
    if (openPotionPanelBtn) openPotionPanelBtn->onClick.Add([this] { OnClick_OpenPotionPanel(); }, this);
    if (ConfirmBtn) ConfirmBtn->onClick.Add([this] { OnClick_ConfirmExchange(); }, this);
    if (CancelBtn) CancelBtn->onClick.Add([this] { OnClick_CancelExchange(); }, this);
    if (GetMoreDiamondsBtn) GetMoreDiamondsBtn->onClick.Add([this] { OnClick_GetMoreDiamonds(); }, this);
    if (BGBtn) BGBtn->onClick.Add([this] { EnableContainer(false, {}, {}); }, this);
    if (auto* titles = PlayFabTitleDataManager::instance) {
        if (auto* potion = titles->ReadItemData("item_energypotion"); potion && selectLeftPanelText)
            selectLeftPanelText->text = economy::InCurrentLanguage(potion->itemName);
        if (auto* diamonds = titles->ReadCurrencyData("currency_diamonds"); diamonds && selectRightPanelText)
            selectRightPanelText->text = economy::InCurrentLanguage(diamonds->currencyName);
    }
}

void CurrencyExchange::OnDestroy() { std::erase(allInstances, this); }

std::string CurrencyExchange::GetItemName(const std::string& itemId) {
    auto* titles = PlayFabTitleDataManager::instance;
    if (!titles) return {};
    // The part before the first underscore selects the table: "currency_energy" is looked up among
    // currencies, "item_energypotion" among items. Another kind, or an id without a row, gives an
    // empty name.
    const std::string kind = itemId.substr(0, itemId.find('_'));
    if (kind == "currency") {
        if (auto* row = titles->ReadCurrencyData(itemId)) return economy::InCurrentLanguage(row->currencyName);
    } else if (kind == "item") {
        if (auto* row = titles->ReadItemData(itemId)) return economy::InCurrentLanguage(row->itemName);
    }
    return {};
}

CurrencyExchange::ExchangeValue CurrencyExchange::GetValueBetweenTwoCurrencies(const std::string& in,
                                                                               const std::string& out) {
    // The rate is input per unit of output, so the cost is rate times output: 1.0 * 80 = 80
    // diamonds, and 0.0125 * 80 = 1 potion. Both pairs carry -1, which means no daily limit.
    if (in == "currency_diamonds" && out == "currency_energy") return {1.0f, 80, -1};
    if (in == "item_energypotion" && out == "currency_energy") return {0.0125f, 80, -1};
    return {0, 0, -1};
}

// Hiding returns early and leaves the pair and its amounts as they are, so callers pass empty ids
// for it. Showing recalculates everything from the pair, in an order that matters: the two refresh
// calls at the end read the limit and cost set before them.
void CurrencyExchange::EnableContainer(bool state, const std::string& in, const std::string& out) {
    if (!state) {
        economy::SetShown(container, false);
        if (currentMoneyArea) currentMoneyArea->overrideSorting = false;
        return;
    }
    economy::SetShown(container, true);
    if (currentMoneyArea) {
        // Lifts the player's balance area one step above the popup's canvas so that it stays
        // visible over it; hiding the popup switches this off again.
        currentMoneyArea->overrideSorting = true;
        if (canvas) {
            currentMoneyArea->sortingLayerName = canvas->sortingLayerName;
            currentMoneyArea->sortingOrder = canvas->sortingOrder + 1;
        }
    }
    // The cancel button waits for a call in flight.
    economy::SetInteractable(CancelBtn, !exchanging_);
    // The ids must be settled before names and values are looked up, since an empty argument falls
    // back on the stored one.
    if (!in.empty()) inputCurrencyId = in;
    if (!out.empty()) outputCurrencyId = out;
    const std::string inputName = GetItemName(inputCurrencyId), outputName = GetItemName(outputCurrencyId);
    const auto value = GetValueBetweenTwoCurrencies(inputCurrencyId, outputCurrencyId);
    exchangeRate = value.exchangeRate;
    outputCurrencyAmount = value.outputCurrencyAmount;
    dailyLimit = value.dailyLimit;
    const bool diamonds = inputCurrencyId == "currency_diamonds";
    // Only the two known inputs have a tab. The selected tab is white and the other lilac;
    // diamonds swap the cancel button for the one leading to the shop and hide the second
    // description.
    if (diamonds || inputCurrencyId == "item_energypotion") {
        if (openDiamondPanelBtnText) openDiamondPanelBtnText->color = diamonds ? kWhite : kLilac;
        if (openPotionPanelBtnText) openPotionPanelBtnText->color = diamonds ? kLilac : kWhite;
        if (popupTitle)
            popupTitle->text = economy::Translate(diamonds ? "CurrencyExchange_Title_Recharge" : "CurrencyExchange_Title_Exchange");
        if (CancelBtn) CancelBtn->gameObject().SetActive(!diamonds);
        if (GetMoreDiamondsBtn) GetMoreDiamondsBtn->gameObject().SetActive(diamonds);
        if (popupDesc2) popupDesc2->gameObject().SetActive(!diamonds);
    }
    inputCurrencyAmount = engine::FloatToInt(exchangeRate * static_cast<float>(outputCurrencyAmount));
    if (inputCurrencyAmountText) inputCurrencyAmountText->text = std::to_string(inputCurrencyAmount);
    if (outputCurrencyAmountText) outputCurrencyAmountText->text = std::to_string(outputCurrencyAmount);
    if (popupDesc)
        popupDesc->text = engine::Format(economy::Translate("CurrencyExchange_Desc_Spend"), inputCurrencyAmount,
                                         inputName, outputCurrencyAmount, outputName);
    RefreshDesc2();
    RefreshConfirmButton();
}

void CurrencyExchange::OpenContainerForEnergy() {
    const auto potion = GetValueBetweenTwoCurrencies("item_energypotion", "currency_energy");
    // Uses the same formula as EnableContainer, so the tab chosen agrees with the cost shown: with
    // 0 potions the diamond tab opens, with 1 or more the potion tab.
    const int potionCost = engine::FloatToInt(potion.exchangeRate * static_cast<float>(potion.outputCurrencyAmount));
    if (Owned("item_energypotion") < potionCost)
        EnableContainer(true, "currency_diamonds", "currency_energy");
    else
        EnableContainer(true, "item_energypotion", "currency_energy");
}

void CurrencyExchange::OnClick_OpenContainerForEnergy() {
    economy::PlayClick();
    OpenContainerForEnergy();
}

// Rebuilds the record from its JSON text. Text that does not parse to an object leaves the record
// empty, which the date check below turns into a fresh one for today.
CurrencyExchange::DailyRecord CurrencyExchange::ReadStoredRecord() {
    DailyRecord record;
    auto* data = PlayFabUserDataManager::instance;
    const std::string text = data ? data->ReadUserData("CurrencyExchange", "") : "";
    auto json = engine::TryParseJson(text);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (key == "DateTime" && value.is_string())
                record.DateTime = value.get<std::string>();
            else if (value.is_number_integer())
                record.counts[key] = value.get<int>();
        }
    }
    // Limits start anew each day: a record from yesterday with a count of 3 comes back with no
    // counts and today's date. The day is the one DateTime::Now and Today report.
    engine::DateTime day;
    if (record.DateTime.empty() || !engine::DateTime::TryParseExact(record.DateTime, "MM/dd/yyyy", day) ||
        day.Date() != engine::DateTime::Today()) {
        record = {};
        record.DateTime = Today();
    }
    return record;
}

// Writes the counts beside the date at the same level, the flat layout ReadStoredRecord expects.
// The ordered JSON type keeps "DateTime" first.
std::string CurrencyExchange::RecordJson(const DailyRecord& record) {
    nlohmann::ordered_json json;
    json["DateTime"] = record.DateTime;
    for (const auto& [key, count] : record.counts) json[key] = count;
    return json.dump();
}

void CurrencyExchange::RefreshDesc2() {
    // A pair without a limit shows how many of the input the player owns, and the stored record is
    // not read.
    if (dailyLimit == -1) {
        if (popupDesc2)
            popupDesc2->text = engine::Format(economy::Translate("CurrencyExchange_Desc_Own"), Owned(inputCurrencyId));
        return;
    }
    dailyExchangeTimeSave = ReadStoredRecord();
    const auto it = dailyExchangeTimeSave.counts.find(PairKey(inputCurrencyId, outputCurrencyId));
    const int count = it == dailyExchangeTimeSave.counts.end() ? 0 : it->second;
    // The second value is what remains today: a limit of 3 with 1 use gives 3, 2, 3.
    if (popupDesc2)
        popupDesc2->text = engine::Format(economy::Translate("CurrencyExchange_Desc_DailyLimit"), dailyLimit,
                                          dailyLimit - count, dailyLimit);
}

void CurrencyExchange::RefreshConfirmButton() {
    // Since exchanging_ counts here, the flag has to be lowered before this method is called, or
    // the button would stay disabled.
    bool allowed = Owned(inputCurrencyId) >= inputCurrencyAmount && !exchanging_;
    if (dailyLimit != -1) {
        const auto record = ReadStoredRecord();
        const auto it = record.counts.find(PairKey(inputCurrencyId, outputCurrencyId));
        // A limit of 0 refuses outright. With a limit of 3, a count of 2 still allows one more use
        // and a count of 3 does not; a pair not yet in the record has not been used today.
        allowed = allowed && dailyLimit > 0 && (it == record.counts.end() || it->second < dailyLimit);
    }
    economy::SetInteractable(ConfirmBtn, allowed);
}

// Checks, sends and settles one exchange; the result is true only if the call succeeded. The
// in-memory balances are not touched here: the change goes to GrantAndRecord as signed amounts.
engine::Task<bool> CurrencyExchange::ConfirmExchange() {
    // Stops a second confirm from sending another trade while the first is awaited; it comes
    // before the button changes so that a refused call has no effect.
    if (exchanging_) co_return false;
    economy::SetInteractable(ConfirmBtn, false);
    economy::SetInteractable(CancelBtn, false);
    if (Owned(inputCurrencyId) < inputCurrencyAmount) {
        engine::Debug::Log("Not enough " + inputCurrencyId + "!");
        co_return false;
    }
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return false;
    // The use is counted on today's stored record, never on a copy started empty.
    DailyRecord record = ReadStoredRecord();
    record.DateTime = Today();
    // A pair used for the first time today starts from 0 and becomes 1. This happens on the local
    // copy, so a refused call leaves dailyExchangeTimeSave as it was.
    ++record.counts[PairKey(inputCurrencyId, outputCurrencyId)];
    PlayFabUserDataManager::RewardAmounts amounts;
    // Costs are negative and gains positive: the potion pair sends -1 item_energypotion and +80
    // currency_energy. Zero amounts are left out.
    if (inputCurrencyAmount > 0) amounts[inputCurrencyId] -= inputCurrencyAmount;
    if (outputCurrencyAmount > 0) amounts[outputCurrencyId] += outputCurrencyAmount;
    // The tab buttons can change the pair and amounts while the call is awaited, so the log and
    // the analytics event use copies taken before it.
    const std::string in = inputCurrencyId, out = outputCurrencyId;
    const int inAmount = inputCurrencyAmount, outAmount = outputCurrencyAmount;
    exchanging_ = true;
    // Cost, energy and record in one transaction: all applied or none.
    std::map<std::string, std::string> stored;
    stored["CurrencyExchange"] = RecordJson(record);
    const bool ok = co_await data->GrantAndRecord(amounts, std::move(stored), "CurrencyExchange");
    // Lowered as soon as the call returns, ahead of both outcomes, because each of them refreshes
    // the confirm button.
    exchanging_ = false;
    if (!ok) {
        engine::Debug::LogWarning("Currency exchange " + PairKey(in, out) + " refused; nothing taken or granted");
        // The popup stays open after a refusal, with its texts and buttons brought up to date so
        // that the player can try again or cancel.
        RefreshDesc2();
        RefreshConfirmButton();
        economy::SetInteractable(CancelBtn, true);
        economy::ShowCallFailed();
        co_return false;
    }
    // The counted record is adopted only now that it has been stored along with the trade.
    dailyExchangeTimeSave = record;
    if (ParticleController::instance) ParticleController::instance->ShowGetTicketEffect(20);
    if (FirebaseManager::instance) {
        std::vector<platform::cloud::AnalyticsParameter> parameters;
        parameters.emplace_back("inputValue", inAmount);
        parameters.emplace_back("outputValue", outAmount);
        // The name is built from the copied ids, for example "CurrencyExchange_diamondsToenergy".
        FirebaseManager::instance->LogEvent("CurrencyExchange_" + WithoutKind(in) + "To" + WithoutKind(out),
                                            std::move(parameters));
    }
    RefreshDesc2();
    RefreshConfirmButton();
    economy::SetInteractable(CancelBtn, true);
    EnableContainer(false, {}, {});
    co_return true;
}

void CurrencyExchange::OnClick_OpenDiamondPanel() {
    economy::PlayClick();
    EnableContainer(true, "currency_diamonds", "currency_energy");
    Tutorial(1);
}

void CurrencyExchange::OnClick_OpenPotionPanel() {
    economy::PlayClick();
    EnableContainer(true, "item_energypotion", "currency_energy");
    Tutorial(2);
}

void CurrencyExchange::OnClick_ConfirmExchange() {
    economy::PlayClick();
    // The task is not awaited and its result not used, so the tutorial step below does not depend
    // on how the exchange ends.
    ConfirmExchange();
    Tutorial(3);
}

void CurrencyExchange::OnClick_CancelExchange() {
    economy::PlayClick();
    EnableContainer(false, {}, {});
}

void CurrencyExchange::OnClick_GetMoreDiamonds() {
    economy::PlayClick();
    // The popup is hidden before the main screen opens its shop.
    EnableContainer(false, {}, {});
    if (UIMainScreen::instance) UIMainScreen::instance->ShowShopUI(0);
}
