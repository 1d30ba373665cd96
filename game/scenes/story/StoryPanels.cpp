/*
 * Builds the overlay panels as siblings on the story canvas and fills the pointers of the handlers
 * that run them. Control comes back through button callbacks, which hold plain references to those
 * handlers, so a handler has to live as long as its buttons. BuildStoryPanels dereferences each
 * GetComponent result directly: the prologue, tips, forced-choice, affection and auto-play
 * components must be on the story object before the call. Several panels are left active here, so
 * their first visible state is not settled by this code.
 */
#include "game/scenes/story/StoryPanels.h"

#include <memory>
#include <string>

#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/story/engine/affection/AffectionHandler.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/dialogue/ChoiceForceTutorHandler.h"
#include "game/story/engine/dialogue/PrologueHandler.h"
#include "game/story/engine/affection/TipsHandler.h"
#include "game/story/reader/popups/UIPopupEndings.h"

namespace game {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Translated;
using namespace Tavrek::Story;

namespace {

// Returns the image so that a caller can clear raycastTarget on it; a dim that should let taps
// through to the controls below needs that.
engine::Image& Backdrop(GameObject& go, engine::Color color) {
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// The panel is neither deactivated nor faded here; its CanvasGroup lets the handler set the alpha
// of the whole prologue at once.
void BuildPrologue(PrologueHandler& prologue, GameObject& canvas) {
    auto& panel = Area(canvas, "Prologue", {0, 0}, {1, 1});
    Backdrop(panel, {0, 0, 0, 0.9f}).raycastTarget = false;
    prologue.prologueAllGroup = &panel.AddComponent<engine::CanvasGroup>();
    // Styles are appended in index order, so entry 1 is prologue_base_1. This holds only while the
    // lists start empty: building twice on one handler would leave six entries in each.
    for (int i = 0; i < 3; ++i) prologue.prologueBaseStyleRef.push_back(kit::Art("prologue_base_" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) prologue.prologueChoiceStyleRef.push_back(kit::Art("prologue_choice_" + std::to_string(i)));

    auto& box = Area(panel, "PrologueBox", {0.08f, 0.45f}, {0.92f, 0.75f});
    prologue.prologueBox = &box;
    prologue.prologueBaseBG = &Backdrop(box, {0.15f, 0.15f, 0.2f, 1});
    prologue.prologueBoxText = &Label(box, "Text", {0.05f, 0.1f}, {0.95f, 0.9f}, 40);
    prologue.prologueBoxText->wordWrap = true;
    // The button hangs on the panel and not in the box, so hiding the box does not hide it. No
    // click callback is added here; the handler only receives the pointer.
    prologue.nextPlotBtn = &ButtonWith(panel, "NextPlotBtn", {0.3f, 0.36f}, {0.7f, 0.43f}, "Gameplay_Prologue_TapToContinue", 34);

    auto& answer = Area(panel, "PrologueChoiceBox", {0.15f, 0.2f}, {0.85f, 0.32f});
    prologue.prologueChoiceBox = &answer;
    prologue.prologueChoiceBG = &Backdrop(answer, {0.3f, 0.25f, 0.4f, 1});
    // The answer box has a group of its own, so it can fade apart from the rest of the prologue.
    // The Button sits on the same object as the backdrop, which makes the whole box the tap area.
    prologue.prologueChoiceBoxGroup = &answer.AddComponent<engine::CanvasGroup>();
    prologue.choiceBtn = &answer.AddComponent<engine::Button>();
    prologue.prologueChoiceBoxText = &Label(answer, "Text", {0.05f, 0.1f}, {0.95f, 0.9f}, 36);
}

void BuildTips(TipsHandler& tips, GameObject& canvas) {
    auto& grey = Area(canvas, "GreyOverlay", {0, 0}, {1, 1});
    Backdrop(grey, {0.3f, 0.3f, 0.3f, 0.6f}).raycastTarget = false;
    // The grey, the tip and the end button are siblings, each with its own visibility, so the grey
    // can be shown without a tip.
    grey.SetActive(false);
    tips.greyOverlay = &grey;

    auto& panel = Area(canvas, "Tips", {0.06f, 0.4f}, {0.94f, 0.6f});
    Backdrop(panel, {0.95f, 0.92f, 0.85f, 1}).raycastTarget = false;
    tips.tipCG = &panel.AddComponent<engine::CanvasGroup>();
    // The tip is hidden by alpha and its object stays active. Alpha does not deactivate children,
    // so the next button is switched off separately below; otherwise it would stay active inside
    // an unseen panel.
    tips.tipCG->SetAlpha(0);
    for (int i = 0; i < 3; ++i) tips.allTipIcons.push_back(kit::Art("tip_icon_" + std::to_string(i)));
    auto& icon = Area(panel, "Icon", {0.03f, 0.3f}, {0.18f, 0.9f}).AddComponent<engine::Image>();
    icon.raycastTarget = false;
    tips.tipIcon = &icon;
    tips.tipContent = &Label(panel, "Text", {0.2f, 0.3f}, {0.97f, 0.95f}, 36);
    tips.tipContent->wordWrap = true;
    auto& next = ButtonWith(panel, "NextPlotButton", {0.55f, 0.03f}, {0.97f, 0.27f}, "Gameplay_Tips_TapToContinue", 30);
    next.gameObject().SetActive(false);
    tips.nextPlotButton = &next;

    auto& end = ButtonWith(canvas, "VornEndButton", {0.3f, 0.1f}, {0.7f, 0.18f}, "Gameplay_TipsVornEnd");
    end.onClick.Add([&tips] { tips.ButtonVornEnd(); });
    end.gameObject().SetActive(false);
    // The handler keeps the button's object, since that is what has to be switched on; the click
    // itself is already wired above.
    tips.vornendButtonObject = &end.gameObject();
}

// A tutorial page or notice: a dimmed layer with a translated text. The dim takes no taps, so
// the controls it points at (the tip, the choice menu) stay reachable.
GameObject& Page(GameObject& parent, const std::string& name, const std::string& textKey) {
    // The page is returned active. A caller hides it, or hides the parent it was built under, as
    // with the two forced tutorial pages.
    auto& page = Area(parent, name, {0, 0}, {1, 1});
    Backdrop(page, {0, 0, 0, 0.7f}).raycastTarget = false;
    // The text keeps to the upper half, which leaves room for the buttons that callers place at
    // 0.35 to 0.43.
    Translated(page, "Text", {0.1f, 0.5f}, {0.9f, 0.7f}, 40, textKey).wordWrap = true;
    return page;
}

void BuildAffection(AffectionHandler& affection, GameObject& canvas) {
    // The tip offer and the revealed tip, at the top right of the story below its settings button.
    auto& icon = Area(canvas, "AffectionTips", {0.72f, 0.75f}, {0.97f, 0.85f});
    affection.affectionTipsIcon = &icon;
    // The button takes the upper 60% of the offer and the cost the lower 40%. With the offer at
    // 0.75 to 0.85 of the canvas height, the cost lies between 0.75 and 0.79.
    auto& buy = ButtonWith(icon, "AffectionTipsButton", {0, 0.4f}, {1, 1}, "Gameplay_AffectionTips_Button", 30);
    buy.onClick.Add([&affection] { affection.ButtonBuyAffectionTips(); });
    affection.affectionTipsButton = &buy;
    affection.affectionTipsCostText = &Label(icon, "Cost", {0, 0}, {1, 0.4f}, 28);
    auto& msg = Area(canvas, "AffectionTipsMsg", {0.1f, 0.63f}, {0.97f, 0.74f});
    Backdrop(msg, {1, 0.9f, 0.95f, 1}).raycastTarget = false;
    affection.affectionTipsMsg = &msg;
    affection.affectionTipsMsgText = &Label(msg, "Text", {0.03f, 0.05f}, {0.97f, 0.95f}, 32);
    affection.affectionTipsMsgText->wordWrap = true;

    // The forced tips tutorial: page 1 (its next button after 5 s), page 2 pointing at the tip.
    auto& force = Area(canvas, "AffectionTipsForce", {0, 0}, {1, 1});
    affection.affectionTipsForce = &force;
    affection.affectionForceP1 = &Page(force, "Page1", "Gameplay_AffectionForceTips_Page1");
    // Page 1 has to be stored before this line, because the button is parented through the
    // handler's pointer.
    auto& next = ButtonWith(*affection.affectionForceP1, "EnterP2Button", {0.3f, 0.35f}, {0.7f, 0.43f}, "Gameplay_AffectionForceTips_Next");
    next.onClick.Add([&affection] { affection.ButtonEnterAffectionForceTipP2(); });
    affection.enterP2Button = &next;
    affection.affectionForceP2 = &Page(force, "Page2", "Gameplay_AffectionForceTips_Page2");
    // The caret points up at the tip offer: its area ends at 0.75, where the offer begins, and its
    // 0.78 to 0.9 lies within the offer's 0.72 to 0.97. Moving the offer means moving this too. It
    // is a sibling of page 2, so showing that page does not show the pointer.
    auto& pointer = Area(force, "Indicator", {0.78f, 0.69f}, {0.9f, 0.75f});
    Label(pointer, "Text", {0, 0}, {1, 1}, 40, "^");
    affection.affectionForceP2Indicator = &pointer;
    // Only the parent is switched off. Both pages and the pointer keep their own active flags, so
    // activating the parent alone would show them together.
    force.SetActive(false);

    auto& desc = Page(canvas, "AffectionTipsDescForce", "Gameplay_AffectionForceTips_Desc");
    ButtonWith(desc, "OkButton", {0.3f, 0.35f}, {0.7f, 0.43f}, "Gameplay_AffectionForceTips_GotIt").onClick.Add([&affection] {
        affection.ButtonAffectionForceTipsDescP2();
    });
    desc.SetActive(false);
    affection.affectionTipsDescForce = &desc;

    // A full-affection notice takes every tap until it is closed, so nothing of the story (the end
    // button, the next menu) is reached beside or under it.
    for (const char* name : AffectionHandler::kCharacters) {
        // The name goes into both the object name and the text key, so a new character also needs
        // its own Gameplay_FullAffection_ text. Notices are appended in the order of kCharacters,
        // so with a list that starts empty the index is the same in both.
        auto& notice = Page(canvas, std::string("AffectionFull_") + name, std::string("Gameplay_FullAffection_") + name);
        notice.GetComponent<engine::Image>()->raycastTarget = true;
        // The close buttons all make the same call, which does not say which notice was closed.
        ButtonWith(notice, "CloseButton", {0.3f, 0.35f}, {0.7f, 0.43f}, "Gameplay_FullAffection_Close").onClick.Add([&affection] {
            affection.ButtonCloseFullAffection();
        });
        notice.SetActive(false);
        affection.affectionFull.push_back(&notice);
    }
}

void BuildChoiceForcePage(ChoiceForceTutorHandler& tutor, GameObject& canvas) {
    // A strip one tenth of the canvas high, where Page would dim the whole canvas. Its backdrop
    // takes no taps either.
    auto& page = Area(canvas, "ChoiceForceTutorPage", {0.05f, 0.62f}, {0.95f, 0.72f});
    Backdrop(page, {0, 0, 0, 0.7f}).raycastTarget = false;
    Translated(page, "Text", {0.03f, 0}, {0.97f, 1}, 34, "Gameplay_ChoiceForceTutor").wordWrap = true;
    page.SetActive(false);
    tutor.choiceForceTutorPage = &page;
}

void BuildEndingsPopup(GameObject& canvas) {
    auto& root = Area(canvas, "UIPopupEndings", {0, 0}, {1, 1});
    root.AddComponent<engine::CanvasGroup>();
    // The component sits on the root and the visible content in the container below it, so the
    // container can be switched off while the component's object stays active.
    auto& popup = root.AddComponent<UI::UIPopupEndings>();
    auto& container = Area(root, "Container", {0, 0}, {1, 1});
    Backdrop(container, {0, 0, 0, 0.85f});
    popup.container = &container;
    Translated(container, "Title", {0.1f, 0.82f}, {0.9f, 0.9f}, 52, "Gameplay_EndingsPopup_Title");
    // The two arrays run in parallel and must keep the same order. A name picks the art and the
    // text key, and the same index picks the popup field; "all" belongs to specialEnding.
    const char* names[] = {"normal", "jun", "aizen", "ronin", "all", "alone"};
    engine::Ref<UI::UIPopupIndividualEnding>* tiles[] = {&popup.normalEnding, &popup.junEnding,     &popup.aizenEnding,
                                                         &popup.roninEnding,  &popup.specialEnding, &popup.aloneEnding};
    for (int i = 0; i < 6; ++i) {
        // Two columns and three rows, filled left to right from the top; i / 2 is integer
        // division. For i = 3 the column is 1 and the row is 1, so x is 0.5 and y is 0.44, and the
        // tile spans 0.5 to 0.9 by 0.44 to 0.6. The last row starts at 0.26, clear of the button
        // that ends at 0.12.
        const float x = (i % 2) * 0.45f + 0.05f, y = 0.62f - (i / 2) * 0.18f;
        auto& tileObject = Area(container, std::string("Ending_") + names[i], {x, y}, {x + 0.4f, y + 0.16f});
        auto& tile = tileObject.AddComponent<UI::UIPopupIndividualEnding>();
        tile.unlockedSprite = kit::Art(std::string("ending_") + names[i]);
        tile.lockedSprite = kit::Art("ending_locked");
        // The picture on top, the name under it (never drawn over the picture), then its state.
        tile.endingImage = &Area(tileObject, "Image", {0.2f, 0.45f}, {0.8f, 1}).AddComponent<engine::Image>();
        tile.endingImage->preserveAspect = true;
        Translated(tileObject, "Name", {0, 0.22f}, {1, 0.45f}, 30, std::string("Gameplay_EndingsPopup_Ending_") + names[i]);
        // The two state texts share one band, so only one of them can be shown legibly. Both are
        // left active here.
        tile.completedObj = &Translated(tileObject, "Completed", {0, 0}, {1, 0.22f}, 26, "Gameplay_EndingsPopup_Reached").gameObject();
        tile.lockObj = &Translated(tileObject, "Locked", {0, 0}, {1, 0.22f}, 26, "Gameplay_EndingsPopup_Locked").gameObject();
        *tiles[i] = &tile;
    }
    ButtonWith(container, "ContinueButton", {0.3f, 0.05f}, {0.7f, 0.12f}, "Gameplay_EndingsPopup_Continue").onClick.Add([&popup] {
        popup.OnClick_Continue();
    });
}

void BuildAutoPlaySwitch(AutoPlayDialog& autoPlay, GameObject& canvas) {
    auto& button = ButtonWith(canvas, "AutoPlayButton", {0.8f, 0.02f}, {0.98f, 0.08f}, "Gameplay_AutoPlay", 30);
    button.onClick.Add([&autoPlay] { autoPlay.OnClick_AutoPlayDialogButton(); });
    autoPlay.autoPlayBtn = &button;
    auto& light = Area(button.gameObject(), "State", {0.02f, 0.2f}, {0.18f, 0.8f}).AddComponent<engine::Image>();
    // The light lies on the button, so it must not catch the taps meant for it.
    light.raycastTarget = false;
    autoPlay.btnImg = &light;
    autoPlay.enabledImg = kit::Art("auto_on");
    autoPlay.disabledImg = kit::Art("auto_off");
}

}  // namespace

void BuildStoryPanels(GameObject& storyObject, GameObject& canvas) {
    // Build order is stacking order on the canvas: the affection notices come after the prologue
    // and the tips, and so cover them and their buttons.
    BuildPrologue(*storyObject.GetComponent<PrologueHandler>(), canvas);
    BuildTips(*storyObject.GetComponent<TipsHandler>(), canvas);
    BuildChoiceForcePage(*storyObject.GetComponent<ChoiceForceTutorHandler>(), canvas);
    BuildAffection(*storyObject.GetComponent<AffectionHandler>(), canvas);
    BuildEndingsPopup(canvas);
    auto& autoPlay = *storyObject.GetComponent<AutoPlayDialog>();
    // Auto-play needs the tips handler as well as its own switch, so it is linked here, where both
    // components are at hand.
    autoPlay.tipsHandler = storyObject.GetComponent<TipsHandler>();
    BuildAutoPlaySwitch(autoPlay, canvas);
}

}  // namespace game
