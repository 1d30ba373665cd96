#pragma once
// One pool page of the summon screen: its pity counter kept in the backend's user data, the one-
// and ten-pull buttons, the payment in moonstones or diamonds (with the conversion popup), the
// draw, the grant and the presentation of what it brought (the summon animation, the one- or
// ten-slot reveal with rarity effects, a panel per new card that waits for a tap, the countdown).
//
// A pull pays, records the counter and the drawn cards as pending in one backend call, then
// grants them under the pull's id (GachaGrant.h), so neither a failure nor a crash between the
// payment and the grant loses what was paid for, and a repeated grant is never a second one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/text/OrderedMap.h"
#include "game/cards/summon/GachaDraw.h"
#include "game/cards/summon/GachaGrant.h"

namespace engine {
class Button;
class Image;
class SkeletonAnimation;
class Sprite;
class Text;
}  // namespace engine
class GachaUIManager;

class GachaUI : public engine::Component {
public:
    using GachaPoolDataRecord = summon::GachaPoolData;
    // One shown result: its card and the slot's picture.
    struct GachaPoolData {
        std::string cardid;
        engine::Ref<engine::GameObject> cardElement;
    };
    struct NewCardData {
        std::string cardid;
        engine::Ref<engine::GameObject> cardObject;
    };
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    // Prices.
    static constexpr int kDiamondsPerPull = 60;

    // --- Settings (scene data) ---
    std::string currentPool;
    bool OneTimePool = false;
    int guaranteedPullsRemaining = 0;
    int resetguaranteedPullsRemaining = 0;
    float animationTime = 5;

    engine::Ref<engine::Button> OnePull, TenPull, OneAgainPull, TenAgainPull, OKButton, OneOKButton;
    engine::Ref<engine::GameObject> Block;
    engine::Ref<engine::GameObject> GachaPool;  // the banner
    engine::Ref<engine::GameObject> OnePullButton, TenPullButton, ConfilmPanel;
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::GameObject> NotEnoughMS, NotEmoughMSObject, NotEnoughDM;
    engine::Ref<engine::Text> RechargeText, MSText, DMText;
    engine::Ref<engine::Button> RechargeMSBotton, RechargeDMButton, CancelRechargeMSBotton, CancelRechargeDMButton;
    engine::Ref<engine::Text> Guaranteed_Text;
    // Cost labels: the currency's picture and the amount; the currency's name for the text view.
    engine::Ref<engine::Image> gachaItem, TenGachaItem;
    engine::Ref<engine::Text> gachaItemText, TenGachaItemText, gachaItemCurrencyText, TenGachaItemCurrencyText;
    std::shared_ptr<engine::Sprite> MSSprite, DMSprite;
    // The page's share buttons and their reward display, handed to the screen while it shows.
    engine::Ref<engine::Button> OneShareButton, TenShareButton;
    engine::Ref<engine::Image> OneShareRewardImage, TenShareRewardImage;
    engine::Ref<engine::Text> OneShareRewardAmountText, TenShareRewardAmountText;

    // Presentation.
    engine::Ref<engine::GameObject> GachaAnimation;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    engine::Ref<engine::GameObject> WhitePanel;
    engine::Ref<engine::GameObject> UIOneObject, UITenObject;
    Objects OneCardList, OneCardEffect, OneNewCardEffect, OneResultRaity, OneFourStarEffect, OneFiveStarEffect;
    Objects TenCardList, TenCardEffect, TenNewCardEffect, TenResultRaity, FourStarEffect, FiveStarEffect;
    engine::Ref<engine::GameObject> OAgainPull, TAgainPull;
    SpriteList RaityStar, CardStar, CardElementType, CardCharacterClass;
    engine::Ref<engine::GameObject> CardParent, CardPanel, Card;
    engine::Ref<engine::Text> CountdownText;

    // --- Run-time state ---
    int GachaPoolCount = 0;
    bool obtainedFiveStar = false;
    bool isRechargeMS = false;
    std::vector<std::string> pendingItems;
    std::set<std::string> newCards;
    bool isGuaranteedPull = false;
    std::vector<GachaPoolData> GachaPoolList;
    std::vector<NewCardData> NewCardList;
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteCache;
    int loadedImageCount = 0, totalImagesToLoad = 0, cardsLoaded = 0, totalCardsToLoad = 0;
    engine::DateTime EventEndTime;

    // --- Pool ---
    // Loads the page's stored counter and closure; the counter is saved only once it has been
    // loaded, so no save can write the start value over a stored counter.
    engine::Task<bool> LoadPoolDataFromPlayFab();
    void SetCurrentPool(const std::string& poolName);
    void InitializeAfterLogin();
    bool stateLoaded() const { return stateLoaded_; }
    // Shows the counter and, once loaded, saves it with the pool's closure.
    void UpdateGuaranteedText();
    void ShowGuaranteedText();
    // Closed for good: a one-time pool that has given its 5-star.
    bool closed() const { return closed_ || (OneTimePool && obtainedFiveStar); }
    engine::Task<> UpdateGachaUI(bool fetchInventory);
    int GetCardRarity(const std::string& cardId, const GachaPoolDataRecord& poolData) const;
    bool IsFiveStarCard(const std::string& cardId, const GachaPoolDataRecord& poolData) const;

    // --- Pull ---
    void StartPull(int pullCount);
    bool pullRunning() const { return pulling_; }
    void OnePullPanel();
    void TenPullPanel();
    void CancelPanel();
    void RechargeMS();
    void RechargeDM();
    void ClearRechargePanel();

    // --- Presentation ---
    void PlayGachaAnimation();
    void DisplayResults(std::vector<std::string> results);
    void CardEffect(float delayTime);
    void ClearAllCards();
    // Counts down to end on the countdown text (the page starts it with EventEndTime).
    void StartCountdown(engine::DateTime end);
    bool revealRunning() const { return revealPasses_ > 0; }
    // The reveal's new-card panel shown now (waiting for its tap), if any.
    engine::GameObject* shownNewCardPanel() const { return shownPanel_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // What a pull costs, as signed changes of currencies; convertedDM > 0 for a conversion.
    struct Cost {
        engine::OrderedMap<std::string, int> changes;
        int convertedDM = 0;
        int convertedMS = 0;
    };
    engine::Routine IEPerformGachaPull(int pullCount);
    engine::Task<> Pull(int pullCount);
    engine::Task<> PullSteps(int pullCount);
    // None when the pull is not paid (the screen released, or the not-enough popup open).
    engine::Task<std::optional<Cost>> ChooseCost(int n);
    engine::Task<> Grant(summon::PendingGrant grant);
    void ReleaseScreen();
    void SetPullButtons(bool state);
    void SetResultButtons(bool state);
    void ShowNotEnoughDMNotification();
    void ShowCost(engine::Image* image, engine::Text* amount, engine::Text* currency, bool moonstones,
                  const std::string& text);

    // Presentation steps (GachaUIReveal.cpp).
    void ClearPreviousReveal();
    void ResetUIElements();
    void ClearEffect();
    bool UpdateLayout(bool ten);
    void UpdateRarityDisplay(engine::GameObject* badge, int rarity);
    void ShowRarityEffect(bool ten, int index, int rarity);
    void LoadAndSetSprite(const std::string& key, engine::GameObject* picture, std::function<void()> done);
    void LoadAndSetSpriteAsync(const std::string& key, engine::GameObject* picture, std::function<void()> done);
    void OnImageLoaded();
    void DisplayNewCards(std::vector<std::string> ids);
    void SetupNewCard(engine::GameObject& panel, const std::string& id);
    void IncrementLoadedCardsAndCheck();
    void RevealCard(engine::GameObject* panel, const std::string& key);
    void EnableButtons();
    engine::Routine RevealPass(float delay);
    engine::Routine ShowNewCardPanel(engine::GameObject* panel);
    engine::Routine ClearGachaAnimation();
    engine::Routine DelayedRarityEffect(int index, int rarity);
    engine::Routine BuildNewCardPanels();
    size_t StartNewCardPanels();
    bool AddNewCardPanel(size_t index);
    std::vector<std::string> NewCardsInDrawOrder() const;
    void FadeOutWhitePanel();
    void BeginNewCardPanel(engine::GameObject* panel);
    engine::GameObject* PanelToShow(const std::string& id, const std::set<std::string>& shown) const;
    engine::Routine HidePanelLater(engine::Ref<engine::GameObject> panel, float delay);
    void AnimateSlot(engine::GameObject* picture, engine::GameObject* beam, engine::GameObject* badge,
                     engine::GameObject* rarity, float duration);
    engine::Task<> LoadSprite(std::string key, std::string fallback, engine::Ref<engine::GameObject> picture,
                              std::function<void()> done);
    const GachaPoolDataRecord* Pool() const;
    void UpdateCountdown();

    GachaUIManager* manager_ = nullptr;
    bool stateLoaded_ = false;
    bool closed_ = false;
    bool pulling_ = false;
    engine::Task<> pullTask_;
    int revealPasses_ = 0;
    std::optional<engine::TaskCompletionSource<bool>> conversionAnswer_;
    engine::Ref<engine::GameObject> shownPanel_;
    bool panelTapped_ = false;
    bool countdownRunning_ = false;
    std::vector<std::string> results_;
    std::vector<std::string> panelIds_;
    bool tenLayout_ = false;
};
