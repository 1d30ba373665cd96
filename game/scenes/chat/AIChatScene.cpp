#include "game/scenes/chat/AIChatScene.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorController.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/chat/scene/CharacterDataObject.h"
#include "game/chat/ChatBehaviour.h"
#include "game/chat/scene/ChatManager.h"
#include "game/chat/scene/ChatTutorialHandler.h"
#include "game/chat/ContactInfoPanel.h"
#include "game/chat/DefinitionManager.h"
#include "game/chat/scene/DialogPanel.h"
#include "game/chat/GiftBox.h"
#include "game/chat/LevelUpPanel.h"
#include "game/chat/LoadChatRecord.h"
#include "game/chat/scene/Loading.h"
#include "game/chat/scene/LoadingBar.h"
#include "game/chat/scene/MinusStar.h"
#include "game/chat/scene/PopupManager.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/TextGenerationController.h"
#include "game/chat/scene/UICanvasManager.h"
#include "game/chat/UserDataProcessor.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIShop.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Rect;
using kit::Translated;

std::vector<DefinitionManager::CharacterData> CharacterTable() {
    std::ifstream in(engine::Application::contentPath() + "/chat/characters.json", std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return DefinitionManager::LoadCharacterTable(text.str());
}

// A canvas of its own inside the chat canvas, for parts that sort above the rest.
engine::Canvas& NestedCanvas(GameObject& go) {
    auto& canvas = go.AddComponent<engine::Canvas>();
    go.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

GameObject& Filled(GameObject& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max, engine::Color color) {
    auto& area = Area(parent, name, min, max);
    area.AddComponent<engine::Image>().color = color;
    return area;
}

// The four pages with the contact list, the navigation bar and its title.
void BuildPages(GameObject& canvas, UICanvasManager& pages, ChatManager& contacts) {
    auto& navigation = Area(canvas, "MainNavigation", {0, 0}, {1, 1});
    pages.mainNavigation = &Rect(navigation);
    auto& top = Filled(navigation, "NavTopBar", {0, 0.93f}, {1, 1}, {0.16f, 0.12f, 0.22f, 1});
    pages.navTopBarTitle = &Label(top, "Title", {0.2f, 0}, {0.8f, 1}, 44, "Chat");

    pages.swipePage = &Area(navigation, "SwipePage", {0, 0.08f}, {1, 0.93f});
    Translated(*pages.swipePage, "Caption", {0.1f, 0.4f}, {0.9f, 0.6f}, 40, "Chat_Page_Explore");
    pages.contactPage = &Area(navigation, "ContactPage", {0, 0.08f}, {1, 0.93f});
    pages.chatPage = &Area(navigation, "ChatPage", {0, 0.08f}, {1, 0.93f});
    pages.settingPage = &Area(navigation, "SettingPage", {0, 0.08f}, {1, 0.93f});
    ButtonWith(*pages.settingPage, "LanguageButton", {0.2f, 0.7f}, {0.8f, 0.8f}, "Chat_Language")
        .onClick.Add([&pages] { pages.LanguageSelect(); });
    for (auto* page : {pages.swipePage.get(), pages.contactPage.get(), pages.settingPage.get()}) page->SetActive(false);

    // The contact list lives on the Chat page: one row per character.
    auto& list = Area(*pages.chatPage, "ContactList", {0, 0}, {1, 1});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.childForceExpandHeight = false;
    layout.childControlHeight = true;
    contacts.rowParent = &list;
    auto& templates = Area(canvas, "Templates", {0, 0}, {0, 0});
    templates.SetActive(false);
    auto& row = engine::Instantiate(engine::Prefab{"ContactRow", [](GameObject& go) {
                                                      go.ReplaceTransform<engine::RectTransform>();
                                                      go.AddComponent<engine::Image>().color = {0.95f, 0.93f, 0.97f, 1};
                                                      auto& rowObject = go.AddComponent<CharacterDataObject>();
                                                      auto& button = go.AddComponent<engine::Button>();
                                                      button.onClick.Add([&rowObject] { rowObject.OnClickChooseCharacter(); });
                                                      auto& icon = Area(go, "Icon", {0.02f, 0.1f}, {0.18f, 0.9f});
                                                      rowObject.characterIcon = &icon.AddComponent<engine::Image>();
                                                      rowObject.nameText = &Label(go, "Name", {0.2f, 0.5f}, {0.75f, 1}, 36);
                                                      rowObject.lastChatText = &Label(go, "LastChat", {0.2f, 0}, {0.98f, 0.5f}, 28);
                                                      rowObject.lastTimeText = &Label(go, "LastTime", {0.75f, 0.5f}, {0.98f, 1}, 24);
                                                      go.AddComponent<engine::LayoutElement>().SetMinHeight(160);
                                                  }},
                                   &templates);
    row.SetName("ContactRow");
    contacts.rowTemplate = &row;

    pages.shopPage = &Area(navigation, "ShopPage", {0, 0.08f}, {1, 0.93f});
    pages.shopPage->SetActive(false);

    auto& bar = Filled(navigation, "NavBar", {0, 0}, {1, 0.08f}, {0.16f, 0.12f, 0.22f, 1});
    struct Tab {
        const char* name;
        const char* key;
        void (UICanvasManager::*open)();
    };
    const Tab tabs[] = {{"Explore", "Chat_Page_Explore", &UICanvasManager::EnterSwipe},
                        {"Contact", "Chat_Page_Contact", &UICanvasManager::EnterContact},
                        {"Chat", "Chat_Page_Chat", &UICanvasManager::EnterChat},
                        {"Setting", "Chat_Page_Setting", &UICanvasManager::EnterSetting}};
    for (int i = 0; i < 4; ++i) {
        const float x = i / 4.f;
        auto& button = ButtonWith(bar, std::string(tabs[i].name) + "Button", {x, 0.2f}, {x + 0.25f, 1}, tabs[i].key, 30);
        auto open = tabs[i].open;
        button.onClick.Add([&pages, open] { (pages.*open)(); });
        auto& icon = Area(button.gameObject(), "Icon", {0.4f, 0.55f}, {0.6f, 0.95f});
        pages.navIconList.emplace_back(&icon.AddComponent<engine::Image>());
        pages.navTextList.emplace_back(button.gameObject().GetComponentInChildren<engine::Text>());
        if (i == 2) {
            // The colour bar's unused stop (page 4) keeps the lists aligned to page numbers.
            pages.navIconList.emplace_back(nullptr);
            pages.navTextList.emplace_back(nullptr);
        }
    }
    auto& color = Filled(bar, "ColorBar", {0.5f, 0}, {0.5f, 0.1f}, {1, 0.5f, 0.7f, 1});
    Rect(color).SetSizeDelta({200, 0});
    pages.colorBar = &Rect(color);
}

// The conversation: header, message list, input and the down bar for the minus-shards label.
void BuildDialog(GameObject& canvas, UICanvasManager& pages, DialogPanel& header, SendAndDisplayMessage& messages,
                 ChatTutorialHandler& tutorial) {
    auto& dialog = Area(canvas, "DialogPanel", {0, 0}, {1, 1});
    Rect(dialog).SetAnchoredPosition({UICanvasManager::kPageWidth, 0});
    pages.dialogPanel = &Rect(dialog);
    header._dialogPanel = &dialog;
    Filled(dialog, "Background", {0, 0}, {1, 1}, {0.98f, 0.96f, 0.99f, 1});

    auto& top = Filled(dialog, "DialogTopBar", {0, 0.88f}, {1, 1}, {0.16f, 0.12f, 0.22f, 1});
    auto& group = top.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    pages.dialogTopBarGroup = &group;
    auto& back = ButtonWith(top, "BackButton", {0.01f, 0.55f}, {0.16f, 0.95f}, "Chat_Back", 30);
    back.onClick.Add([&header] { header.OnDialogPanelClose(); });
    header.backToMenu_btn = &back;
    auto& iconArea = Area(top, "CharacterIcon", {0.18f, 0.1f}, {0.32f, 0.9f});
    tutorial.characterIconCanvas = &NestedCanvas(iconArea);
    header.headerIcon = &iconArea.AddComponent<engine::Image>();
    auto& profile = iconArea.AddComponent<engine::Button>();
    profile.onClick.Add([&pages] { pages.EnterContactInfo(true); });
    tutorial.openProfileBtn = &profile;
    tutorial.openProfileBtnCanvas = tutorial.characterIconCanvas;
    auto& circle = Area(iconArea, "TutorialCircle", {-0.1f, -0.1f}, {1.1f, 1.1f});
    circle.SetActive(false);
    tutorial.characterIconCircle = &circle;
    header.headerName = &Label(top, "Name", {0.34f, 0.55f}, {0.7f, 0.95f}, 38);
    pages.dialogStatusText = &Label(top, "Status", {0.34f, 0.3f}, {0.7f, 0.55f}, 24, "Online Now");
    header.loveLevel = &Label(top, "LoveLevel", {0.34f, 0.02f}, {0.42f, 0.3f}, 26);
    auto& slider = Area(top, "LoveBar", {0.44f, 0.08f}, {0.7f, 0.24f});
    header.loveSlider = &slider.AddComponent<engine::Slider>();

    auto& money = Area(top, "MoneyArea", {0.72f, 0.5f}, {0.99f, 0.95f});
    header.moneyAreaCanvas = &NestedCanvas(money);
    auto& coin = Area(money, "Coin", {0, 0}, {0.3f, 1});
    auto states = std::make_shared<engine::AnimatorController>("ShardsCounter");
    states->AddState("Static", 1.f, true);
    states->AddState("Bounce", 0.5f, true);
    auto& animator = coin.AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = states;
    header.coinAnimator = &animator;
    header.coinLabel = &Label(money, "Shards", {0.3f, 0}, {1, 1}, 30);
    pages.token_text = header.coinLabel;
    auto& shop = ButtonWith(top, "ShopButton", {0.72f, 0.05f}, {0.99f, 0.45f}, "Chat_Shop", 28);
    shop.onClick.Add([&header] { header.OnButtonClickOpenShop(2); });

    auto& conversation = Area(dialog, "Conversation", {0, 0.1f}, {1, 0.88f});
    pages.conversationPanel = &Rect(conversation);
    auto& list = Area(conversation, "MessageList", {0.02f, 0}, {0.98f, 1});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.childForceExpandHeight = false;
    layout.childControlHeight = true;
    messages.messageList = &list;

    auto& down = Filled(dialog, "DownBar", {0, 0}, {1, 0.1f}, {0.9f, 0.88f, 0.94f, 1});
    header.downBar = &down;
    auto& field = Area(down, "InputField", {0.02f, 0.15f}, {0.75f, 0.85f});
    field.AddComponent<engine::Image>().color = {1, 1, 1, 1};
    auto& input = field.AddComponent<engine::InputField>();
    auto& typed = Label(field, "Text", {0.03f, 0}, {0.97f, 1}, 32);
    typed.color = {0.1f, 0.1f, 0.1f, 1};
    input.textComponent = &typed;
    auto& send = ButtonWith(down, "SendButton", {0.77f, 0.15f}, {0.98f, 0.85f}, "Chat_Send", 32);
    send.onClick.Add([&input, &messages, &tutorial] {
        const std::string text = input.text();
        if (text.empty() || SendAndDisplayMessage::waitAILoading || ChatBehaviour::isChatPending) return;
        // The first typed line shows what chatting costs, once per installation.
        if (!tutorial.IsChatTutorialShown()) {
            tutorial.EnableSendMessageMinusStarPopup(true);
            tutorial.SaveChatTutorialShown();
        }
        messages.SendText(text);
        input.SetText("");
    });
    auto& minus = engine::Instantiate(engine::Prefab{"MinusStar", [](GameObject& go) {
                                                        go.ReplaceTransform<engine::RectTransform>();
                                                        auto& label = go.AddComponent<engine::Text>();
                                                        label.fontSize = 30;
                                                        label.raycastTarget = false;
                                                        go.AddComponent<MinusStar>();
                                                    }},
                                      &down);
    minus.SetActive(false);
    header.minusStarTemplate = &minus;
}

// The profile area, the level-up popup, the shop and free-rewards containers and the currency bar.
void BuildOverlays(GameObject& canvas, GameObject& managers, UICanvasManager& pages, DialogPanel& header) {
    auto& info = Area(canvas, "ContactInfo", {0, 0}, {1, 1});
    pages.contactInfoArea = &info;
    auto& panel = Filled(info, "ProfilePanel", {0.05f, 0.1f}, {0.95f, 0.85f}, kit::palette::kPanel);
    panel.SetActive(false);
    auto& profile = managers.AddComponent<ContactInfoPanel>();
    profile.panel = &panel;
    Translated(panel, "Title", {0.1f, 0.85f}, {0.9f, 0.95f}, 40, "Chat_Profile");
    auto& close = ButtonWith(panel, "CloseButton", {0.3f, 0.03f}, {0.7f, 0.12f}, "Chat_Back", 32);
    close.onClick.Add([&pages] { pages.EnterContactInfo(false); });
    header.contactInfoCloseBtn = &close;

    auto& levelUp = Area(canvas, "LevelUpPanel", {0.1f, 0.35f}, {0.9f, 0.65f});
    levelUp.AddComponent<engine::Image>().color = kit::palette::kPanel;
    Translated(levelUp, "Title", {0.05f, 0.55f}, {0.95f, 0.9f}, 44, "Chat_LevelUp");
    ButtonWith(levelUp, "CloseButton", {0.3f, 0.1f}, {0.7f, 0.4f}, "Chat_Tutorial_Close", 32)
        .onClick.Add([&levelUp] { levelUp.SetActive(false); });
    levelUp.SetActive(false);
    managers.AddComponent<LevelUpPanel>().container = &levelUp;

    auto& shopObject = Area(canvas, "Shop", {0, 0}, {1, 1});
    auto& shop = shopObject.AddComponent<UIShop>();
    shop.container = &Filled(shopObject, "Container", {0, 0.08f}, {1, 0.93f}, kit::palette::kPanel);
    Translated(*shop.container, "Title", {0.1f, 0.85f}, {0.9f, 0.95f}, 40, "Chat_Shop");
    ButtonWith(*shop.container, "BackButton", {0.3f, 0.03f}, {0.7f, 0.12f}, "Chat_Back", 32)
        .onClick.Add([&pages] { pages.OnClick_PopupBackBtn(); });
    shop.container->SetActive(false);
    pages.uiShop = &shop;
    auto& rewardsObject = Area(canvas, "Rewards", {0, 0}, {1, 1});
    auto& rewards = rewardsObject.AddComponent<RewardsDisplayer>();
    rewards.container = &Area(rewardsObject, "Container", {0, 0.08f}, {1, 0.93f});
    rewards.container->SetActive(false);
    pages.rewardsPanel = &rewards;
    auto& bar = Filled(canvas, "PopupCurrencyBar", {0, 0.93f}, {1, 1}, {0.16f, 0.12f, 0.22f, 1});
    bar.SetActive(false);
    pages.popupCurrencyBar = &bar;
}

// The tutorial's first-message popup and its two cover-ups.
void BuildTutorial(GameObject& canvas, ChatTutorialHandler& tutorial) {
    tutorial.mainCanvas = canvas.GetComponent<engine::Canvas>();
    auto& popup = Area(canvas, "SendMessageMinusStarPopup", {0, 0}, {1, 1});
    auto& window = kit::PopupWindow(popup, "Window", "Chat_Tutorial_CostTitle", "Chat_Tutorial_CostBody");
    auto& close = ButtonWith(window, "CloseButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Chat_Tutorial_Close");
    close.onClick.Add([&tutorial] { tutorial.OnClick_CloseSendMessagePopup(); });
    popup.SetActive(false);
    tutorial.sendMessageMinusStarPopup = &popup;
    tutorial.sendMessageMinusStarCloseBtn = &close;

    auto& cover = Filled(canvas, "ProfileCoverUp", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
    cover.SetActive(false);
    tutorial.coverUpObject = &cover;
    auto& hint = Area(canvas, "ProfileIndicator", {0.1f, 0.7f}, {0.9f, 0.8f});
    Translated(hint, "Text", {0, 0}, {1, 1}, 36, "Chat_Tutorial_Profile");
    hint.SetActive(false);
    tutorial.profileIndicatorText = &hint;

    auto& relationship = Filled(canvas, "RelationshipCoverUp", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
    relationship.SetActive(false);
    tutorial.relationshipCoverUpBg = &relationship;
    auto& relationshipHint = Area(canvas, "RelationshipIndicator", {0.1f, 0.5f}, {0.9f, 0.6f});
    Translated(relationshipHint, "Text", {0, 0}, {1, 1}, 36, "Chat_Tutorial_Relationship");
    relationshipHint.SetActive(false);
    tutorial.relationshipIndicatorText = &relationshipHint;
    auto& go = ButtonWith(canvas, "RelationshipContinue", {0.3f, 0.3f}, {0.7f, 0.38f}, "Chat_Tutorial_Continue");
    go.onClick.Add([&tutorial] { tutorial.EnableRelationshipTutorial(false); });
    go.gameObject().SetActive(false);
    tutorial.relationshipContinueBtn = &go;
}

}  // namespace

void BuildChatManagers(engine::Scene& scene) {
    auto table = CharacterTable();
    auto& definitions = scene.CreateObject("DefinitionManager").AddComponent<DefinitionManager>();
    definitions.characterIconDataList = table;
    auto& save = scene.CreateObject("UserDataProcessor").AddComponent<UserDataProcessor>();
    save.defaultCharacterName = table.empty() ? std::string() : table.front().characterRealName;
}

void BuildAIChatScene(engine::Scene& scene) {
    // Present when the title scene made them; a chat scene loaded on its own makes its own.
    BuildChatManagers(scene);

    auto& canvas = engine::CreateCanvas(scene, "ChatCanvas", 0);
    Filled(canvas, "Background", {0, 0}, {1, 1}, {0.93f, 0.9f, 0.96f, 1});
    auto& glow = Area(canvas, "BackgroundGlow", {0.2f, 0.4f}, {0.8f, 0.7f});
    glow.AddComponent<engine::Image>().color = {1, 0.8f, 0.9f, 0.4f};

    auto& managers = scene.CreateObject("ChatManagers");
    auto& pages = managers.AddComponent<UICanvasManager>();
    pages.bgGlow = &glow.transform();
    auto& header = managers.AddComponent<DialogPanel>();
    auto& contacts = managers.AddComponent<ChatManager>();
    auto& messages = managers.AddComponent<SendAndDisplayMessage>();
    managers.AddComponent<LoadChatRecord>();
    managers.AddComponent<TextGenerationController>();
    managers.AddComponent<ChatBehaviour>();
    managers.AddComponent<GiftBox>();
    managers.AddComponent<PopupManager>();
    managers.AddComponent<Loading>();
    auto& tutorial = managers.AddComponent<ChatTutorialHandler>();

    BuildPages(canvas, pages, contacts);
    BuildDialog(canvas, pages, header, messages, tutorial);
    BuildOverlays(canvas, managers, pages, header);
    BuildTutorial(canvas, tutorial);
    // Last: its start runs once every part above exists.
    managers.AddComponent<LoadingBar>();
}

}  // namespace game
