/*
 * Builds the phone messenger, the call screen and the story's text boxes, by two different routes.
 * RegisterStoryPopups only registers a recipe: the messenger's objects are made when its prefab is
 * instantiated, and the bubbles and answers are further recipes given to the messenger to spawn
 * from. BuildStoryPhoneScreens makes its screens at once under the given canvas, hidden, and puts
 * their handlers on the canvas itself, so the handlers stay active while the screens are off.
 */
#include "game/scenes/story/StoryPhoneScreens.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/headless/ScreenHint.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "engine/ui/popups/UIView.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/story/engine/dialogue/ComicTextBoxHandler.h"
#include "game/story/engine/dialogue/HeadPhoneTextBoxHandler.h"
#include "game/story/engine/phone/MessengerHandler.h"
#include "game/story/engine/phone/PhoneCallHandler.h"
#include "game/story/reader/dialogue/UIJumpEffect.h"
#include "game/story/reader/choices/UIMessenger.h"
#include "game/story/reader/choices/UIMessengerChoice.h"
#include "game/story/reader/dialogue/UIMsgDialog.h"
#include "game/story/reader/choices/UIPhoneCall.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::Label;
using namespace Tavrek::Story;
using namespace Tavrek::Story::UI;

constexpr float kFontSize = 40;
// Preferred heights for the layout groups. Both lists turn off childForceExpandHeight, so rows
// keep these heights instead of stretching: three bubbles with the chat's spacing of 10 take 3 *
// 140 + 2 * 10 = 440.
constexpr float kBubbleHeight = 140;
constexpr float kAnswerHeight = 110;

// A picture that stands for its look by name (the look itself is content).
engine::Image& Picture(GameObject& go, const std::string& sprite, engine::Color color = {1, 1, 1, 1}) {
    auto& image = go.AddComponent<engine::Image>();
    // An empty name leaves the sprite unset, which gives a plain coloured rectangle or a place for
    // a picture set later.
    if (!sprite.empty()) image.sprite = std::make_shared<engine::Sprite>(sprite);
    image.color = color;
    // Pictures let taps through unless the caller turns this back on, so decoration laid over a
    // button does not block it.
    image.raycastTarget = false;
    return image;
}

engine::Text& LeftLabel(GameObject& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                        engine::TextAnchor alignment) {
    // The side comes from the alignment argument; the player's bubble passes MiddleRight.
    auto& label = Label(parent, name, min, max, kFontSize);
    label.alignment = alignment;
    return label;
}

// A chat bubble: the speaker's picture (others only), the text and three typing dots.
engine::Prefab Bubble(bool isPlayer) {
    // The flag is captured by value because the lambda runs after Bubble has returned.
    return {isPlayer ? "MsgRight" : "MsgLeft", [isPlayer](GameObject& root) {
                // The transform is replaced first, so that the layout element and the anchored
                // children below are set up on a RectTransform.
                root.ReplaceTransform<engine::RectTransform>();
                root.AddComponent<engine::LayoutElement>().SetPreferredHeight(kBubbleHeight);
                auto& msg = root.AddComponent<UIMsgDialog>();
                msg._isPlayer = isPlayer;
                // The other speaker's body starts at 0.14 to clear the picture, which ends at
                // 0.12. The player's body has no picture beside it and is shifted to the right
                // edge.
                auto& body = Area(root, "Body", {isPlayer ? 0.3f : 0.14f, 0.05f}, {isPlayer ? 0.98f : 0.8f, 0.95f});
                Picture(body, isPlayer ? "chat_right" : "chat_left", {0.95f, 0.95f, 0.98f, 1.f});
                msg.m_msgLabel = &LeftLabel(body, "Text", {0.04f, 0}, {0.96f, 1},
                                            isPlayer ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
                // In a player's bubble the profile picture stays unset and the list of jump
                // effects stays empty, so code that handles both kinds must allow for that.
                if (!isPlayer) {
                    auto& pic = Area(root, "Picture", {0.01f, 0.1f}, {0.12f, 0.9f});
                    msg.m_profilePicImage = &Picture(pic, "");
                    for (int i = 0; i < 3; ++i) {
                        // The dots start at 0.06, 0.11 and 0.16 and are 0.03 wide, which leaves
                        // gaps of 0.02.
                        const float x = 0.06f + 0.05f * static_cast<float>(i);
                        auto& dot = Area(body, "Dot" + std::to_string(i), {x, 0.4f}, {x + 0.03f, 0.6f});
                        Picture(dot, "", {0.5f, 0.5f, 0.55f, 1.f});
                        auto& jump = dot.AddComponent<UIJumpEffect>();
                        jump.m_playOnAwake = true;
                        jump.m_jumpPower = 12;
                        jump.m_duration = 0.6f;
                        // Delays of 0, 0.15 and 0.3 start each dot a quarter of the 0.6 duration
                        // after the one before, so the jumps run along the row as a wave.
                        jump.m_awakePlayDelay = 0.15f * static_cast<float>(i);
                        msg.m_jumpEffects.push_back(&jump);
                    }
                }
            }};
}

engine::Prefab Answer() {
    return {"MessengerChoice", [](GameObject& root) {
                root.ReplaceTransform<engine::RectTransform>();
                root.AddComponent<engine::LayoutElement>().SetPreferredHeight(kAnswerHeight);
                auto& choice = root.AddComponent<UIMessengerChoice>();
                // This image is the button's face and is added directly, not through Picture,
                // which would stop it from taking taps.
                auto& look = root.AddComponent<engine::Image>();
                look.color = {0.2f, 0.45f, 0.8f, 1.f};
                choice.choiceBtn = &root.AddComponent<engine::Button>();
                // The normal look is an empty area that lets the root's blue show; the premium
                // area covers it with orange. The text is built after both, so it is drawn over
                // either.
                auto& normal = Area(root, "Normal", {0, 0}, {1, 1});
                choice.normalButton = &normal;
                auto& premium = Area(root, "Premium", {0, 0}, {1, 1});
                Picture(premium, "", {0.85f, 0.55f, 0.15f, 1.f});
                choice.premiumButton = &premium;
                choice.choiceText = &Label(root, "Text", {0.05f, 0}, {0.75f, 1}, kFontSize);
                // The payment area begins at 0.75, where the answer's text ends. The diamond, the
                // cost and the paid mark are its children, so switching it off hides all three.
                auto& payment = Area(root, "Payment", {0.75f, 0}, {0.98f, 1});
                choice.choicePayment = &payment;
                Picture(Area(payment, "Diamond", {0, 0.25f}, {0.3f, 0.75f}), "diamond");
                choice.choiceCost = &Label(payment, "Cost", {0.3f, 0}, {0.8f, 1}, kFontSize);
                auto& paid = Area(payment, "PaidOff", {0.8f, 0.2f}, {1, 0.8f});
                choice.choicePaidoff = &Picture(paid, "paid");
                Label(paid, "Mark", {0, 0}, {1, 1}, kFontSize, "\xE2\x9C\x93");
            }};
}

engine::Prefab MessengerPopup() {
    // The prefab is registered under the handler's own constant, so the name cannot drift apart
    // from the one the handler declares.
    return {MessengerHandler::kPopupName, [](GameObject& root) {
                // The background takes taps so that they do not reach what lies behind the
                // messenger.
                Picture(root, "", {0.93f, 0.93f, 0.96f, 1.f}).raycastTarget = true;
                root.AddComponent<engine::UIPopup>();
                auto& messenger = root.AddComponent<UIMessenger>();
                // These are recipes, not objects: no bubble or answer exists until one is
                // instantiated from them.
                messenger.m_msgLeftPrefab = Bubble(false);
                messenger.m_msgRightPrefab = Bubble(true);
                messenger.m_choicePrefab = Answer();

                auto& header = Area(root, "Header", {0, 0.88f}, {1, 1});
                Picture(header, "", {0.2f, 0.25f, 0.35f, 1.f});
                messenger.m_profilePic = &Picture(Area(header, "Picture", {0.03f, 0.1f}, {0.15f, 0.9f}), "");
                messenger.m_targetNameLabel = &LeftLabel(header, "Name", {0.18f, 0.3f}, {0.95f, 0.9f},
                                                         engine::TextAnchor::MiddleLeft);
                auto& fixed = Area(header, "StaticText", {0.18f, 0.1f}, {0.6f, 0.3f});
                messenger.staticText = &fixed;
                messenger.m_statusLabel = &LeftLabel(fixed, "Status", {0, 0}, {1, 1}, engine::TextAnchor::MiddleLeft);

                auto& chat = Area(root, "Chat", {0, 0.14f}, {1, 0.88f});
                // Clips the bubbles to the chat area, so scrolled ones do not show over the header
                // or the input field.
                chat.AddComponent<engine::Mask>().showMaskGraphic = false;
                auto& scroll = chat.AddComponent<engine::ScrollRect>();
                scroll.horizontal = false;
                scroll.movementType = engine::ScrollRect::MovementType::Clamped;
                auto& content = engine::CreateUIObject(chat, "Content");
                auto& rect = kit::Rect(content);
                // Anchored along the top edge with the pivot at the top, the content is as wide as
                // the chat and grows downwards as bubbles are added.
                rect.SetAnchors({0, 1}, {1, 1});
                rect.SetPivot({0.5f, 1});
                rect.SetSizeDelta({0, 0});
                auto& list = content.AddComponent<engine::VerticalLayoutGroup>();
                list.childForceExpandHeight = false;
                list.spacing = 10.f;
                // The anchors give the content no height of its own, and the size delta is zero.
                // The fitter takes the height from the list's preferred size; without it there
                // would be nothing to scroll.
                content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
                scroll.content = &rect;
                messenger.m_chatScrollRect = &scroll;
                messenger.m_msgViewTransform = &content;

                // The chat's tap area lies over the bubbles; the tap hint over it.
                auto& proceed = Area(root, "Proceed", {0, 0.14f}, {1, 0.88f});
                // Fully transparent but a tap target: a tap anywhere on the chat counts as the
                // proceed button.
                Picture(proceed, "", {0, 0, 0, 0}).raycastTarget = true;
                messenger.m_proceedButton = &proceed.AddComponent<engine::Button>();
                proceed.AddComponent<engine::ScreenHint>().label = "Continue";
                auto& hint = Area(root, "TouchToContinue", {0.85f, 0.15f}, {0.97f, 0.2f});
                // The hint is a Picture and takes no taps, so a tap on it still lands on the
                // proceed button below.
                Picture(hint, "touch_to_continue");
                messenger.m_touchToContinue = &hint;
                hint.SetActive(false);

                auto& input = Area(root, "InputField", {0.03f, 0.02f}, {0.97f, 0.12f});
                Picture(input, "", {1, 1, 1, 1}).raycastTarget = true;
                // The input field is a button with a label, not an editable text.
                messenger.m_inputfieldButton = &input.AddComponent<engine::Button>();
                input.AddComponent<engine::ScreenHint>().label = "Answer";
                messenger.m_inputfieldLabel = &LeftLabel(input, "Text", {0.04f, 0}, {0.96f, 1}, engine::TextAnchor::MiddleLeft);
                auto& tips = Area(root, "TouchChoiceTips", {0.85f, 0.12f}, {0.97f, 0.14f});
                Picture(tips, "touch_choice_tips");
                messenger.m_touchChoiceTips = &tips;
                tips.SetActive(false);

                auto& choices = Area(root, "Choices", {0.03f, 0.14f}, {0.97f, 0.5f});
                // The choices cover the lower part of the chat and are built after the proceed
                // button. Taking taps here keeps a tap between two answers from reaching that
                // button and moving the chat on.
                Picture(choices, "", {0, 0, 0, 0.4f}).raycastTarget = true;
                auto& answers = choices.AddComponent<engine::VerticalLayoutGroup>();
                answers.childForceExpandHeight = false;
                // Answers gather at the bottom edge, so a short list leaves its free space above.
                // Three of them take 3 * 110 + 2 * 12 = 354.
                answers.childAlignment = engine::TextAnchor::LowerCenter;
                answers.spacing = 12.f;
                messenger.m_choicesView = &choices.AddComponent<engine::UIView>();
                choices.SetActive(false);
            }};
}

void BuildCallScreen(GameObject& canvas) {
    auto& screen = Area(canvas, "PhoneCall", {0, 0}, {1, 1});
    // A call covers the whole canvas and takes taps, so the story under it cannot be advanced
    // meanwhile.
    Picture(screen, "", {0.08f, 0.1f, 0.16f, 0.95f}).raycastTarget = true;
    auto& call = screen.AddComponent<UIPhoneCall>();
    call.m_targetProfilePic = &Picture(Area(screen, "Picture", {0.3f, 0.6f}, {0.7f, 0.8f}), "");
    call.m_targetName = &Label(screen, "Name", {0.05f, 0.52f}, {0.95f, 0.58f}, 56);
    call.m_callStatus = &Label(screen, "Status", {0.05f, 0.46f}, {0.95f, 0.51f}, kFontSize);
    auto& ringing = Area(screen, "Ringing", {0.25f, 0.82f}, {0.75f, 0.86f});
    Picture(ringing, "ringing");
    call.phoneCall_effectAni = &ringing;
    auto& accept = Area(screen, "AcceptLabel", {0.35f, 0.25f}, {0.65f, 0.28f});
    Picture(accept, "", {0.3f, 0.8f, 0.4f, 1.f});
    call.m_acceptLabel = &accept;
    auto& answer = Area(screen, "AnswerButton", {0.35f, 0.12f}, {0.65f, 0.22f});
    Picture(answer, "", {0.3f, 0.8f, 0.4f, 1.f}).raycastTarget = true;
    call.m_answerButton = &answer.AddComponent<engine::Button>();
    call.accept_Description = &Label(answer, "Text", {0, 0}, {1, 1}, kFontSize);
    // The handler goes on the canvas and not on the screen, because the screen is switched off
    // below and the handler has to stay active to bring it back.
    auto& command = canvas.AddComponent<PhoneCallHandler>();
    command.m_phoneCall = &call;
    screen.SetActive(false);
}

// A box whose whole face is its continue button, so the line reads as the button's label.
engine::Button& BoxButton(GameObject& box) {
    // The transparent face fills the box and takes the taps. Callers build their content under it,
    // so it has to exist before the labels do.
    auto& face = Area(box, "NextPlotButton", {0, 0}, {1, 1});
    Picture(face, "", {0, 0, 0, 0}).raycastTarget = true;
    auto& button = face.AddComponent<engine::Button>();
    // The button starts disabled, so taps do nothing until other code makes it interactable.
    button.interactable = false;
    return button;
}

void BuildTextBoxes(GameObject& canvas) {
    auto& comic = Area(canvas, "ComicTextBox", {0.05f, 0.08f}, {0.95f, 0.3f});
    Picture(comic, "comic_box", {1, 1, 0.92f, 1});
    auto& comicHandler = canvas.AddComponent<ComicTextBoxHandler>();
    comicHandler.comicTextBox = &comic;
    comicHandler.nextPlotButton = &BoxButton(comic);
    // The label's parent is reached through nextPlotButton, so that pointer must be set first.
    comicHandler.content = &Label(comicHandler.nextPlotButton->gameObject(), "Content", {0.05f, 0.05f}, {0.95f, 0.95f}, 44);

    // This box has the same rectangle as the comic box, so the two are meant to be shown one at a
    // time. It has no picture of its own; the player and npc boxes bring theirs.
    auto& headphone = Area(canvas, "HeadphoneTextBox", {0.05f, 0.08f}, {0.95f, 0.3f});
    auto& headphoneHandler = canvas.AddComponent<HeadPhoneTextBoxHandler>();
    headphoneHandler.headphoneTextBox = &headphone;
    headphoneHandler.nextPlotButton = &BoxButton(headphone);
    auto& face = headphoneHandler.nextPlotButton->gameObject();
    auto& player = Area(face, "PlayerBox", {0.15f, 0}, {1, 1});
    Picture(player, "headphone_player", {0.9f, 0.95f, 1, 1});
    headphoneHandler.playerBox = &player;
    headphoneHandler.playerBoxContent = &Label(player, "Content", {0.05f, 0.05f}, {0.95f, 0.95f}, 44);
    // The npc box spans 0 to 0.85 and the player box 0.15 to 1, so they overlap across the middle.
    // Both are left active inside the hidden parent, so showing one speaker means switching the
    // other off.
    auto& npc = Area(face, "NpcBox", {0, 0}, {0.85f, 1});
    Picture(npc, "headphone_npc", {1, 0.95f, 0.9f, 1});
    headphoneHandler.npcBox = &npc;
    headphoneHandler.npcBoxContent = &Label(npc, "Content", {0.05f, 0.05f}, {0.95f, 0.95f}, 44);
    comic.SetActive(false);
    headphone.SetActive(false);
}

}  // namespace

// Has to run before the messenger is first requested by name.
void RegisterStoryPopups() { engine::Popups::Register(MessengerPopup()); }

void BuildStoryPhoneScreens(GameObject& canvas) {
    // The text boxes come first, so the full-size call screen lies over them.
    BuildTextBoxes(canvas);
    BuildCallScreen(canvas);
}

}  // namespace game
