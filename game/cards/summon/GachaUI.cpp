// A pool page's counter, cost labels, payment, draw and grant.
#include "game/cards/summon/GachaUI.h"

#include "engine/core/Debug.h"
#include "engine/media/images/Sprite.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardInventory.h"
#include "game/cards/CardParts.h"
#include "game/cards/GachaUIManager.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/home/PopupError.h"
#include "game/home/UIMainScreen.h"
#include "game/services/FirebaseManager.h"
#include "game/stages/TutorialManager.h"
#include "platform/RandomId.h"

using engine::Debug;

namespace {

constexpr const char* kMoonstones = "currency_moonstones";
constexpr const char* kDiamonds = "currency_diamonds";

void SetInteractable(const engine::Ref<engine::Button>& button, bool state) {
    if (button) button->interactable = state;
}

// The handler holds the page by reference, so the button must not call it after the page is gone.
void BindPull(const engine::Ref<engine::Button>& button, GachaUI& page, int count) {
    cards::BindButton(button, [&page, count] { page.StartPull(count); });
}

// The counter after a draw, the pool's closure and the pending grant, as user data.
std::map<std::string, std::string> PullRecord(const std::string& pool, const summon::PityCounter& counter, bool oneTime,
                                              const summon::PendingGrant& grant) {
    std::map<std::string, std::string> record;
    record["CurrentPool"] = pool;
    // The counter is stored under a key that includes the pool's name, so pools do not share a
    // count. LoadPoolDataFromPlayFab builds the same key, and the two must stay alike.
    record["GuaranteedPulls_" + pool] = std::to_string(counter.remaining);
    record[summon::kPendingGrantKey] = grant.ToJson();
    // The closure is written only as "true", and only for a one-time pool. Otherwise the key is
    // left out, so this record cannot reopen a pool that is already closed.
    if (counter.obtainedFiveStar && oneTime) record["PoolClosed_" + pool] = "true";
    return record;
}

void LogSpend(const std::string& pool, int count) {
    auto* firebase = FirebaseManager::instance;
    if (!firebase) return;
    firebase->LogEvent("spend_virtual_currency",
                       {{"virtual_currency_name", "MoonStones"}, {"item_name", pool}, {"value", count}});
    firebase->LogEvent("spend_virtual_currency", {{"virtual_currency_name", "TotalMoonStones"}, {"pull_count", count}});
}

void ShowErrorPopup() {
    if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
}

}  // namespace

void GachaUI::Awake() {
    // The countdown's end, a fixed local date-time.
    EventEndTime = engine::DateTime(2024, 10, 31, 23, 59, 59, engine::DateTimeKind::Local);
}

void GachaUI::Start() {
    manager_ = GachaUIManager::instance;
    BindPull(OnePull, *this, 1);
    BindPull(OneAgainPull, *this, 1);
    BindPull(TenPull, *this, 10);
    BindPull(TenAgainPull, *this, 10);
    cards::BindButton(CancelButton, [this] { CancelPanel(); });
    cards::BindButton(RechargeMSBotton, [this] { RechargeMS(); });
    cards::BindButton(RechargeDMButton, [this] { RechargeDM(); });
    cards::BindButton(CancelRechargeMSBotton, [this] { ClearRechargePanel(); });
    cards::BindButton(CancelRechargeDMButton, [this] { ClearRechargePanel(); });
    for (const auto* share : {&OneShareButton, &TenShareButton})
        cards::BindButton(*share, [] { if (GachaUIManager::instance) GachaUIManager::instance->StartShare(); });
    cards::BindButton(OKButton, [this] { if (manager_) manager_->OnClick_GachaResultPanelOkBtn(); });
    cards::BindButton(OneOKButton, [this] { if (manager_) manager_->OnClick_GachaResultPanelOkBtn(); });
    StartCountdown(EventEndTime);
    LoadPoolDataFromPlayFab().Forget();
}

void GachaUI::OnEnable() {
    // The singleton is read here instead of manager_, which stays null until Start has run.
    if (auto* screen = GachaUIManager::instance) {
        screen->OneShareButton = OneShareButton;
        screen->TenShareButton = TenShareButton;
        screen->OneShareRewardImage = OneShareRewardImage;
        screen->TenShareRewardImage = TenShareRewardImage;
        screen->OneShareRewardAmountText = OneShareRewardAmountText;
        screen->TenShareRewardAmountText = TenShareRewardAmountText;
    }
    // False skips the inventory fetch: the labels show at once from the amounts already held.
    UpdateGachaUI(false).Forget();
}

void GachaUI::Update() {
    if (countdownRunning_) UpdateCountdown();
}

// ---- stored state ----

engine::Task<bool> GachaUI::LoadPoolDataFromPlayFab() {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return false;
    const bool read = co_await data->FetchUserData();
    if (!read) {
        Debug::Log("Failed to load pool data: the user data could not be read");
        co_return false;
    }
    if (data->IsUserDataHasKey("CurrentPool")) {
        // The stored name only fills in for a page that has none; a pool set on the page wins, and
        // the keys below follow it.
        if (currentPool.empty()) currentPool = data->ReadUserData("CurrentPool", "");
        const std::string counterKey = "GuaranteedPulls_" + currentPool;
        if (!data->IsUserDataHasKey(counterKey)) {
            // No stored count for this pool means it starts from the full reset value. A stored
            // text that is not a number falls through both branches and leaves the page's present
            // value.
            guaranteedPullsRemaining = resetguaranteedPullsRemaining;
        } else if (int stored = 0; engine::TryParseInt(data->ReadUserData(counterKey, ""), stored)) {
            guaranteedPullsRemaining = stored;
        }
        if (data->ReadUserData("PoolClosed_" + currentPool, "") == "true") {
            closed_ = true;
            cards::SetActive(GachaPool.get(), false);
            SetPullButtons(false);
        }
    }
    // Set even when the user data has no "CurrentPool", as for a player who has not yet stored
    // one. It must come before the next call, which saves nothing while the flag is false.
    stateLoaded_ = true;
    UpdateGuaranteedText();
    co_return true;
}

void GachaUI::SetCurrentPool(const std::string& poolName) {
    currentPool = poolName;
    LoadPoolDataFromPlayFab().Forget();
}

void GachaUI::InitializeAfterLogin() { LoadPoolDataFromPlayFab().Forget(); }

void GachaUI::ShowGuaranteedText() {
    if (Guaranteed_Text)
        Guaranteed_Text->text =
            engine::Format(cards::Translate("Gacha_Guarantee"), engine::Format("<b>{0}</b>", guaranteedPullsRemaining));
}

void GachaUI::UpdateGuaranteedText() {
    ShowGuaranteedText();
    auto* data = PlayFabUserDataManager::instance;
    // Before the stored counter is loaded, a save would write the start value over it.
    if (!data || !stateLoaded_ || currentPool.empty()) return;
    std::map<std::string, std::string> record{{"CurrentPool", currentPool},
                                              {"GuaranteedPulls_" + currentPool, std::to_string(guaranteedPullsRemaining)}};
    if (obtainedFiveStar && OneTimePool) record["PoolClosed_" + currentPool] = "true";
    // The save is not waited for, so the text is on screen before the backend answers. The payment
    // of a pull does not rely on this call: it writes the counter itself through PullRecord.
    data->SetUserData(std::move(record)).ContinueWith([] {});
}

// ---- cost labels ----

void GachaUI::ShowCost(engine::Image* image, engine::Text* amount, engine::Text* currency, bool moonstones,
                       const std::string& text) {
    if (image) image->sprite = moonstones ? MSSprite : DMSprite;
    if (amount) amount->text = text;
    if (currency) currency->text = cards::Translate(moonstones ? "Currency_Moonstones" : "Currency_Diamonds");
}

engine::Task<> GachaUI::UpdateGachaUI(bool fetchInventory) {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return;
    if (fetchInventory) co_await data->FetchInventory();
    // The manager is looked up again because it may have gone while the inventory was being
    // fetched.
    if (!PlayFabUserDataManager::instance) co_return;
    // Each label switches on its own: with 4 moonstones the ten-pull shows 600 diamonds while the
    // single pull shows 1 moonstone. The labels do not show the mixed payment that ChooseCost can
    // offer.
    const int m = PlayFabUserDataManager::instance->ReadRewardItemAmount(kMoonstones);
    ShowCost(TenGachaItem.get(), TenGachaItemText.get(), TenGachaItemCurrencyText.get(), m >= 10,
             m >= 10 ? " 10" : " 600");
    ShowCost(gachaItem.get(), gachaItemText.get(), gachaItemCurrencyText.get(), m >= 1, m >= 1 ? " 1" : " 60");
    UpdateGuaranteedText();
}

int GachaUI::GetCardRarity(const std::string& cardId, const GachaPoolDataRecord& poolData) const {
    return summon::CardRarity(cardId, poolData);
}

bool GachaUI::IsFiveStarCard(const std::string& cardId, const GachaPoolDataRecord& poolData) const {
    return GetCardRarity(cardId, poolData) == summon::kGuaranteedStar;
}

// Null before Start has set the manager, and otherwise whatever the manager returns for the name,
// so callers check the result before using it.
const GachaUI::GachaPoolDataRecord* GachaUI::Pool() const {
    return manager_ ? manager_->GetPoolData(currentPool) : nullptr;
}

// ---- panels and buttons ----

void GachaUI::OnePullPanel() { cards::SetActive(OnePullButton.get(), true); }
void GachaUI::TenPullPanel() { cards::SetActive(TenPullButton.get(), true); }

void GachaUI::CancelPanel() {
    cards::SetActive(OnePullButton.get(), false);
    cards::SetActive(TenPullButton.get(), false);
    cards::SetActive(ConfilmPanel.get(), false);
}

void GachaUI::SetPullButtons(bool state) {
    // A closed pool stays disabled even when a caller asks for the buttons to be turned on, so
    // release paths need no check of their own.
    const bool on = state && !closed();
    for (const auto* button : {&OnePull, &TenPull, &OneAgainPull, &TenAgainPull}) SetInteractable(*button, on);
}

void GachaUI::SetResultButtons(bool state) {
    SetInteractable(OKButton, state);
    SetInteractable(OneOKButton, state);
}

// Undoes the lock that IEPerformGachaPull puts on the screen. A step that ends a pull early has to
// call this or one of the panel methods that do the same, or the block stays up and the buttons
// stay off. The share buttons come back only while the manager's shared flag is false.
void GachaUI::ReleaseScreen() {
    cards::SetActive(Block.get(), false);
    SetPullButtons(true);
    SetResultButtons(true);
    if (manager_) manager_->SetShareButtons(!manager_->shared);
}

void GachaUI::ShowNotEnoughDMNotification() {
    cards::SetActive(Block.get(), false);
    SetPullButtons(true);
    SetResultButtons(true);
    if (manager_) manager_->SetShareButtons(true);
    // Set before EnablePopup, so that the value is in place when the popup opens.
    IAPPackPopup::notEnoughType = 0;
    if (IAPPackPopup::instance) IAPPackPopup::instance->EnablePopup(true, false);
}

void GachaUI::RechargeMS() {
    cards::SetActive(Block.get(), false);
    isRechargeMS = true;
    cards::SetActive(NotEnoughMS.get(), false);
    cards::SetActive(NotEnoughDM.get(), false);
    // Wakes the ChooseCost that is waiting on the conversion popup, which then goes on to the
    // payment. The pull buttons are left disabled, because the pull is still running.
    if (conversionAnswer_) conversionAnswer_->TrySetResult(true);
}

void GachaUI::RechargeDM() {
    cards::SetActive(Block.get(), false);
    if (auto* home = UIMainScreen::instance) home->ShowShopUI(0);
    // Also answers the waiting conversion with false, so the pull ends unpaid when the player
    // leaves for the shop.
    ClearRechargePanel();
}

void GachaUI::ClearRechargePanel() {
    cards::SetActive(Block.get(), false);
    // The page may have no conversion waiting, or one already answered: the first is covered by
    // the check, the second by TrySetResult, which then changes nothing.
    if (conversionAnswer_) conversionAnswer_->TrySetResult(false);
    cards::SetActive(NotEnoughMS.get(), false);
    cards::SetActive(NotEnoughDM.get(), false);
    SetPullButtons(true);
    SetResultButtons(true);
    if (manager_) manager_->SetShareButtons(!manager_->shared);
}

// ---- a pull ----

void GachaUI::StartPull(int pullCount) {
    if (pulling_ || closed() || !gameObject().activeInHierarchy()) return;
    // Set before the routine starts, so a second tap in the same frame is refused. Pull clears it
    // when its steps are over.
    pulling_ = true;
    StartRoutine(IEPerformGachaPull(pullCount));
}

engine::Routine GachaUI::IEPerformGachaPull(int pullCount) {
    GachaPoolCount = pullCount;
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    cards::SetActive(Block.get(), true);
    ClearPreviousReveal();
    SetPullButtons(false);
    SetResultButtons(false);
    if (manager_) manager_->SetShareButtons(false);
    // Gives the block and the disabled buttons a frame to appear before the pull's work starts.
    co_await engine::NextFrame{};
    // The rest runs as a task, so hiding the screen does not stop a pull between its payment
    // and its grant.
    pullTask_ = Pull(pullCount);
}

engine::Task<> GachaUI::Pull(int n) {
    // PullSteps has many early exits, and each co_return there comes back here, so the flag is
    // cleared in one place. Since the grant is awaited inside, the flag also covers the time until
    // the cards are delivered.
    co_await PullSteps(n);
    pulling_ = false;
}

engine::Task<> GachaUI::PullSteps(int n) {
    const auto* found = Pool();
    if (!found) {
        ReleaseScreen();
        co_return;
    }
    // Checked before any payment, because a pool whose weights sum to 0 gives the weighted draw
    // nothing to return.
    if (summon::TotalWeight(*found) <= 0) {
        Debug::LogWarning("Pool " + currentPool + " has no weights: nothing can be drawn, nothing is paid");
        ReleaseScreen();
        co_return;
    }
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return;
    // A counter not yet loaded is loaded first, so the pull counts on from the stored one.
    if (!stateLoaded_) {
        const bool loaded = co_await LoadPoolDataFromPlayFab();
        if (!loaded) {
            ReleaseScreen();
            ShowErrorPopup();
            co_return;
        }
    }
    // A grant an earlier pull left pending is completed before anything new is paid.
    if (data->IsUserDataHasKey(summon::kPendingGrantKey)) {
        const bool resumed = co_await summon::ResumePendingGrant();
        if (!resumed) {
            ReleaseScreen();
            ShowErrorPopup();
            co_return;
        }
    }
    auto cost = co_await ChooseCost(n);
    if (!cost) co_return;  // released, or the not-enough popup is open

    // The pool is looked up again because the waits above, which may include the player's answer
    // to a popup, leave time for the manager's data to change under the earlier pointer.
    found = Pool();
    if (!found) {
        ReleaseScreen();
        co_return;
    }
    const summon::GachaPoolData pool = *found;
    // The draw works on a copy of the counter. The page's own fields follow only after the payment
    // has succeeded, so a failed payment leaves the count where it was.
    summon::PityCounter counter{guaranteedPullsRemaining, resetguaranteedPullsRemaining, obtainedFiveStar};
    // The cards are drawn before the payment so that they can be stored in the same call that
    // takes the currency. Nothing of the draw is shown until that call has succeeded.
    summon::PendingGrant grant{platform::RandomHexId(32), currentPool, summon::PerformPull(n, pool, counter)};
    // The payment, the counter after the draw and the pending grant, in one backend call.
    auto record = PullRecord(currentPool, counter, OneTimePool, grant);
    const std::string source = "Gacha";
    const bool paid = co_await data->GrantAndRecord(cost->changes, std::move(record), source);
    if (auto* collection = CardInventory::instance) collection->UpdateInventoryFromPlayFab();
    // The local grant and counter are simply dropped here: no grant is sent and no card is shown.
    if (!paid) {
        Debug::LogWarning("The pull was not paid; nothing was drawn");
        ReleaseScreen();
        ShowErrorPopup();
        co_return;
    }
    if (cost->convertedDM > 0)
        Debug::Log(engine::Format("Converted {0} DM to {1} MS and deducted successfully!", cost->convertedDM,
                                  cost->convertedMS));
    // These two must be set before the buttons below are updated, because closed() reads
    // obtainedFiveStar: a one-time pool that has just given its 5-star keeps its buttons off.
    guaranteedPullsRemaining = counter.remaining;
    obtainedFiveStar = counter.obtainedFiveStar;
    LogSpend(currentPool, n);  // once the payment is known
    // The buttons may come back on while the grant is still under way; StartPull refuses taps
    // until pulling_ is cleared.
    SetInteractable(OnePull, !closed());
    SetInteractable(TenPull, !closed());
    if (auto* audio = AudioManager::instance) {
        audio->FadeOutHomePageBGM();
        audio->Play("drawCard");
        audio->PlayOneShot("throwCard");
        audio->PlayOneShot("bg3");
    }
    PlayGachaAnimation();
    // Only shows the counter; the payment call has already stored it.
    ShowGuaranteedText();
    co_await Grant(std::move(grant));
}

engine::Task<std::optional<GachaUI::Cost>> GachaUI::ChooseCost(int n) {
    auto* data = PlayFabUserDataManager::instance;
    bool fetched = false;
    if (data) fetched = co_await data->FetchInventory();
    // Also taken when there is no manager, since fetched then keeps its start value of false. A
    // price is never chosen from amounts that could not be refreshed.
    if (!fetched) {
        ReleaseScreen();
        if (auto* collection = CardInventory::instance) collection->UpdateInventoryFromPlayFab();
        co_return std::nullopt;
    }
    data = PlayFabUserDataManager::instance;
    const int ms = data->ReadRewardItemAmount(kMoonstones);
    const int dm = data->ReadRewardItemAmount(kDiamonds);
    cards::SetActive(NotEmoughMSObject.get(), ms > 0);
    Debug::Log(engine::Format("MS count: {0}", ms));
    Debug::Log(engine::Format("DM count: {0}", dm));
    Cost cost;
    // Moonstones come first, one per pull, and diamonds are touched only when they do not cover
    // all n pulls.
    if (ms >= n) {
        cost.changes[kMoonstones] = -n;
        co_return cost;
    }
    // Integer division counts whole pulls: 599 diamonds are worth 9, so a ten-pull needs 600. When
    // diamonds alone suffice, the moonstones held are left untouched and no popup is shown.
    if (dm / kDiamondsPerPull >= n) {
        cost.changes[kDiamonds] = -kDiamondsPerPull * n;
        co_return cost;
    }
    // Here neither currency is enough alone. With 4 moonstones and 350 diamonds the sum is 4 + 5 =
    // 9, short of 10; with 360 diamonds it is 10 and the conversion is offered.
    if (ms + dm / kDiamondsPerPull < n) {
        ShowNotEnoughDMNotification();
        co_return std::nullopt;
    }
    // The conversion popup: the missing moonstones bought with diamonds.
    cards::SetActive(NotEnoughMS.get(), true);
    // For n = 10 with 4 moonstones held, 6 are missing, so 360 diamonds are asked for. The check
    // above guarantees that the player has at least that many.
    const int requiredDM = (n - ms) * kDiamondsPerPull;
    if (RechargeText)
        RechargeText->text = engine::Format(cards::Translate("Gacha_UseDiamondPopup_Desc"), ms, requiredDM, n);
    if (ms > 0 && MSText) MSText->text = std::to_string(ms);
    if (requiredDM > 0 && DMText) DMText->text = std::to_string(requiredDM);
    isRechargeMS = false;
    // A wait still open from before is ended as cancelled, so its task does not hang when the
    // source is replaced below.
    if (conversionAnswer_) conversionAnswer_->TrySetResult(false);  // one wait per page
    // A fresh source for each popup, since a completion source takes a single result. The pull now
    // stays suspended until RechargeMS answers true, or ClearRechargePanel false.
    conversionAnswer_.emplace();
    const bool convert = co_await conversionAnswer_->GetTask();
    if (!convert) co_return std::nullopt;  // cancelled: the screen is released
    isRechargeMS = false;
    Debug::Log("Convert!");
    // Diamonds for the missing moonstones and the moonstones held, taken together: no moonstone
    // is added that is not paid for.
    cost.changes[kDiamonds] = -requiredDM;
    // With no moonstones held, the entry is left out, so the payment carries no change of 0. In
    // the example above the changes are -360 diamonds and -4 moonstones.
    if (ms > 0) cost.changes[kMoonstones] = -ms;
    cost.convertedDM = requiredDM;
    cost.convertedMS = n - ms;
    co_return cost;
}

engine::Task<> GachaUI::Grant(summon::PendingGrant grant) {
    // Emptied first, so that a grant without a function result does not mark cards left over from
    // the previous pull as new.
    newCards.clear();
    pendingItems = grant.items;
    // The grant is passed as a copy, because its items are still needed for the display below.
    auto answer = co_await summon::SendGrant(grant, isGuaranteedPull);
    // The flag holds for one grant only and is reset whether or not that grant succeeded.
    isGuaranteedPull = false;
    cards::SetActive(Block.get(), false);
    if (!answer.granted) {
        // Paid and kept pending in the user data: the next launch sends it again.
        cards::SetActive(GachaAnimation.get(), false);
        cards::SetActive(WhitePanel.get(), false);
        ReleaseScreen();
        ShowErrorPopup();
        co_return;
    }
    // Not waited for, so the reveal does not depend on it. If the removal fails, the record stays,
    // and the next pull or launch sends it again under the same id.
    summon::ClearPendingGrant().Forget();
    if (answer.hasResult) {
        newCards = answer.newCards;
        UpdateGachaUI(true).Forget();
        if (auto* tutorials = TutorialManager::Instance()) tutorials->SetGachaTutorialComplete();
    }
    // Shown from the local record and not from the answer, so the cards appear in draw order with
    // duplicates, even when the script returned no result.
    DisplayResults(grant.items);
    UpdateGuaranteedText();
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
}
