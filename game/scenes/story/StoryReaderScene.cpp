/*
 * Builds the reading interface of the story as a tree of UI objects, then hands pointers to the
 * parts to the window components that drive them. Dialogue windows share one template that makes
 * the box, the tap button and the line label. The choice menu keeps pointers to the character and
 * narrator windows, so those two are built first. Taps travel from a button's onClick through a
 * small lambda into the window component, which is captured by reference and has to outlive the
 * button.
 */
#include "game/scenes/story/StoryReaderScene.h"

#include "engine/core/Engine.h"
#include "engine/headless/ScreenHint.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/scenes/NotEnoughCurrencyPopup.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/story/reader/DebugWindow.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "game/story/reader/dialogue/UIDialogWindow.h"
#include "game/story/reader/dialogue/UIEnterName.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Translated;
using namespace Tavrek::Story::UI;

constexpr float kLineSize = 40;
const engine::Color kBox{0.1f, 0.1f, 0.15f, 0.85f};
const engine::Color kDiamondTint{0.45f, 0.85f, 1.f, 1.f};

// A window's box at the bottom of the screen, its tap button, and the line's label.
template <class Window>
Window& DialogWindow(GameObject& canvas, const std::string& name) {
    // The root covers the whole canvas and carries the window component, while the visible box
    // takes the strip from 3% to 26% of the height. Code that needs the box goes through
    // m_dialogWindowTransform, as CharacterWindow does.
    auto& root = Area(canvas, name, {0, 0}, {1, 1});
    root.AddComponent<engine::CanvasGroup>();
    auto& box = Area(root, "Box", {0.03f, 0.03f}, {0.97f, 0.26f});
    auto& background = box.AddComponent<engine::Image>();
    background.color = kBox;
    auto& button = box.AddComponent<engine::Button>();
    // The button has no caption of its own, as its box shows the changing story line, so the hint
    // gives it a fixed label.
    box.AddComponent<engine::ScreenHint>().label = "Continue";
    auto& line = Label(box, "Line", {0.05f, 0.05f}, {0.95f, 0.78f}, kLineSize);
    line.wordWrap = true;
    auto& window = root.AddComponent<Window>();
    window.m_dialogLabel = &line;
    window.m_dialogWindowTransform = engine::RectTransformOf(box);
    window.nextPlotBtn = &button;
    // The concrete Window type is known here, so OnClick is called on that type without a common
    // base being needed.
    button.onClick.Add([&window] { window.OnClick(); });
    return window;
}

// Starts from the shared dialogue box and adds what a speaking character needs: a name tag and a
// thinking mark. Both sit in the band from 0.8 to 0.98 of the box height, above the line label
// that ends at 0.78, and side by side: the tag ends at 0.45 of the width and the mark begins at
// 0.6.
UICharDialogWindow& CharacterWindow(GameObject& canvas) {
    auto& window = DialogWindow<UICharDialogWindow>(canvas, "CharDialogWindow");
    auto& box = window.m_dialogWindowTransform->gameObject();
    auto& tag = Area(box, "NameTag", {0.03f, 0.8f}, {0.45f, 0.98f});
    tag.SetAsFirstSibling();  // the speaker's name reads before the line, not as its last word
    window.bg_nowTag = &tag.AddComponent<engine::Image>();
    window.bg_nowTag->color = {0.55f, 0.35f, 0.6f, 1.f};
    window.m_actorNameLabel = &Label(tag, "Name", {0, 0}, {1, 1}, kLineSize);
    // This is the background Image that DialogWindow put on the box, looked up again because the
    // template returns just the window.
    window.dialogLayoutgrp = box.GetComponent<engine::Image>();
    auto& think = Translated(box, "Think", {0.6f, 0.8f}, {0.97f, 0.98f}, 32, "Dialog_Think");
    window.m_think = &think.gameObject();
    think.gameObject().SetActive(false);
    return window;
}

// One option: its text, the diamond cost box of premium options and the affection lock.
engine::Prefab ChoiceTemplate() {
    // The lambda is the recipe for one option and captures nothing from outside. Every reference
    // inside it belongs to the option being built, so the click handler at the end is tied to that
    // option's own UIChoice.
    return {"Choice", [](GameObject& root) {
                // The anchored areas below are placed relative to the root's rectangle, so the
                // root gets its RectTransform before they are added.
                root.ReplaceTransform<engine::RectTransform>();
                auto& normal = root.AddComponent<engine::Image>();
                normal.color = {0.95f, 0.93f, 0.88f, 1.f};
                root.AddComponent<engine::CanvasGroup>();
                root.AddComponent<engine::LayoutElement>().SetPreferredHeight(130);
                auto& choice = root.AddComponent<UIChoice>();
                choice.buyBtn = &root.AddComponent<engine::Button>();
                choice.canvasGroup = root.GetComponent<engine::CanvasGroup>();
                choice.normalBg = &Area(root, "NormalMark", {0.94f, 0.3f}, {0.98f, 0.7f});
                auto& frame = Area(root, "PremiumFrame", {0, 0}, {1, 1});
                auto& premium = frame.AddComponent<engine::Image>();
                premium.color = {1.f, 0.85f, 0.4f, 0.35f};
                // The frame covers the whole option. Without this it would catch the taps meant
                // for the buy button on the root; the price pill below is switched off for the
                // same reason.
                premium.raycastTarget = false;
                // The order counts: entry 0 is the normal background and entry 1 the premium tint.
                choice.choiceBg = {&normal, &premium};
                choice.gemBgOutlayer = &frame;
                choice.infoText = &Label(root, "Text", {0.04f, 0}, {0.93f, 1}, kLineSize);
                choice.infoText->color = {0.1f, 0.1f, 0.1f, 1.f};
                choice.infoTextRT = engine::RectTransformOf(choice.infoText->gameObject());
                // After the text, so the text view reads the option, then its price.
                auto& gem = Area(root, "GemBox", {0.78f, 0.15f}, {0.98f, 0.85f});
                auto& pill = gem.AddComponent<engine::Image>();
                pill.color = {0.16f, 0.2f, 0.42f, 1.f};
                pill.raycastTarget = false;
                choice.gemBg = &gem;
                choice.gemCostText = &kit::PriceTag(gem, "icon_diamond", kDiamondTint, "Currency_Diamonds", "Diamonds", 36);
                auto& lock = Area(root, "AffectionLock", {0, 0}, {0.2f, 1});
                choice.affectionLock = &lock;
                // The unlock button fills the lock area, the left fifth of the option, and goes
                // out of use with it while the lock is inactive.
                choice.unlockEndingBtn = &ButtonWith(lock, "UnlockEnding", {0, 0}, {1, 1}, "Choice_Locked", 30);
                lock.SetActive(false);
                choice.buyBtn->onClick.Add([&choice] { choice.ButtonSFX(); });
            }};
}

// Sets up two alignment areas and one list of options. The list starts under the character area;
// the narrator area has the same width and lower edge but reaches up to 0.75 instead of 0.7. The
// window receives both transforms as the two places to align to.
void ChoiceWindow(GameObject& canvas, UICharDialogWindow& character, UINarratorDialogWindow& narrator) {
    auto& root = Area(canvas, "ChoiceWindow", {0, 0}, {1, 1});
    auto& alignChar = Area(root, "AlignChar", {0.08f, 0.3f}, {0.92f, 0.7f});
    auto& alignNarrator = Area(root, "AlignNarrator", {0.08f, 0.3f}, {0.92f, 0.75f});
    auto& area = Area(alignChar, "Choices", {0, 0}, {1, 1});
    auto& layout = area.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 24.f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Options keep the preferred height of 130 set in ChoiceTemplate instead of stretching to fill
    // the area. Three options then take 3 * 130 + 2 * 24 = 438 units, centred as a block.
    layout.childForceExpandHeight = false;
    auto& window = root.AddComponent<UIChoiceWindow>();
    window.m_instantiateArea = engine::RectTransformOf(area);
    window.m_choicePrefab = ChoiceTemplate();
    window.m_uICharDialogWindow = &character;
    window.m_uINarratorDialogWindow = &narrator;
    window.alignPos_Char = &alignChar.transform();
    window.alignPos_Narrator = &alignNarrator.transform();
}

void EnterName(engine::Scene& scene) {
    // Order 20 puts the name entry above the dialogue canvas, which has order 5.
    auto& canvas = engine::CreateCanvas(scene, "EnterNameCanvas", 20);
    auto& entry = canvas.AddComponent<UIEnterName>();
    auto& panel = kit::PopupWindow(canvas, "EnterName", "EnterName_Title", "");
    auto& field = Area(panel, "NameField", {0.1f, 0.45f}, {0.9f, 0.65f});
    field.AddComponent<engine::Image>().color = {1, 1, 1, 1};
    auto& input = field.AddComponent<engine::InputField>();
    auto& typed = Label(field, "Text", {0.03f, 0}, {0.97f, 1}, kLineSize);
    typed.color = {0.1f, 0.1f, 0.1f, 1.f};
    // Placeholder and typed text share the same rectangle, so the hint stands exactly where the
    // name will appear, in a paler grey.
    auto& placeholder = Label(field, "Placeholder", {0.03f, 0}, {0.97f, 1}, kLineSize);
    placeholder.color = {0.42f, 0.42f, 0.42f, 1.f};
    input.textComponent = &typed;
    input.placeholder = &placeholder;
    input.characterLimit = 12;
    auto& shuffle = ButtonWith(panel, "Shuffle", {0.08f, 0.1f}, {0.46f, 0.35f}, "EnterName_Shuffle");
    auto& confirm = ButtonWith(panel, "Confirm", {0.54f, 0.1f}, {0.92f, 0.35f}, "EnterName_Confirm");
    auto& toast = Translated(panel, "Invalid", {0.05f, 0.66f}, {0.95f, 0.76f}, 32, "EnterName_Invalid");
    toast.color = {0.8f, 0.1f, 0.1f, 1.f};
    toast.gameObject().SetActive(false);
    entry.m_inputfield = &input;
    entry.m_inputfieldPlaceHolder = &placeholder;
    // The object handed over is the panel's parent, not the panel itself, so PopupWindow has to
    // return a panel that sits under another object.
    entry.uiEnterNameCanvas = &panel.transform().parent()->gameObject();
    entry.incorrectInputToast = &toast.gameObject();
    shuffle.onClick.Add([&entry] { entry.ButtonRandomizeName(); });
    confirm.onClick.Add([&entry] { entry.OnConfirmButtonPressed(); });
}

}  // namespace

// Order 5 lifts the dialogue above the story canvas (0) and the character stage (1). The plain
// dialogue window's reference is dropped because the choice menu is wired to the character and
// narrator windows alone.
void BuildStoryReader(engine::Scene& scene) {
    auto& canvas = engine::CreateCanvas(scene, "DialogCanvas", 5);
    auto& character = CharacterWindow(canvas);
    auto& narrator = DialogWindow<UINarratorDialogWindow>(canvas, "NarratorDialogWindow");
    DialogWindow<UIDialogWindow>(canvas, "DialogWindow");
    ChoiceWindow(canvas, character, narrator);
    EnterName(scene);
    BuildNotEnoughCurrencyPopup(scene);
    scene.CreateObject("DebugWindow").AddComponent<DebugWindow>();
}

}  // namespace game
