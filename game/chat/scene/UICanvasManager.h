#pragma once
// The chat scene's canvas: the four pages (Explore, Contact, Chat, Setting) with the navigation
// bar, its title and colour bar, the rotating background glow, the slide into and out of the
// conversation, the conversation panel's two heights, the profile area, the shop and the popup
// currency bar.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace engine
class UIShop;
class RewardsDisplayer;

class UICanvasManager : public engine::Component {
public:
    static UICanvasManager* instance;

    // 1 Explore, 2 Contact, 3 Chat, 5 Setting.
    int currentPage = 3;
    engine::Ref<engine::GameObject> swipePage, contactPage, chatPage, settingPage, shopPage;
    engine::Ref<engine::RectTransform> mainNavigation;
    engine::Ref<engine::Text> navTopBarTitle;
    engine::Ref<engine::RectTransform> colorBar;
    // One icon and label per page (index = page - 1; index 3 is the colour bar's unused stop).
    std::vector<engine::Ref<engine::Graphic>> navIconList, navTextList;
    engine::Color onColor{1, 1, 1, 1}, offColor{0.55f, 0.55f, 0.6f, 1};
    engine::Ref<engine::RectTransform> dialogPanel;
    engine::Ref<engine::CanvasGroup> dialogTopBarGroup;
    engine::Ref<engine::Text> dialogStatusText;
    // The conversation area whose top anchor DialogPanelShowCharacter moves.
    engine::Ref<engine::RectTransform> conversationPanel;
    engine::Ref<engine::GameObject> contactInfoArea;
    engine::Ref<engine::Transform> bgGlow;
    engine::Ref<engine::Text> token_text;
    engine::Ref<engine::GameObject> popupCurrencyBar;
    engine::Ref<UIShop> uiShop;
    engine::Ref<RewardsDisplayer> rewardsPanel;
    bool dialogShowMode = false;

    void EnterSwipe();
    void EnterContact();
    void EnterChat();
    void EnterSetting();
    void EnterDialog();
    void ExitDialog();
    void EnterContactInfo(bool stat);
    void EnterShop(int storeType);
    void OnClick_ShowShopUI(int storeType);
    void OnClick_PopupBackBtn();
    // Recorded now, applied at the end of the next frame.
    void RefreshCurrencyBarDisplay(bool showPopupCurrencyBar);
    void DialogPanelShowCharacter();
    void LanguageSelect();
    void ChangeTopBarTitle(const std::string& name);
    void NavigationColorBar();
    void ChangeNavColor();
    void BackgroundGlowMovement();

    static constexpr float kPageWidth = 1080;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnterPage(int page, const std::string& title, float glowAngle);
    engine::Routine IEApplyCurrencyBar();
    engine::Tween glow_;
    engine::Sequence status_;
    bool needRefreshCurrencyBar = false;
    bool _showPopupCurrencyBar = false;
};
