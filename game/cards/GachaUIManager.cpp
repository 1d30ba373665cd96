/*
 * Runs the summon screen: it copies the drop pools into a list for display, switches the home top
 * bar and currencies, and pays a reward for sharing a result. Pools are rebuilt from
 * PlayFabGachaPoolDataManager at Start and whenever it reports loaded data. A share goes from
 * StartShare, which fills and opens the popup, through Share, which refuses repeats, to
 * ShareReward, which opens the page and waits for the backend. The stored share record decides
 * between the first reward of the day and the later one, and each step reads it afresh. The flags
 * shareRunning_ and shared keep one result from being paid twice.
 */
#include "game/cards/GachaUIManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardParts.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/ParticleController.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "platform/backend/ClientModels.h"

#include <cctype>

namespace {

using platform::backend::Json;

constexpr const char* kShareKey = "GachaShare";
// Used both to write and to parse the date. Both sides must keep the same format, because a stored
// date that fails to parse counts as no share today and earns the first reward again.
constexpr const char* kShareDateFormat = "MM/dd/yyyy HH:mm:ss";

void ClickSound() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool state) {
    if (button) button->interactable = state;
}

// "%20"-style escaping of a query value.
std::string Escape(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a byte of 0x80 or more held in a signed char would be negative
    // and make the shift below index outside kHex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first, then the low four: a space is 0x20, so it gives
            // digits 2 and 0, written "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The "GachaShare" record as an object (empty when missing, empty or not an object).
Json ReadShareRecord() {
    auto* data = PlayFabUserDataManager::instance;
    const std::string text = data ? data->ReadUserData(kShareKey, "") : "";
    if (text.empty()) return Json::object();
    Json record = engine::TryParseJson<Json>(text);
    // Callers rely on getting an object, since they look up and assign members by name without
    // checking the type again.
    return record.is_object() ? record : Json::object();
}

}  // namespace

void GachaUIManager::Awake() { ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root); }

void GachaUIManager::Start() {
    // A component that is not the current instance wires no buttons and takes no subscription.
    // OnDestroy makes the same test, so only the instance undoes this setup.
    if (instance != this) return;
    cards::BindButton(LaterButton, [this] { ShareLater(); });
    cards::BindButton(FBButton, [this] { Share("FB"); });
    cards::BindButton(IGButton, [this] { Share("IG"); });
    cards::BindButton(XButton, [this] { Share("X"); });
    auto* pools = PlayFabGachaPoolDataManager::instance;
    // The share buttons are already bound here, so they work even when the pool setup is skipped.
    if (!pools || !PlayFabTitleDataManager::instance) {
        engine::Debug::Log("PlayFabGachaPoolDataManager.instance not found in the scene!");
        return;
    }
    // The handler captures this, so its id is kept for OnDestroy to remove it; otherwise a later
    // load would call into a destroyed object.
    dataLoadedId_ = pools->OnDataLoaded.Add([this] { LoadGachaPools(); });
    // Pools read before the screen subscribed are taken at once.
    LoadGachaPools();
}

void GachaUIManager::OnDestroy() {
    if (instance != this) return;
    if (auto* pools = PlayFabGachaPoolDataManager::instance) pools->OnDataLoaded.Remove(dataLoadedId_);
    ReleasePersistentInstance(instance, *this);
}

// ---- pools ----

void GachaUIManager::LoadGachaPools() {
    // Clearing first keeps a repeated load from adding the pools twice. It also invalidates
    // pointers handed out by GetPoolData, so callers should look a pool up again after a load.
    GachaPoolList.clear();
    auto* pools = PlayFabGachaPoolDataManager::instance;
    if (!pools) return;
    // The order of these calls is the order of the list. An absent pool leaves no gap: with only
    // the normal and new pools present, the new one sits at index 1, so look pools up by name.
    TransferPoolData(pools->NormalGachaPool);
    TransferPoolData(pools->EventGachaPool);
    TransferPoolData(pools->BeginnersGachaPool);
    TransferPoolData(pools->NewGachaPool);
}

void GachaUIManager::TransferPoolData(const std::optional<PlayFabGachaPoolDataManager::GachaPool>& sourcePool) {
    if (!sourcePool) return;
    long long total = 0;
    // The total must be complete before the nodes are copied, because IsUpStar judges each weight
    // against it. Negative weights add nothing: 50, 30 and -5 total 80. The wide type keeps a sum
    // of many int weights from overflowing.
    for (const auto& node : sourcePool->Nodes) total += node.Weight > 0 ? node.Weight : 0;
    GachaPoolData pool{sourcePool->PoolName, {}};
    auto* titles = PlayFabTitleDataManager::instance;
    for (const auto& node : sourcePool->Nodes) {
        // An entry without a card record stays in the pool with rarity 0, so the copied list has
        // as many nodes as the source.
        const auto* card = titles ? titles->ReadCardData(node.ResultItem) : nullptr;
        pool.Nodes.push_back({node.ResultItemType, node.ResultItem, node.Weight, card ? card->rarity : 0,
                              total > 0 && summon::IsUpStar(node.Weight, total)});
    }
    GachaPoolList.push_back(std::move(pool));
}

// The returned pointer refers into GachaPoolList and is null for an unknown name. If two pools
// share a name, the first one wins.
const GachaUIManager::GachaPoolData* GachaUIManager::GetPoolData(const std::string& poolName) const {
    for (const auto& pool : GachaPoolList)
        if (pool.PoolName == poolName) return &pool;
    return nullptr;
}

// ---- screen ----

void GachaUIManager::EnableContainer(bool state) {
    if (container) container->SetActive(state);
    auto* home = UIMainScreen::instance;
    if (!home) return;
    // Closing restores only the currencies. The top bar is put back by the back function set
    // below, so a direct call with false leaves the bar as it is.
    if (!state) {
        home->EnableCurrency(1, true);
        home->EnableCurrency(2, engine::Prefs::HasKey("AIChatAvailable"));
        home->EnableCurrency(3, false);
        return;
    }
    home->EnableTopBarButtons(false, true, true, false, false, true, false, false);
    home->EnableCurrency(1, false);
    home->EnableCurrency(2, false);
    home->EnableCurrency(3, true);
    home->SetBackBtnFunction([this] {
        ClickSound();
        EnableContainer(false);
        // The home screen is looked up again because this runs on a later tap, when the pointer
        // from opening may no longer be valid.
        auto* main = UIMainScreen::instance;
        if (!main) return;
        // The screen can be left while a stages container is still active, so the bar returns to
        // one of two layouts depending on what is underneath.
        if (StagesManager::instance && StagesManager::instance->IsAnyContainerActive())
            main->EnableTopBarButtons(false, false, true, false, false, true, true, true);
        else
            main->EnableTopBarButtons(true, false, false, true, true, true, true, true);
    });
}

void GachaUIManager::AutoSound() { ClickSound(); }

void GachaUIManager::OnClick_GachaResultPanelOkBtn() {
    ClickSound();
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("Gacha", 3);
    // The lists are visited through pointers, which avoids copying the vectors of references.
    for (const auto& list : {&FalseTenObject, &FalseOneObject})
        for (const auto& object : *list) cards::SetActive(object.get(), false);
    cards::SetActive(OneShareButton ? &OneShareButton->gameObject() : nullptr, true);
    cards::SetActive(TenShareButton ? &TenShareButton->gameObject() : nullptr, true);
}

void GachaUIManager::SetShareButtons(bool state) {
    SetInteractable(OneShareButton, state);
    SetInteractable(TenShareButton, state);
}

// ---- share ----

bool GachaUIManager::ReadIsTodayFirstTimeShare() const {
    const Json record = ReadShareRecord();
    if (!record.contains("lastShareDate") || !record["lastShareDate"].is_string()) return true;
    engine::DateTime last;
    // A missing, non-string or unparsable date counts as no share yet, so a damaged record leads
    // to the first reward and not to an error.
    if (!engine::DateTime::TryParseExact(record["lastShareDate"].get<std::string>(), kShareDateFormat, last)) return true;
    // Only the day is compared. Any day other than today, earlier or later, makes the next share a
    // first one.
    return last.Date() != engine::DateTime::Today();
}

// Shows the reward the next share would pay on both the single and the ten-draw display, whichever
// of them exist. With the default amounts the text reads "x1" for the first share of the day and
// "x1000" afterwards.
void GachaUIManager::SetShareResult() {
    const bool first = ReadIsTodayFirstTimeShare();
    const std::string amount = engine::Format("x{0}", first ? firstShareRewardAmount : afterShareRewardAmount);
    for (auto* image : {OneShareRewardImage.get(), TenShareRewardImage.get()})
        if (image) image->sprite = first ? moonstoneImg : coinImg;
    for (auto* text : {OneShareRewardAmountText.get(), TenShareRewardAmountText.get()})
        if (text) text->text = amount;
}

void GachaUIManager::StartShare() {
    ClickSound();
    const bool first = ReadIsTodayFirstTimeShare();
    const int amount = first ? firstShareRewardAmount : afterShareRewardAmount;
    std::string currencyName;
    if (auto* titles = PlayFabTitleDataManager::instance) {
        const auto* currency = titles->ReadCurrencyData(first ? firstShareRewardCurrencyId : afterShareRewardCurrencyId);
        const int lang = MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0;
        // The name list is indexed by language. Without a currency record or an entry for that
        // language the name stays empty and the popup still opens with the amount.
        if (currency && lang >= 0 && lang < static_cast<int>(currency->currencyName.size()))
            currencyName = currency->currencyName[static_cast<size_t>(lang)];
    }
    if (sharePopupTitleText)
        sharePopupTitleText->text = engine::Format(cards::Translate("Gacha_Result_SharePopup_Title"), amount, currencyName);
    if (sharePopupTitleDesc)
        sharePopupTitleDesc->text = engine::Format(cards::Translate("Gacha_Result_SharePopup_Desc"), amount, currencyName);
    cards::SetActive(SharePanel.get(), true);
}

void GachaUIManager::ShareLater() {
    ClickSound();
    cards::SetActive(SharePanel.get(), false);
}

// A tap is ignored while an earlier share is still waiting for the backend or once this result has
// been paid. The sharing itself runs on as a task that nobody waits for.
void GachaUIManager::Share(const std::string& way) {
    ClickSound();
    if (shareRunning_ || shared) return;
    ShareReward(way).Forget();
}

// The reward and the "GachaShare" record go in one backend call, so a share is paid once and
// recorded with it, or neither.
engine::Task<> GachaUIManager::ShareReward(std::string way) {
    // Without the user data manager nothing could be paid or recorded, so this leaves before the
    // flag is set or a page is opened.
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return;
    // Set before the first suspension, so a second tap arriving during the wait is turned away by
    // Share.
    shareRunning_ = true;
    SetShareButtons(false);
    Json record = ReadShareRecord();
    // Must be read before the grant below, which saves today's date and would make this share look
    // like a later one.
    const bool first = ReadIsTodayFirstTimeShare();
    const std::string currency = first ? firstShareRewardCurrencyId : afterShareRewardCurrencyId;
    const int amount = first ? firstShareRewardAmount : afterShareRewardAmount;
    // The package id is escaped here, and the whole address is escaped again when it becomes a
    // query value below. Without the second pass its own "?" and "=" could be read as part of the
    // outer address.
    const std::string store = storeHost + "/store/apps/details?id=" + Escape(engine::Application::identifier());
    if (way == "FB")
        engine::Application::OpenURL(firstNetworkHost + "/sharer/sharer.php?u=" + Escape(store) + "&quote=test");
    else if (way == "IG")
        engine::Application::OpenURL(secondNetworkHost + "/");
    else if (way == "X")
        engine::Application::OpenURL(thirdNetworkHost + "/intent/tweet?text=test&url=" + Escape(store));
    // Only this member is replaced, so other members of the stored record are written back
    // unchanged.
    record["lastShareDate"] = engine::DateTime::Today().ToString(kShareDateFormat);
    PlayFabUserDataManager::RewardAmounts grants;
    grants[currency] = amount;
    std::map<std::string, std::string> saved;
    saved[kShareKey] = record.dump();
    const std::string source = "GachaShareResult";
    const bool granted = co_await data->GrantAndRecord(std::move(grants), std::move(saved), source);
    // Cleared on both outcomes, so a failed grant does not block the next attempt.
    shareRunning_ = false;
    cards::SetActive(SharePanel.get(), false);
    if (!granted) {
        engine::Debug::LogWarning("The share reward was not granted; the result may be shared again");
        // After a failure the buttons come back and shared stays false, so the same result can be
        // tried again. After success they stay disabled.
        SetShareButtons(true);
        co_return;
    }
    if (auto* particles = ParticleController::instance) {
        // The amount is scaled down to an effect count of at least 1: 8 moonstones give 2 and 3
        // give 1, while 1000 coins give 1000 / 320 = 3.
        if (first) particles->ShowGetMoonstoneEffect(amount > 3 ? amount / 4 : 1);
        else particles->ShowGetMoneyEffect(amount >= 320 ? amount / 320 : 1);
    }
    shared = true;
}
