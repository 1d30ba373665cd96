/*
 * Advances the story without taps, either while the reader has auto-play on or for one forced
 * step. The state they share is currentWindow: 1 character, 2 narrator, 3 chat, -1 tip, 0 nothing
 * to press. Update runs each frame, switches the continue buttons and keeps at most one NextPlot
 * routine going. That routine waits for the window to finish, pauses, waits for checkCanMoveOn and
 * presses the window's own handler.
 */
#include "game/story/engine/dispatch/AutoPlayDialog.h"

#include "engine/core/scene/ObjectsRevision.h"
#include "engine/core/Prefs.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/home/UIUserCurrencyBar.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/affection/TipsHandler.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/choices/UIMessenger.h"
#include "game/story/reader/dialogue/UIMsgDialog.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"

using Tavrek::Story::DialogHandler;
using Tavrek::Story::StoryHandler;
using Tavrek::Story::UI::UICharDialogWindow;
using Tavrek::Story::UI::UIMessenger;
using Tavrek::Story::UI::UINarratorDialogWindow;

namespace {
void SetComponentEnabled(engine::Button* button, bool enabled) {
    // Called every frame, so SetEnabled runs just when the value changes.
    if (button && button->enabled() != enabled) button->SetEnabled(enabled);
}

// The scene's one T, searched for again only once the loaded objects have changed since a
// search found none (this runs every frame, and the windows may be missing from a scene).
template <class T>
T* SceneOne() {
    // Each T has its own copy. If a search fails at revision 7, further calls return null without
    // searching until the revision moves on or an instance registers.
    static uint64_t noneAt = 0;
    if (T::HasInstance()) return T::Instance();
    if (noneAt == engine::ObjectsRevision()) return nullptr;
    if (T::Exists()) return T::Instance();
    noneAt = engine::ObjectsRevision();
    return nullptr;
}
}  // namespace

void AutoPlayDialog::Awake() {
    instance = this;
    ShowSwitchImage();
    // Subscribed ahead of the dialogue and tip handlers, so a row that shows a new window sets
    // its value after the reset below.
    StoryHandler::Instance()->onPlotExecute.Add([this](Tavrek::Story::Plot& plot) { OnPlotExecute(plot); }, this);
}

void AutoPlayDialog::Start() {
    // The button appears once the stored highest finished chapter is above 0.
    if (autoPlayBtn) autoPlayBtn->gameObject().SetActive(engine::Prefs::GetInt("Offline1_MaximumFinishedChapter", 0) > 0);
}

void AutoPlayDialog::OnDestroy() {
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.RemoveOwner(this);
    if (instance == this) instance = nullptr;
}

void AutoPlayDialog::OnPlotExecute(Tavrek::Story::Plot&) {
    // A chat line or tip counts for one row: after a chat line sets 3, a following command row
    // brings it to 0 and Update starts no new routine. Values 1 and 2 stay until another window
    // sets its own.
    if (currentWindow == -1 || currentWindow == 3) currentWindow = 0;
}

void AutoPlayDialog::SetForceAutoPlay(bool state, float waitTime) {
    // The buttons are locked just when this pref is 1, but the forced step is set up either way.
    // They are released by a call with state false, not by NextPlot clearing the flag.
    if (engine::Prefs::GetInt("FinishChapter1Once", 0) == 1) {
        if (autoPlayBtn) autoPlayBtn->interactable = !state;
        if (UIUserCurrencyBar::instance && UIUserCurrencyBar::instance->m_gemBtn)
            UIUserCurrencyBar::instance->m_gemBtn->interactable = !state;
        if (settingBtn) settingBtn->interactable = !state;
    }
    forceWaitTime = waitTime;
    forceAutoPlay = state;
}

void AutoPlayDialog::OnClick_AutoPlayDialogButton() {
    AudioManager::PlayClick();
    autoPlayEnabled = !autoPlayEnabled;
    ShowSwitchImage();
}

void AutoPlayDialog::ShowSwitchImage() {
    if (btnImg) btnImg->sprite = autoPlayEnabled ? enabledImg : disabledImg;
}

void AutoPlayDialog::Update() {
    if (autoPlayEnabled || forceAutoPlay) {
        EnableContinueControls(false);
        // The empty-handle test keeps a second routine from pressing the same window twice.
        if (!routine_ && currentWindow != 0) routine_ = StartRoutine(NextPlot());
    } else {
        EnableContinueControls(true);
        if (routine_) {
            // Stopping the routine drops its pending press, so switching auto-play off in mid-wait
            // leaves the line to the reader.
            StopRoutine(routine_);
            routine_ = {};
        }
    }
}

void AutoPlayDialog::EnableContinueControls(bool enabled) {
    // Disabling these buttons does not hinder auto-play, because Press calls the handlers
    // directly.
    if (tipsHandler) SetComponentEnabled(tipsHandler->nextPlotButton, enabled);
    // A line spoken during a call sets no window, so auto-play leaves it to the player: its tap stays on.
    const bool callLine = currentWindow == 0 && SceneOne<DialogHandler>() &&
                          DialogHandler::Instance()->dialogType == DialogHandler::DialogType::PHONE_CALL;
    if (auto* window = CharWindow()) SetComponentEnabled(window->nextPlotBtn, enabled || callLine);
    if (auto* window = NarratorWindow()) SetComponentEnabled(window->nextPlotBtn, enabled);
    if (auto* chat = OpenChat()) SetComponentEnabled(chat->m_proceedButton, enabled);
}

UICharDialogWindow* AutoPlayDialog::CharWindow() const {
    // The assigned reference wins; the scene search is the fallback. The result may be null, so
    // callers check it.
    if (charWindow) return charWindow.get();
    return SceneOne<UICharDialogWindow>();
}

UINarratorDialogWindow* AutoPlayDialog::NarratorWindow() const {
    if (narratorWindow) return narratorWindow.get();
    return SceneOne<UINarratorDialogWindow>();
}

UIMessenger* AutoPlayDialog::OpenChat() const {
    auto* dialog = SceneOne<DialogHandler>();
    // The chat counts just while dialogType is MESSENGER. Otherwise null makes the chat wait end
    // and its press do nothing.
    if (!dialog || dialog->dialogType != DialogHandler::DialogType::MESSENGER)
        return nullptr;
    return UIMessenger::Instance();
}

engine::Routine AutoPlayDialog::NextPlot() {
    switch (currentWindow) {
        // The window is looked up again at each check, so one that disappears ends the wait
        // instead of being used.
        case 1: co_await engine::WaitUntil([this] { return !CharWindow() || CharWindow()->animFinished(); }); break;
        case 2:
            co_await engine::WaitUntil([this] { return !NarratorWindow() || NarratorWindow()->animFinished(); });
            break;
        case 3:
            if (OpenChat())
                co_await engine::WaitUntil([this] {
                    auto* chat = OpenChat();
                    // A chat that has no current message yet keeps the routine waiting.
                    return !chat || (chat->m_currentMsg() && chat->m_currentMsg()->isFinished());
                });
            break;
        case -1:
            co_await engine::WaitUntil([this] { return !tipsHandler || tipsHandler->fadeInFinished; });
            // Adds to the common pause below: a tip stays 2 s after its fade in plain auto-play,
            // or 1 + 3 = 4 s when forced with a wait of 3.
            co_await engine::WaitForSeconds(1.f);
            break;
        default: break;
    }
    // forceAutoPlay is read when this line is reached, so forcing that begins during the window
    // wait still sets the pause; once the pause has begun, its length is fixed.
    co_await engine::WaitForSeconds(forceAutoPlay ? forceWaitTime : 1.f);
    co_await engine::WaitUntil([this] { return checkCanMoveOn; });
    // Forcing lasts for one press. If auto-play is off, the next Update enables the continue
    // controls again.
    if (forceAutoPlay) forceAutoPlay = false;
    // Cleared before the press, so the finished routine no longer blocks Update from starting one
    // for the next line.
    routine_ = {};
    // Reads currentWindow now, not the value the wait began with, so the press goes to the window
    // last set.
    Press(currentWindow);
}

void AutoPlayDialog::Press(int window) {
    switch (window) {
        case 1: if (auto* window = CharWindow()) window->OnClick(); break;
        case 2: if (auto* window = NarratorWindow()) window->OnClick(); break;
        case 3: if (auto* chat = OpenChat()) chat->OnClicked(); break;
        case -1: if (tipsHandler) tipsHandler->ButtonNextPlot(); break;
        default: break;
    }
}
