/*
 * Builds the windows shown around the reading and hands their components and buttons to the logic
 * that drives them. BuildStoryEndPopups looks up the handler object by name, so that object must
 * be in the scene first; the builders then fill the handler's pointers. The settings page is the
 * exception: its own button opens it, and the handler gets no pointer to it. Each window is built
 * while active and switched off before its builder returns, so at first only the settings button
 * shows.
 */
#include "game/scenes/story/StoryEndPopups.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/headless/ScreenHint.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/popups/Popups.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/story/reader/popups/UIGameSettingPage.h"
#include "game/story/reader/popups/UIPopupRewardStar.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::PopupWindow;
using namespace Tavrek::Story::UI;

constexpr float kFontSize = 44;
constexpr float kSmallFont = 34;
constexpr int kPopupCanvasOrder = 20;

// The window fills the canvas with a 60% black dim, and everything inside is placed in fractions
// of its parent. The panel spans 0.08 to 0.92 of the width, so the button's 0.25 to 0.75 of the
// panel comes out at 0.29 to 0.71 of the canvas.
void BuildEndChapter(GameObject& canvas, GameAndEndHandler& handler) {
    auto& window = Area(canvas, "EndChapterPopup", {0, 0}, {1, 1});
    window.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    auto& popup = window.AddComponent<UIPopupEndChapter>();
    auto& panel = Area(window, "Panel", {0.08f, 0.32f}, {0.92f, 0.68f});
    panel.AddComponent<engine::Image>().color = kit::palette::kPanel;
    popup.titleText = &Label(panel, "Title", {0.05f, 0.75f}, {0.95f, 0.95f}, kFontSize + 8);
    auto& desc = Label(panel, "Desc", {0.05f, 0.35f}, {0.95f, 0.75f}, kSmallFont);
    desc.wordWrap = true;
    popup.descText = &desc;
    auto& button = Area(panel, "ContinueButton", {0.25f, 0.06f}, {0.75f, 0.28f});
    button.AddComponent<engine::Image>().color = {0.2f, 0.45f, 0.8f, 1.f};
    popup.continueBtn = &button.AddComponent<engine::Button>();
    popup.btnText = &Label(button, "Text", {0, 0}, {1, 1}, kFontSize);

    auto& starPanel = PopupWindow(canvas, "RewardStarPopup", "Gameplay_StarReward_Title", "Gameplay_StarReward_Desc", kit::theme::PopupKind::Reward);
    // PopupWindow returns the inner panel. The panel's parent is the object that carries the popup
    // component and is switched on and off, while the buttons go into the panel. This window is
    // built on the canvas and not inside the chapter window, so it keeps its own active state.
    auto& starWindow = starPanel.transform().parent()->gameObject();
    auto& star = starWindow.AddComponent<UIPopupRewardStar>();
    star.getStarBtn = &ButtonWith(starPanel, "GetStarButton", {0.25f, 0.06f}, {0.75f, 0.28f}, "Gameplay_StarReward_Btn");
    starWindow.SetActive(false);
    popup.rewardStarPopup = &starWindow;

    window.SetActive(false);
    handler.uIPopupEndChapter = &popup;
}

void BuildRewardBonus(GameObject& canvas, GameAndEndHandler& handler) {
    auto& panel = PopupWindow(canvas, "RewardBonusPopup", "Gameplay_Bonus_Title", "Gameplay_Bonus_Desc", kit::theme::PopupKind::Reward);
    auto& window = panel.transform().parent()->gameObject();
    auto& bonus = window.AddComponent<UIPopupRewardBonus>();
    bonus.adsClaimBtn = &ButtonWith(panel, "WatchAdButton", {0.05f, 0.06f}, {0.48f, 0.28f}, "Gameplay_Bonus_WatchAd", kSmallFont);
    bonus.claimBtn = &ButtonWith(panel, "NoThanksButton", {0.52f, 0.06f}, {0.95f, 0.28f}, "Gameplay_Bonus_NoThanks", kSmallFont);
    window.SetActive(false);
    handler.uIPopupRewardBonus = &bonus;
}

// On a canvas of its own above the popups: the in-story messenger is one of them.
void BuildNotEnoughGems(engine::Scene& scene, GameAndEndHandler& handler) {
    auto& canvas = engine::CreateCanvas(scene, "NotEnoughGemsCanvas", engine::Popups::kCanvasOrder + 1);
    // The layer has to match the popups' layer too: an order one above theirs only ranks canvases
    // within the same layer.
    canvas.GetComponent<engine::Canvas>()->sortingLayerName = engine::Popups::kCanvasLayer;
    auto& panel = PopupWindow(canvas, "NotEnoughGems", "Gameplay_NotEnoughGems_Title", "Gameplay_NotEnoughGems_Desc", kit::theme::PopupKind::Question);
    auto& window = panel.transform().parent()->gameObject();
    // The callback holds a Ref and tests it, so a click does nothing once the Ref is empty.
    engine::Ref<GameObject> shown = &window;
    ButtonWith(panel, "OkButton", {0.25f, 0.06f}, {0.75f, 0.28f}, "Gameplay_Settings_Ok").onClick.Add([shown] {
        if (shown) shown->SetActive(false);
    });
    window.SetActive(false);
    // The handler gets the bare object, as this window has no popup component: switching it active
    // opens it, and the OK callback closes it.
    handler.uINotEnoughGems = &window;
}

void BuildWriterSpeech(GameObject& canvas, GameAndEndHandler& handler) {
    auto& note = Area(canvas, "WriterSpeech", {0.08f, 0.4f}, {0.92f, 0.6f});
    auto& speech = note.AddComponent<UIPopupWriterSpeech>();
    speech.infoText = &Label(note, "Info", {0, 0.3f}, {1, 1}, kSmallFont);
    speech.authorText = &Label(note, "Author", {0, 0}, {1, 0.3f}, kSmallFont);
    // The note is not shown at the start of a chapter.
    note.SetActive(false);
    handler.uIPopupWriterSpeech = &speech;
}

void BuildSettingPage(GameObject& canvas) {
    auto& panel = PopupWindow(canvas, "GameSettingPage", "Gameplay_Settings_Title", "");
    auto& window = panel.transform().parent()->gameObject();
    auto& page = window.AddComponent<UIGameSettingPage>();
    // The on and off buttons of a pair share one rectangle, so only one of the two can be usable
    // at a time. Both are left active here; the page holds pointers to both.
    page.enableMusicBtn = &ButtonWith(panel, "MusicOnButton", {0.05f, 0.5f}, {0.48f, 0.7f}, "Gameplay_Settings_MusicOn", kSmallFont);
    page.disableMusicBtn = &ButtonWith(panel, "MusicOffButton", {0.05f, 0.5f}, {0.48f, 0.7f}, "Gameplay_Settings_MusicOff", kSmallFont);
    page.enableSoundBtn = &ButtonWith(panel, "SoundOnButton", {0.52f, 0.5f}, {0.95f, 0.7f}, "Gameplay_Settings_SoundOn", kSmallFont);
    page.disableSoundBtn = &ButtonWith(panel, "SoundOffButton", {0.52f, 0.5f}, {0.95f, 0.7f}, "Gameplay_Settings_SoundOff", kSmallFont);
    page.okBtn = &ButtonWith(panel, "OkButton", {0.05f, 0.1f}, {0.48f, 0.3f}, "Gameplay_Settings_Ok", kSmallFont);
    page.backToHomeBtn = &ButtonWith(panel, "BackToHomeButton", {0.52f, 0.1f}, {0.95f, 0.3f}, "Gameplay_Settings_BackToHome", kSmallFont);
    window.SetActive(false);
    engine::Ref<UIGameSettingPage> target = &page;
    // The button sits on the canvas and not in the window, so it stays reachable while the page is
    // inactive.
    auto& settings = ButtonWith(canvas, "SettingButton", {0.84f, 0.88f}, {0.98f, 0.93f}, "Gameplay_Settings_Button", kSmallFont);
    settings.gameObject().AddComponent<engine::ScreenHint>().aside = true;
    settings.onClick.Add([target] {
        if (target) target->OnClick_SettingButton();
    });
}

}  // namespace

void BuildStoryEndPopups(engine::Scene& scene) {
    // A missing object and an object without the component end the same way: no canvas is created
    // and nothing is built.
    auto* handlerObject = scene.Find("GameAndEndHandler");
    auto* handler = handlerObject ? handlerObject->GetComponent<GameAndEndHandler>() : nullptr;
    if (!handler) return;
    // Over the story's pages and effects.
    auto& canvas = engine::CreateCanvas(scene, "StoryPopupCanvas", kPopupCanvasOrder);
    // Siblings stack in build order, so the end-of-chapter window covers the settings button, and
    // the star window, built after it, lies over both. The gem panel has its own canvas, so its
    // place in this list does not affect stacking.
    BuildWriterSpeech(canvas, *handler);
    BuildSettingPage(canvas);
    BuildRewardBonus(canvas, *handler);
    BuildNotEnoughGems(scene, *handler);
    BuildEndChapter(canvas, *handler);
}

}  // namespace game
