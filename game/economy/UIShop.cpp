/*
 * Runs the shop's pages, its rewarded ads and the one-time registration rewards. An ad click
 * starts the ad through OnClick_PlayAD; the payout arrives separately in WatchAdCallBack, which
 * grants the currency, stores the view and calls RefreshAdsUI. That reloads the stored next-watch
 * times into statics shared by all shops, also read by RewardsDisplayer, and redraws each shop's
 * rows. Between refreshes UpdateTimer runs the countdowns. An AdKind holds the keys of one ad, so
 * the same code serves all three.
 */
#include "game/economy/UIShop.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "game/economy/EconomyKit.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/home/ParticleController.h"
#include "game/home/UIMainScreen.h"
#include "game/home/UIUserCurrencyBar.h"
#include "game/services/AdMobManager.h"
#include "game/services/AdRewardReceivers.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "platform/cloud/RemoteConfig.h"

using engine::Prefs;

// Limited by a daily count: it has a limit key and count keys but no cooldown key, and its
// next-watch time is written only when the day's limit is reached.
const UIShop::AdKind UIShop::kTicketAd{1,
                                       "RewardedAdInShop_Tickets_Enabled",
                                       "RewardedAdInShop_Tickets_Amount",
                                       "RewardedAdInShop_Tickets_DailyLimit",
                                       nullptr,
                                       "currency_energy",
                                       "ClickedRewardedAd_Energy",
                                       "Energy",
                                       "ShopTicketsRewardAdDailyCount",
                                       "ShopTicketsRewardAdDailyCountDate",
                                       "TicketAdRewardTime",
                                       "Ticket"};
const UIShop::AdKind UIShop::kDiamondAd{2,
                                        "RewardedAdInShop_Diamonds_Enabled",
                                        "RewardedAdInShop_Diamonds_Amount",
                                        "RewardedAdInShop_Diamonds_DailyLimit",
                                        nullptr,
                                        "currency_diamonds",
                                        "ClickedRewardedAd_Diamonds",
                                        "Diamonds",
                                        "ShopDiamondsRewardAdDailyCount",
                                        "ShopDiamondsRewardAdDailyCountDate",
                                        "DiamondAdRewardTime",
                                        "Diamond"};
// Limited by a cooldown instead: limit and count keys are null, and each paid view sets a new
// next-watch time. Code that reads a limit must test countKey first, as UpdateTimer and
// WatchAdCallBack do.
const UIShop::AdKind UIShop::kStarAd{4,
                                     "RewardedAdInShop_Stars_Enabled",
                                     "RewardedAdInShop_Stars_Amount",
                                     nullptr,
                                     "RewardedAdInShop_Stars_CDMinutes",
                                     "currency_shards",
                                     "ClickedRewardedAd_Shards",
                                     "Shards",
                                     nullptr,
                                     nullptr,
                                     "StarAdRewardTime",
                                     "Star"};

namespace {

// The formats serve both for writing and for exact parsing. With a changed format, values already
// stored would no longer parse: the day's count would read as 0 and a running wait would be
// deleted.
constexpr const char* kDateFormat = "MM/dd/yyyy";
constexpr const char* kTimeFormat = "MM/dd/yyyy HH:mm:ss";

bool Flag(const char* key) { return platform::cloud::RemoteConfig::Instance().GetValue(key).BooleanValue(); }
int Number(const char* key) {
    return static_cast<int>(platform::cloud::RemoteConfig::Instance().GetValue(key).LongValue());
}

// Any callback other than 1 or 2 falls to the star values, so this and the two functions below are
// meant for the three kinds above only.
std::string& StaticText(const UIShop::AdKind& kind) {
    return kind.callbackID == 2   ? UIShop::diamondNextWatchADTimeString
           : kind.callbackID == 1 ? UIShop::ticketNextWatchADTimeString
                                  : UIShop::starNextWatchADTimeString;
}
engine::DateTime& StaticTime(const UIShop::AdKind& kind) {
    return kind.callbackID == 2   ? UIShop::diamondNextWatchADTime
           : kind.callbackID == 1 ? UIShop::ticketNextWatchADTime
                                  : UIShop::starNextWatchADTime;
}
engine::TimeSpan& StaticSpan(const UIShop::AdKind& kind) {
    return kind.callbackID == 2   ? UIShop::diamondAdCoolDownDuration
           : kind.callbackID == 1 ? UIShop::ticketAdCoolDownDuration
                                  : UIShop::starAdCoolDownDuration;
}

// An empty text means no wait. The end moment itself still counts as waiting, so UpdateTimer frees
// a row only once the time is strictly past.
bool Waiting(const UIShop::AdKind& kind) {
    return !StaticText(kind).empty() && engine::DateTime::Now() <= StaticTime(kind);
}

// Button and timer always change together; UpdateTimer relies on this, taking a visible timer as
// the sign that the row is off.
void SetRowState(UIShop::AdRow& row, bool available) {
    economy::SetInteractable(row.button, available);
    economy::SetShown(row.watchNow, available);
    economy::SetShown(row.timer, !available);
}

void ShowEffect(const UIShop::AdKind& kind, int count) {
    auto* particles = ParticleController::instance;
    if (!particles) return;
    if (kind.callbackID == 2) particles->ShowGetGemEffect(count);
    else if (kind.callbackID == 1) particles->ShowGetTicketEffect(count);
    else particles->ShowGetCoinEffect(count);
}

PlayFabUserDataManager* Data() { return PlayFabUserDataManager::instance; }

// Writes go through the user data manager when there is one and to the local Prefs otherwise,
// whereas the reads in this code ask Prefs directly.
void WriteInt(const std::string& key, int value) {
    if (auto* data = Data()) data->PlayerPrefsSetInt(key, value);
    else Prefs::SetInt(key, value);
}
void WriteString(const std::string& key, const std::string& value) {
    if (auto* data = Data()) data->PlayerPrefsSetString(key, value);
    else Prefs::SetString(key, value);
}

}  // namespace

engine::Task<> UIShop::WaitClickSound() {
    auto* audio = AudioManager::instance;
    if (!audio) co_return;
    audio->PlayOneShot("button_click");
    // The duration in seconds becomes milliseconds: 0.35 gives a wait of 350.
    co_await engine::Delay(static_cast<int>(audio->GetDuration("button_click") * 1000));
    // The sound can outlast its nominal length, so the rest is polled every 200 ms. The manager is
    // looked up again each time, because it may have been destroyed during a wait.
    while (AudioManager::instance && AudioManager::instance->IsPlaying("button_click")) {
        engine::Debug::Log("waiting");
        co_await engine::Delay(200);
    }
}

namespace {

}  // namespace

// Null for any other callback, such as 3, which belongs to the daily login reward. Callers have to
// test for it.
const UIShop::AdKind* UIShop::KindOf(int callbackID) {
    switch (callbackID) {
        case 1: return &kTicketAd;
        case 2: return &kDiamondAd;
        case 4: return &kStarAd;
        default: return nullptr;
    }
}

// The ads of callbacks 1, 2 and 4 are paid here whoever started them, as long as a shop lives.
void UIShop::RegisterAdReceivers() {
    // The first living shop stands as the owner of the receivers. OnDestroy calls this again after
    // leaving the list, so another shop takes over if one remains. The callback itself is static
    // and does not depend on which shop that is.
    if (allInstances.empty()) return;
    for (int callbackID : {AdRewardCallback::ShopEnergy, AdRewardCallback::ShopDiamonds, AdRewardCallback::ShopShards})
        AdRewardReceivers::Register(callbackID, *allInstances.front(), [callbackID] { WatchAdCallBack(callbackID); });
}

void UIShop::Awake() {
    // Listed once at most, since the refresh methods walk this list and would otherwise redraw the
    // shop twice.
    if (std::find(allInstances.begin(), allInstances.end(), this) == allInstances.end()) allInstances.push_back(this);
    RegisterAdReceivers();
    // A closed (or failed) rewarded ad brings the rows up to date.
    if (auto* ads = AdMobManager::instance) ads->onRewardedAdClosed.Add([] { RefreshAdsUI(); }, this);
    // These handlers are added without an owner, so they hold a reference and test it at the click
    // instead of relying on a captured this.
    engine::Ref<UIShop> self = this;
    auto bind = [self](AdRow& row, int callbackID) {
        if (row.button)
            row.button->onClick.Add([self, callbackID, button = row.button] {
                if (self) self->OnClick_PlayAD(callbackID, button);
            });
    };
    bind(diamondAd, 2);
    bind(ticketAd, 1);
    bind(starAd, 4);
    if (auto* data = Data()) {
        // The returned handler is kept so that OnDestroy can remove it; the lambda uses this
        // shop's label and must not outlive it.
        if (m_gemLabel) gemsHandler_ = data->onDiamondsUpdated.Add([this](int total, bool) { m_gemLabel->text = std::to_string(total); }, this);
        if (m_ticketLabel)
            ticketsHandler_ = data->onEnergyUpdated.Add([this](int total, bool) {
                // Above one million the energy is shown as unlimited; exactly 1000000 is still
                // printed as a number.
                m_ticketLabel->text = total > 1000000 ? std::string("∞") : std::to_string(total);
            }, this);
        if (m_coinLabel) shardsHandler_ = data->onShardsUpdated.Add([this](int total, bool) { m_coinLabel->text = std::to_string(total); }, this);
    }
}

void UIShop::Start() {
    auto page = [this](engine::Ref<engine::Button>& button, int storeType) {
        if (button)
            button->onClick.Add([this, storeType] {
                economy::PlayClick();
                ChangeShopPage(storeType);
            }, this);
    };
    // The numbers are the page codes that ChangeShopPage compares against, so both places must
    // agree.
    page(gemPageBtn, 0);
    page(ticketPageBtn, 1);
    page(starPageButton, 2);
    page(materialPageBtn, 3);
    engine::Debug::Log("ISREGISTER_REWARD_GEM: " + std::to_string(Prefs::GetInt("ISREGISTER_REWARD_GEM")) +
                       ", ISREGISTER_REWARD_TICKET: " + std::to_string(Prefs::GetInt("ISREGISTER_REWARD_TICKET")));
    CheckRewardUI();
    for (auto* login : {&_gemRegRewardBtn_login, &_ticketRegRewardBtn_login})
        if (*login) (*login)->onClick.Add([this] { OnClick_LoginRegisterReward(); }, this);
    if (_gemRegRewardBtn_claim) _gemRegRewardBtn_claim->onClick.Add([this] { OnClick_RegisterGemReward(); }, this);
    if (_ticketRegRewardBtn_claim) _ticketRegRewardBtn_claim->onClick.Add([this] { OnClick_RewardTicketReward(); }, this);
    if (auto* data = Data()) {
        // The handlers added in Awake run only when a balance is updated, so the first figures are
        // read here.
        if (m_gemLabel) m_gemLabel->text = std::to_string(data->ReadRewardItemAmount("currency_diamonds"));
        if (m_ticketLabel) m_ticketLabel->text = std::to_string(data->ReadRewardItemAmount("currency_energy"));
        if (m_coinLabel) m_coinLabel->text = std::to_string(data->ReadRewardItemAmount("currency_shards"));
    }
}

void UIShop::OnDestroy() {
    // Has to come before RegisterAdReceivers, which would otherwise pick this dying shop as the
    // owner when it is first in the list.
    std::erase(allInstances, this);
    RegisterAdReceivers();
    if (auto* data = Data()) {
        // A handler is unset when its label or the manager was missing in Awake, and then there is
        // nothing to remove.
        if (gemsHandler_) data->onDiamondsUpdated.Remove(gemsHandler_);
        if (ticketsHandler_) data->onEnergyUpdated.Remove(ticketsHandler_);
        if (shardsHandler_) data->onShardsUpdated.Remove(shardsHandler_);
    }
}

void UIShop::EnableShop(bool state) {
    economy::SetShown(container, state);
    auto* home = UIMainScreen::instance;
    // The top bar and its back button are set up only in this one scene; elsewhere the shop leaves
    // them as they are.
    if (home && engine::SceneManager::GetActiveScene().name() == "QVExampleBookshelf") {
        home->EnableTopBarButtons(false, false, true, false, false, true, true, true);
        // Captures nothing and looks both managers up at the click, so the main screen can keep
        // the function after this shop is gone.
        home->SetBackBtnFunction([] {
            if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
            if (UIMainScreen::instance) UIMainScreen::instance->ShowHomeUI();
        });
    }
    if (UIUserCurrencyBar::instance) UIUserCurrencyBar::instance->RefreshCurrencyBarDisplay(state);
    if (state) {
        EnableStar(Prefs::HasKey("AIChatAvailable"));
        RefreshAdsUI();
        ScrollToTop();
    }
}

void UIShop::EnableStar(bool state) {
    economy::SetShown(starPageBtn, state);
    economy::SetShown(m_coinBtnContainer, state);
}

// Codes 0 to 3 show one page each; any other value hides all four, and 5 hides the currency bar as
// well. The material page has no text to highlight, so on page 3 all three texts take the
// unselected colour.
void UIShop::ChangeShopPage(int storeType) {
    lastStoreType = currentPage = storeType;
    ScrollToTop();
    economy::SetShown(_gemPageObj, storeType == 0);
    economy::SetShown(_ticketPageObj, storeType == 1);
    economy::SetShown(_starPageObj, storeType == 2);
    economy::SetShown(_materialPageObj, storeType == 3);
    economy::SetShown(currencySelectBar, storeType != 5);
    auto highlight = [this](engine::Ref<engine::Text>& text, bool selected) {
        if (text) text->color = selected ? selectedTextColor : unselectedTextColor;
    };
    highlight(gemPageBtnText, storeType == 0);
    highlight(ticketPageBtnText, storeType == 1);
    highlight(starPageBtnText, storeType == 2);
    // Repeated after the pages were switched, because the content's height may have changed with
    // them.
    ScrollToTop();
}

// There are three states per reward. Already claimed hides both buttons; registered but unclaimed
// swaps the login button for the claim button; not registered leaves both as they were set up.
// Without a login button the pair is skipped altogether.
void UIShop::CheckRewardUI() {
    auto refresh = [](engine::Ref<engine::Button>& login, engine::Ref<engine::Button>& claim, const char* flag) {
        if (!login) return;
        if (Prefs::GetInt(flag) > 0) {
            login->gameObject().SetActive(false);
            if (claim) claim->gameObject().SetActive(false);
        } else if (Prefs::GetInt("ISREGISTER") > 0) {
            login->gameObject().SetActive(false);
            if (claim) claim->gameObject().SetActive(true);
        }
    };
    refresh(_gemRegRewardBtn_login, _gemRegRewardBtn_claim, "ISREGISTER_REWARD_GEM");
    refresh(_ticketRegRewardBtn_login, _ticketRegRewardBtn_claim, "ISREGISTER_REWARD_TICKET");
}

// Loads the stored text and time of each kind into the statics. An ad without a stored text gets
// an empty text and the minimum time, which Waiting reads as free to watch.
void UIShop::ReadWatchADTime() {
    for (const AdKind* kind : {&kDiamondAd, &kTicketAd, &kStarAd}) {
        auto& text = StaticText(*kind);
        auto& time = StaticTime(*kind);
        text = Prefs::GetString(kind->nextWatchKey, "");
        time = engine::DateTime::MinValue;
        if (text.empty()) continue;
        if (engine::DateTime::TryParseExact(text, kTimeFormat, time)) continue;
        engine::Debug::LogWarning(std::string(kind->logName) +
                                  " ad next watch time string parse failed, now delete the old wrong format string.");
        // An unreadable time is treated as no wait. The stored value is deleted too, so the next
        // refresh does not meet it again, and the time is reset in case the failed parse changed
        // it.
        text.clear();
        time = engine::DateTime::MinValue;
        if (auto* data = Data()) data->PlayerPrefsDeleteKey(kind->nextWatchKey);
        else Prefs::DeleteKey(kind->nextWatchKey);
    }
}

// The count holds only for the day stored beside it: 3 views dated yesterday read as 0 today, even
// before anything has reset them. A kind without a count key also gives 0.
int UIShop::ReadDailyCount(const AdKind& kind) {
    if (!kind.countKey) return 0;
    engine::DateTime day;
    const std::string stored = Prefs::GetString(kind.countDateKey, "");
    if (stored.empty() || !engine::DateTime::TryParseExact(stored, kDateFormat, day) ||
        day.Date() != engine::DateTime::Today())
        return 0;
    return Prefs::GetInt(kind.countKey, 0);
}

std::string UIShop::NextWatchText(const AdKind& kind) { return StaticText(kind); }
engine::DateTime UIShop::NextWatchTime(const AdKind& kind) { return StaticTime(kind); }

UIShop::AdRow& UIShop::RowOf(const AdKind& kind) {
    return kind.callbackID == 2 ? diamondAd : kind.callbackID == 1 ? ticketAd : starAd;
}

void UIShop::RefreshAdsUI() {
    // The container is shown if at least one kind is enabled; RefreshRows then hides the rows of
    // the others. With none enabled the stored times are not even read.
    const bool any = Flag("RewardedAdInShop_Diamonds_Enabled") || Flag("RewardedAdInShop_Tickets_Enabled") ||
                     Flag("RewardedAdInShop_Stars_Enabled");
    for (auto* shop : allInstances) economy::SetShown(shop->rewardAdsObj, any);
    if (!any) return;
    ReadWatchADTime();
    for (auto* shop : allInstances) shop->RefreshRows();
}

// The row's template is the format and the configured amount fills it: "x{0}" with 5 gives "x5".
void UIShop::UpdateDiamondsAdRewardAmount(engine::Text& text, const std::string& format) {
    text.text = engine::Format(format, Number(kDiamondAd.amountKey));
}
void UIShop::UpdateTicketsAdRewardAmount(engine::Text& text, const std::string& format) {
    text.text = engine::Format(format, Number(kTicketAd.amountKey));
}
void UIShop::UpdateStarsAdRewardAmount(engine::Text& text, const std::string& format) {
    text.text = engine::Format(format, Number(kStarAd.amountKey));
}

void UIShop::RefreshRows() {
    if (diamondAd.amountText) UpdateDiamondsAdRewardAmount(*diamondAd.amountText, diamondAd.amountTemplate);
    if (ticketAd.amountText) UpdateTicketsAdRewardAmount(*ticketAd.amountText, ticketAd.amountTemplate);
    if (starAd.amountText) UpdateStarsAdRewardAmount(*starAd.amountText, starAd.amountTemplate);
    for (const AdKind* kind : {&kDiamondAd, &kTicketAd}) {
        auto& row = RowOf(*kind);
        if (!Flag(kind->enabledKey)) {
            economy::SetShown(row.row, false);
            continue;
        }
        economy::SetShown(row.row, true);
        // A count of an earlier day is reset to 0 for today.
        if (ReadDailyCount(*kind) == 0 && Prefs::GetString(kind->countDateKey, "") != engine::DateTime::Now().ToString(kDateFormat)) {
            // Writing today's date along with the 0 makes the condition above false, so this runs
            // once a day and not on each refresh.
            if (kind->callbackID == 2) {
                Prefs::SetInt(kind->countKey, 0);
                Prefs::SetString(kind->countDateKey, engine::DateTime::Now().ToString(kDateFormat));
            } else {
                WriteInt(kind->countKey, 0);
                WriteString(kind->countDateKey, engine::DateTime::Now().ToString(kDateFormat));
            }
        }
        const int count = ReadDailyCount(*kind), limit = Number(kind->limitKey);
        // Shows the views left, not those used: 2 watched of 5 reads "3 / 5".
        if (row.countText) row.countText->text = std::to_string(limit - count) + " / " + std::to_string(limit);
        // Both tests are needed: the count stops the row at the limit, and the stored time stops
        // it while a wait runs.
        SetRowState(row, count < limit && !Waiting(*kind));
    }
    auto& row = RowOf(kStarAd);
    // The star row needs the unlocked AI chat besides its configuration flag, and as it has no
    // daily count, the wait alone decides its state.
    if (!Prefs::HasKey("AIChatAvailable") || !Flag(kStarAd.enabledKey)) {
        economy::SetShown(row.row, false);
        return;
    }
    economy::SetShown(row.row, true);
    SetRowState(row, !Waiting(kStarAd));
}

void UIShop::Update() {
    for (const AdKind* kind : {&kDiamondAd, &kTicketAd, &kStarAd}) UpdateTimer(*kind);
}

void UIShop::UpdateTimer(const AdKind& kind) {
    auto& row = RowOf(kind);
    // A hidden timer means the row is available or not on screen, so there is nothing to count
    // down.
    if (!row.timer || !row.timer->activeInHierarchy()) return;
    const auto now = engine::DateTime::Now();
    if (now > StaticTime(kind)) {
        // A row at its daily limit stays off until the count starts again.
        if (kind.countKey && ReadDailyCount(kind) >= Number(kind.limitKey)) return;
        SetRowState(row, true);
        return;
    }
    // The text changes once a second, so frames within the same second are skipped: after a redraw
    // at 05.2 s, 05.8 s does nothing and 06.0 s redraws. The difference test covers a timer last
    // drawn in the same second of an earlier minute.
    if (now.Second() == row.lastTimerRefresh.Second() && (now - row.lastTimerRefresh).TotalSeconds() < 1) return;
    row.lastTimerRefresh = now;
    auto& span = StaticSpan(kind);
    // The remaining time goes into the static span of the kind, which all shops share, while
    // lastTimerRefresh belongs to the row.
    span = StaticTime(kind) - now;
    if (row.timerText)
        row.timerText->text = engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

engine::Task<bool> UIShop::WatchAdCallBack(int _callbackID) {
    const AdKind* kind = KindOf(_callbackID);
    bool granted = false;
    // An unknown callback or a missing manager grants nothing, but still reaches the refresh at
    // the end.
    if (kind && Data()) {
        const int amount = Number(kind->amountKey);
        // The effect starts before the grant is confirmed, so it is no sign that the currency
        // arrived.
        ShowEffect(*kind, amount);
        granted = co_await Data()->ModifyRewardItem(kind->rewardId, amount, false, "RewardedAd");
        if (!granted) {
            engine::Debug::LogWarning(std::string(kind->logName) + " ad reward not granted; the view is not counted");
        } else if (kind->countKey) {
            const std::string today = engine::DateTime::Now().ToString(kDateFormat);
            // The count must be written before its date. A count of 5 dated yesterday reads as 0
            // here and 1 is stored; with today's date written first, the old 5 would pass for
            // today's and become 6.
            WriteInt(kind->countKey, ReadDailyCount(*kind) + 1);
            WriteString(kind->countDateKey, today);
            // Read again after both writes, so this view is included. With a limit of 3, the third
            // view stores tomorrow 00:00:00 as the next-watch time, which lets the row count down
            // to midnight.
            if (ReadDailyCount(*kind) >= Number(kind->limitKey))
                WriteString(kind->nextWatchKey, engine::DateTime::Today().AddDays(1).ToString(kTimeFormat));
        } else {
            // The wait runs from the moment the grant succeeded: 30 minutes at 14:10:00 stores
            // 14:40:00.
            WriteString(kind->nextWatchKey,
                        engine::DateTime::Now().AddMinutes(Number(kind->cooldownKey)).ToString(kTimeFormat));
        }
    }
    if (granted) WriteInt("WatchedRewardedAd", 1);
    // Runs after a refusal too, because it is what switches the row's button on again after
    // OnClick_PlayAD turned it off.
    RefreshAdsUI();
    co_return granted;
}

// The result tells only whether an ad was started. The reward comes later through WatchAdCallBack,
// which the receivers call once the ad has paid out.
engine::Task<bool> UIShop::OnClick_PlayAD(int _callbackID, engine::Ref<engine::Button> _button) {
    // Off before the first suspension, so a second click during the click sound cannot ask for
    // another ad.
    if (_button) _button->interactable = false;
    const AdKind* kind = KindOf(_callbackID);
    if (kind && FirebaseManager::instance) FirebaseManager::instance->LogEvent(kind->clickEvent);
    if (PlayFabAnalyticsManager::instance)
        PlayFabAnalyticsManager::instance->WatchAD("Rewarded", kind ? kind->currencyWord : "null");
    co_await WaitClickSound();
    const bool shown = AdMobManager::instance && AdMobManager::instance->PlayRewardedAD(_callbackID);
    // Without an ad there will be no payout or closing to refresh the row, so the button is given
    // back here.
    if (!shown && _button) _button->interactable = true;
    co_return shown;
}

void UIShop::OnClick_LoginRegisterReward() {
    economy::PlayClick();
    economy::SetShown(_fb_gg_LoginPage, true);
}

// Pays one registration reward and stores its flag. The coroutine keeps flagKey and rewardId as
// bare pointers across the suspension, so callers must pass text that outlives the call; the two
// callers pass string literals.
engine::Task<bool> UIShop::ClaimRegisterReward(const char* flagKey, const char* rewardId, int amount, int particles,
                                               engine::Ref<engine::Button> claim) {
    economy::PlayClick();
    // The one registerClaiming_ covers both rewards, so the ticket claim is refused while the gem
    // claim runs, and the other way round.
    if (Prefs::GetInt(flagKey) > 0 || registerClaiming_ || !Data()) co_return false;
    registerClaiming_ = true;
    economy::SetInteractable(claim, false);
    if (auto* effects = ParticleController::instance) {
        if (std::string(rewardId) == "currency_diamonds") effects->ShowGetGemEffect(particles);
        else effects->ShowGetTicketEffect(particles);
    }
    const bool granted = co_await Data()->ModifyRewardItem(rewardId, amount, false, "ShopRegister");
    // Released and switched on before the result is looked at, so a refused claim can be tried
    // again.
    registerClaiming_ = false;
    economy::SetInteractable(claim, true);
    if (!granted) {
        engine::Debug::LogWarning(std::string(flagKey) + " reward not granted; it stays claimable");
        economy::ShowCallFailed();
        co_return false;
    }
    // Stored only after the grant. From then on the guard at the top refuses the claim and
    // CheckRewardUI hides both buttons.
    WriteInt(flagKey, 1);
    if (claim) claim->gameObject().SetActive(false);
    co_return true;
}

engine::Task<bool> UIShop::OnClick_RegisterGemReward() {
    co_return co_await ClaimRegisterReward("ISREGISTER_REWARD_GEM", "currency_diamonds", 20, 4, _gemRegRewardBtn_claim);
}

engine::Task<bool> UIShop::OnClick_RewardTicketReward() {
    co_return co_await ClaimRegisterReward("ISREGISTER_REWARD_TICKET", "currency_energy", 2, 2, _ticketRegRewardBtn_claim);
}

// In the scroll view 1 stands for the top and 0 for the bottom.
void UIShop::ScrollToTop() {
    if (contentScrollRect) contentScrollRect->SetVerticalNormalizedPosition(1);
}

void UIShop::ScrollToBottom() {
    if (contentScrollRect) contentScrollRect->SetVerticalNormalizedPosition(0);
}

void UIShop::DelaySetScrollToBottom() {
    // Waits until the end of the frame so that content changed in this frame can be laid out
    // before the jump. The shop is passed as a parameter, since a capture would be lost with the
    // temporary lambda.
    StartRoutine([](UIShop* shop) -> engine::Routine {
        co_await engine::WaitForEndOfFrame();
        shop->ScrollToBottom();
    }(this));
}
