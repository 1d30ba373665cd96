/*
 * Drives what the chat canvas shows by switching objects on and off and starting tweens. The four
 * page buttons funnel into EnterPage, which stores currentPage before the colour bar and icon
 * colours are worked out from it. EnterDialog and ExitDialog move the navigation and the
 * conversation in opposite directions by one page width. The shop and rewards handlers change
 * their panels at once but leave the popup currency bar to a delayed routine that looks at the
 * resulting state. Looping or long animations are kept in glow_ and status_ so that they can be
 * stopped.
 */
#include "game/chat/scene/UICanvasManager.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/chat/ContactInfoPanel.h"
#include "game/chat/scene/DialogPanel.h"
#include "game/chat/UserDataProcessor.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIShop.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"

UICanvasManager* UICanvasManager::instance = nullptr;

namespace {

void Click() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
}

// The colour bar's x for each page (4 is a stop no page uses).
float ColorBarX(int page) {
    // The values are anchored positions across the bar; page 5 (Setting) has no case of its own
    // and takes the default, 405.
    switch (page) {
        case 1: return -405;
        case 2: return -216;
        case 3: return -135;
        case 4: return 135;
        default: return 405;
    }
}

}  // namespace

void UICanvasManager::Awake() {
    instance = this;
    BackgroundGlowMovement();
}

void UICanvasManager::Start() {
    if (token_text && PlayFabUserDataManager::instance)
        token_text->text = std::to_string(PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_shards"));
}

void UICanvasManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    // The glow loops without end and the status sequence runs for seconds, so both are stopped
    // with the component.
    glow_.Kill();
    status_.Kill();
}

void UICanvasManager::BackgroundGlowMovement() {
    if (!bgGlow) return;
    // Several page turns may finish one after another and each calls this method; killing the
    // previous loop first leaves one rotation running.
    glow_.Kill();
    auto to = bgGlow->localEulerAngles;
    to.z += 360;
    // The target is a full turn beyond the present angle, for example 73 to 433 degrees, which
    // needs a rotate mode that does not take the shortest way.
    glow_ = engine::TweenLocalRotate(*bgGlow, to, 30, engine::RotateMode::FastBeyond360);
    // Linear easing and incremental loops join the turns without a jump or a change of speed: 360
    // degrees in 30 s, or 12 degrees a second.
    glow_.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
}

// Common path of the four page entries. The page number must be stored first, because
// NavigationColorBar and ChangeNavColor take it from currentPage and not from a parameter.
void UICanvasManager::EnterPage(int page, const std::string& title, float glowAngle) {
    currentPage = page;
    engine::GameObject* pages[] = {swipePage.get(), contactPage.get(), chatPage.get(), settingPage.get()};
    // Page numbers skip 4, while the array has no gap: page 3 gives index 2 (chatPage) and page 5
    // gives index 3 (settingPage).
    const int index = page == 5 ? 3 : page - 1;
    for (int i = 0; i < 4; ++i)
        if (pages[i]) pages[i]->SetActive(i == index);
    if (shopPage) shopPage->SetActive(false);
    // The endless rotation has to stop before the 0.6 s turn, or both would write the same angle.
    // When the turn ends, BackgroundGlowMovement starts again from the angle reached.
    glow_.Kill();
    if (bgGlow) {
        auto to = bgGlow->localEulerAngles;
        to.z = glowAngle;
        engine::TweenLocalRotate(*bgGlow, to, 0.6f).OnComplete([this] { BackgroundGlowMovement(); });
    }
    ChangeTopBarTitle(title);
    NavigationColorBar();
    ChangeNavColor();
}

void UICanvasManager::EnterSwipe() { EnterPage(1, "Explore", 180); }
void UICanvasManager::EnterContact() { EnterPage(2, "Contact", 73); }
void UICanvasManager::EnterChat() { EnterPage(3, "Chat", 0); }
void UICanvasManager::EnterSetting() { EnterPage(5, "Setting", -90); }

void UICanvasManager::NavigationColorBar() {
    if (colorBar) engine::TweenAnchorPosX(*colorBar, ColorBarX(currentPage), 0.2f);
}

void UICanvasManager::ChangeNavColor() {
    // Unlike the page array, these lists keep the gap: page 5 lights index 4, and index 3 stays in
    // offColor.
    const int lit = currentPage - 1;
    for (int i = 0; i < static_cast<int>(navIconList.size()); ++i)
        if (navIconList[i]) navIconList[i]->color = i == lit ? onColor : offColor;
    for (int i = 0; i < static_cast<int>(navTextList.size()); ++i)
        if (navTextList[i]) navTextList[i]->color = i == lit ? onColor : offColor;
}

void UICanvasManager::ChangeTopBarTitle(const std::string& name) {
    if (!navTopBarTitle) return;
    engine::Ref<engine::Text> title = navTopBarTitle;
    // The text is swapped while it is invisible: faded out at 0.2 s, replaced at 0.3 s, fully
    // visible again at 0.5 s.
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::TweenFade(*title, 0, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([title, name] {
            if (title) title->text = name;
        })
        .Append(engine::TweenFade(*title, 1, 0.2f));
    sequence.SetTarget(&gameObject());
}

// Puts the conversation in place at once, without a slide; only the title and the status line are
// animated. ExitDialog is the animated way back.
void UICanvasManager::EnterDialog() {
    if (navTopBarTitle) engine::TweenFade(*navTopBarTitle, 0, 1.5f);
    if (dialogTopBarGroup) dialogTopBarGroup->SetAlpha(1);
    if (dialogPanel) dialogPanel->SetAnchoredPosition({0, 0});
    if (mainNavigation) mainNavigation->SetAnchoredPosition({-kPageWidth, 0});
    // A status sequence left from an earlier entry would go on changing the same text, so it is
    // stopped even when there is no status text to animate now.
    status_.Kill();
    if (!dialogStatusText) return;
    engine::Ref<engine::Text> status = dialogStatusText;
    // Builds a callback that sets the status text. It keeps only the character pointer, so the
    // argument must outlive the sequence, as the string literals below do.
    auto say = [status](const char* text) {
        return [status, text] {
            if (status) status->text = text;
        };
    };
    // Appended steps follow each other, inserted ones sit at absolute times. The hint replaces the
    // old text at 0.7 s and is fully visible at 0.9 s; it fades from 3.5 s, and "Online Now" takes
    // over at 3.7 s, fully visible at 3.9 s.
    status_ = engine::Sequence::Create();
    status_.AppendInterval(0.5f)
        .Append(engine::TweenFade(*status, 0, 0.2f))
        .AppendCallback(say("Click icon to check Info"))
        .Append(engine::TweenFade(*status, 1, 0.2f))
        .Insert(3.5f, engine::TweenFade(*status, 0, 0.2f))
        .InsertCallback(3.7f, say("Online Now"))
        .Insert(3.7f, engine::TweenFade(*status, 1, 0.2f));
    status_.SetTarget(&gameObject());
}

void UICanvasManager::ExitDialog() {
    if (dialogTopBarGroup) engine::TweenFade(*dialogTopBarGroup, 0, 1);
    if (dialogPanel) engine::TweenAnchorPos(*dialogPanel, {kPageWidth, 0}, 0.5f);
    if (mainNavigation) {
        engine::Ref<engine::Text> title = navTopBarTitle;
        // The page title, faded out by EnterDialog, returns only once the navigation has slid back
        // to 0.
        engine::TweenAnchorPos(*mainNavigation, {0, 0}, 0.5f).OnComplete([title] {
            if (title) engine::TweenFade(*title, 1, 0.5f);
        });
    }
}

void UICanvasManager::DialogPanelShowCharacter() {
    if (conversationPanel) {
        auto to = conversationPanel->anchorMax();
        // dialogShowMode holds the state before this press. It starts false, so the first press
        // lowers the top anchor to 0.45 and the second raises it to 0.9.
        to.y = dialogShowMode ? 0.9f : 0.45f;
        engine::TweenAnchorMax(*conversationPanel, to, 0.5f);
    }
    dialogShowMode = !dialogShowMode;
}

void UICanvasManager::EnterContactInfo(bool stat) {
    auto* profile = ContactInfoPanel::instance;
    if (stat) {
        Click();
        // The first child is the one switched on, so the order of children under contactInfoArea
        // matters.
        if (contactInfoArea && contactInfoArea->transform().childCount() > 0)
            contactInfoArea->transform().GetChild(0)->gameObject().SetActive(true);
        if (profile) {
            profile->ShowPanel();
            // The profile is filled from the current character in the user data, which LoadingBar
            // sets through ChangeNowChar.
            if (UserDataProcessor::instance) profile->OnPanelOpen(UserDataProcessor::instance->userData.nowCharNAme);
        }
    } else if (profile) {
        profile->HidePanel();
    }
    if (DialogPanel::instance) DialogPanel::instance->ButtonClickContactInfo(stat);
}

void UICanvasManager::EnterShop(int storeType) {
    if (!uiShop) return;
    uiShop->ChangeShopPage(storeType);
    uiShop->EnableShop(true);
    // False does not hide the bar by itself: the delayed routine still shows it if a shop
    // container or rewards panel is active by then.
    RefreshCurrencyBarDisplay(false);
}

void UICanvasManager::OnClick_ShowShopUI(int storeType) {
    Click();
    EnterShop(storeType);
    if (rewardsPanel) rewardsPanel->EnableRewardsDisplayPanel(false);
}

// Steps back one level at a time: an open rewards panel gives way to the shop, and the next press
// closes the shop.
void UICanvasManager::OnClick_PopupBackBtn() {
    Click();
    if (rewardsPanel && rewardsPanel->IsPanelActive()) {
        rewardsPanel->EnableRewardsDisplayPanel(false);
        if (uiShop) uiShop->EnableShop(true);
    } else if (uiShop) {
        uiShop->EnableShop(false);
    }
    RefreshCurrencyBarDisplay(false);
}

void UICanvasManager::RefreshCurrencyBarDisplay(bool showPopupCurrencyBar) {
    // The latest value is stored even when a routine is already waiting, so several calls in a
    // short span cost one update and the last one counts: true followed by false applies false.
    _showPopupCurrencyBar = showPopupCurrencyBar;
    if (needRefreshCurrencyBar) return;
    needRefreshCurrencyBar = true;
    StartRoutine(IEApplyCurrencyBar());
}

engine::Routine UICanvasManager::IEApplyCurrencyBar() {
    co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();
    // Lowered before the bar is set, so that a later request starts a routine of its own.
    needRefreshCurrencyBar = false;
    // The bar shows if the request asked for it or if at least one listed shop or rewards panel is
    // active.
    bool show = _showPopupCurrencyBar;
    for (auto* shop : UIShop::allInstances) show = show || shop->IsContainerActive();
    for (auto* panel : RewardsDisplayer::allInstances) show = show || panel->IsPanelActive();
    if (popupCurrencyBar) popupCurrencyBar->SetActive(show);
}

void UICanvasManager::LanguageSelect() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->EnableLanguageSelectionPanel(true);
}
