#pragma once
// The diamond bar over the story: its counter follows the diamond balance (a change waits for the
// diamond particles and bounces, as on the main screen), and at the end of a frame in which the
// shop or the free-rewards panel opened or closed it switches between the diamonds-only bar and
// the fuller popup bar. Its set-up closes the story-entry currency-bar job once the player is
// logged in and the balances were fetched.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/media/animation/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"

class UIShop;
class RewardsDisplayer;

class UIUserCurrencyBar : public engine::Component {
public:
    static UIUserCurrencyBar* instance;

    engine::Ref<engine::Text> m_gemLabel;
    engine::Ref<engine::GameObject> m_gemOnlyBar;
    engine::Ref<engine::Button> m_gemBtn;
    engine::Ref<engine::Animator> m_gemAnimtr;
    engine::Ref<UIShop> uiShop;
    engine::Ref<RewardsDisplayer> rewardsDisplayer;
    engine::Ref<engine::GameObject> m_popupCurrencyBar;
    bool needRefreshCurrencyBar = false;
    bool _showPopupCurrencyBar = false;

    // Asks for a bar switch at the end of the frame; true when the shop or panel opens.
    void RefreshCurrencyBarDisplay(bool showPopupCurrencyBar);
    void OnGemsUpdated(int gems, bool isFetch);
    void OnClick_ShowShopUI(int storeType);
    void OnClick_CoinExchangeUI();
    // Closing the free-rewards panel goes back to the shop; closing the shop closes it.
    void OnClick_PopupCloseBtn();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IESetUp();
    engine::Routine IEEndOfFrame();
    engine::Routine IEOnGemsUpdated(int gems);
};
