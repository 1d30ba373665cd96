// The energy exchange: the tab chosen by potion ownership, the owned amounts and prices as shown,
// one call for the cost, the energy and the day's record, the record read from storage, and a
// refused call that takes and grants nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/time/DateTime.h"
#include "game/economy/CurrencyExchange.h"
#include "game/home/PopupError.h"
#include "tests/game/economy/EconomyFixture.h"

namespace currency_exchange_test {
namespace {

class CurrencyExchangeTest : public EconomyFixture {
protected:
    static CurrencyExchange& exchange() { return *CurrencyExchange::allInstances.front(); }
    static std::string Today() { return engine::DateTime::Now().ToString("MM/dd/yyyy"); }
    nlohmann::json StoredRecord() {
        const std::string text = BackendUserData("CurrencyExchange");
        return text == "<none>" ? nlohmann::json() : nlohmann::json::parse(text);
    }
    void Confirm() {
        Tap(exchange().ConfirmBtn);
        WaitForCalls();
    }
};

TEST_F(CurrencyExchangeTest, WithoutPotionsTheDiamondTabShowsItsPriceAndNeedsEnoughDiamonds) {
    SetDiamonds(50);
    exchange().OpenContainerForEnergy();
    RunFrames(1);
    EXPECT_EQ(exchange().inputCurrencyId, "currency_diamonds");
    EXPECT_EQ(std::string(exchange().inputCurrencyAmountText->text), "80");
    EXPECT_EQ(std::string(exchange().outputCurrencyAmountText->text), "80");
    EXPECT_EQ(std::string(exchange().popupTitle->text), "Recharge energy");
    EXPECT_EQ(std::string(exchange().popupDesc->text), "Spend 80 Diamonds for 80 Energy.");
    EXPECT_FALSE(exchange().ConfirmBtn->interactable);
    EXPECT_TRUE(exchange().GetMoreDiamondsBtn->gameObject().activeInHierarchy());
    EXPECT_FALSE(exchange().CancelBtn->gameObject().activeInHierarchy());
    const std::string screen = Screen();
    EXPECT_NE(screen.find("Spend 80 Diamonds for 80 Energy."), std::string::npos) << screen;
    EXPECT_NE(screen.find("Get diamonds"), std::string::npos) << screen;

    SetDiamonds(200);
    exchange().OpenContainerForEnergy();
    const int energy = BackendBalance("EN");
    Confirm();
    EXPECT_EQ(BackendBalance("DM"), 120);
    EXPECT_EQ(BackendBalance("EN"), energy + 80);
    EXPECT_FALSE(exchange().container->activeSelf()) << "closes once exchanged";
    EXPECT_EQ(StoredRecord()["DateTime"], Today());
    EXPECT_EQ(StoredRecord()["currency_diamondsTOcurrency_energy"], 1);
    const auto events = platform::cloud::Analytics::Instance().Events("CurrencyExchange_diamondsToenergy");
    ASSERT_EQ(events.size(), 1u);
}

TEST_F(CurrencyExchangeTest, APotionBuysEightyEnergyAndTheDayIsRecorded) {
    Give("item_energypotion", 2);
    exchange().OpenContainerForEnergy();
    RunFrames(1);
    EXPECT_EQ(exchange().inputCurrencyId, "item_energypotion");
    EXPECT_EQ(std::string(exchange().inputCurrencyAmountText->text), "1");
    EXPECT_EQ(std::string(exchange().popupDesc2->text), "You own 2.");
    EXPECT_TRUE(exchange().CancelBtn->gameObject().activeInHierarchy());
    const int energy = BackendBalance("EN");
    Confirm();
    EXPECT_EQ(Balance("item_energypotion"), 1);
    EXPECT_EQ(BackendBalance("EN"), energy + 80);
    EXPECT_EQ(StoredRecord()["item_energypotionTOcurrency_energy"], 1);
    const auto events = platform::cloud::Analytics::Instance().Events("CurrencyExchange_energypotionToenergy");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(events[0].Parameters[0].Value), 1);
    EXPECT_EQ(std::get<int64_t>(events[0].Parameters[1].Value), 80);
    EXPECT_EQ(tutorialSteps().back(), (Step{"AddEnergy", 3}));
}

// The record counts on from what is stored: after a relaunch the next use of the day is the
// second, and a record of an earlier day starts again from one.
TEST_F(CurrencyExchangeTest, TheDaysRecordIsReadFromStorage) {
    SetDiamonds(500);
    exchange().OpenContainerForEnergy();
    Confirm();
    RelaunchAndLogIn();
    SetDiamonds(500);
    exchange().OpenContainerForEnergy();
    Confirm();
    EXPECT_EQ(StoredRecord()["currency_diamondsTOcurrency_energy"], 2);

    PassDays(1);
    exchange().OpenContainerForEnergy();
    Confirm();
    EXPECT_EQ(StoredRecord()["DateTime"], Today());
    EXPECT_EQ(StoredRecord()["currency_diamondsTOcurrency_energy"], 1);
}

// A refused call takes no potion, grants no energy and records nothing; the popup stays with its
// buttons back and the error popup shows.
TEST_F(CurrencyExchangeTest, ARefusedExchangeChangesNothing) {
    Give("item_energypotion", 1);
    exchange().OpenContainerForEnergy();
    const int energy = BackendBalance("EN");
    FailGrants();
    Tap(exchange().ConfirmBtn);
    EXPECT_FALSE(exchange().ConfirmBtn->interactable) << "off while the call runs";
    EXPECT_FALSE(exchange().CancelBtn->interactable);
    WaitForCalls();
    ASSERT_TRUE(RunUntil([] { return !CurrencyExchange::allInstances.front()->exchanging(); }, 10));
    EXPECT_EQ(Balance("item_energypotion"), 1);
    EXPECT_EQ(BackendBalance("EN"), energy);
    EXPECT_EQ(BackendUserData("CurrencyExchange"), "<none>");
    EXPECT_TRUE(exchange().container->activeSelf());
    EXPECT_TRUE(exchange().ConfirmBtn->interactable);
    EXPECT_TRUE(exchange().CancelBtn->interactable);
    EXPECT_TRUE(errorPopupShown());
}

}  // namespace
}  // namespace currency_exchange_test
