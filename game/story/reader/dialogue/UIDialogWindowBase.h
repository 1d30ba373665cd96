#pragma once
// Base of the story's dialogue windows; T is the window class, so each is the scene instance of
// its own type. A line is prepared (markers processed, speakers brought in), then revealed by the
// typewriter: every visible character fading in over 0.1 s, staggered by 0.011 s (0.07 s with
// auto-play), rich-text tags hidden and instant (DialogLine::Reveal, bounded by the line's size). A tap during the reveal completes
// it; the next tap hides the window (or locks it under a choice menu) and steps the story.
// Right-to-left lines show at once, shaped and reordered by the label.
//
// States: hidden (alpha 0, no input), preparing (blocks taps, which are swallowed), revealing
// and shown (alpha 1, input), locked (visible, no input). Created hidden.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/time/Time.h"
#include "engine/headless/ScreenHint.h"
#include "engine/media/images/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dispatch/Plot.h"
#include "game/story/reader/dialogue/DialogLine.h"

namespace Tavrek::Story::UI {

template <class T>
class UIDialogWindowBase : public Tavrek::Utility::SceneSingleton<T> {
public:
    enum class Position { TOP = 0, MIDDLE = 1, BOTTOM = 2 };

    // Raised when a tap steps the story on (one per window type; the camera handler subscribes).
    static inline engine::Event<> onClickDialog;
    engine::Ref<engine::Text> m_dialogLabel;
    engine::Ref<engine::RectTransform> m_dialogWindowTransform;
    engine::Ref<engine::VerticalLayoutGroup> m_dialogLayoutgrp;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::Button> nextPlotBtn;
    Position position = Position::BOTTOM;
    std::string m_dialog;
    engine::RoutineHandle m_coroutineWriting;
    int m_writeIndex = 0;
    DialogLine::Reveal m_reveal;
    engine::Tween m_shakeTweener;
    std::function<void()> m_shakeAction;
    bool m_shouldHide = true;
    std::shared_ptr<engine::Sprite> bg_playerTag;
    std::shared_ptr<engine::Sprite> bg_npcTag;
    engine::Ref<engine::Image> bg_nowTag;

    bool animFinished() const { return animFinished_; }

    virtual void OnPlotExecute(Plot& plot) {
        plot.Line = DialogLine::ReturnPlotLine(plot.Line);
        if (engine::ToLowerInvariant(plot.Type) == "dialog" || plot.Keyword() != "@dialog box") return;
        const auto words = engine::Split(plot.Line, ' ');
        ExecuteCommand(words[0], words);
        DialogLine::NextPlot();
    }

    virtual void ExecuteCommand(const std::string& command, const std::vector<std::string>& commandLine) {
        if (command == "shakes") {
            const size_t n = commandLine.size();
            if (n == 1) m_shakeAction = [this] { Shake("normally", 0.5f); };
            else if (n == 2) m_shakeAction = [this, i = commandLine[1]] { Shake(i, 0.5f); };
            else if (n == 4) m_shakeAction = [this, s = commandLine[2]] { ShakeFor("normally", s); };
            else if (n == 5) m_shakeAction = [this, i = commandLine[1], s = commandLine[3]] { ShakeFor(i, s); };
        } else if (command == "sets" && commandLine.size() >= 3) {
            const std::string& where = commandLine[2];
            if (where == "top") SetPosition(Position::TOP, true);
            else if (where == "middle") SetPosition(Position::MIDDLE, true);
            else if (where == "bottom") SetPosition(Position::BOTTOM, true);
        }
    }

    // The forced auto-play prefix "[n]", then the line.
    virtual void OnDialogExecute(Plot& plot) {
        Plot shown = plot;
        const auto forced = DialogLine::ForcedWait(shown.Line);
        if (forced.forced) engine::Debug::Log(engine::Format("Dialog Force Auto-play wait for {0} seconds", forced.seconds));
        DialogLine::SetForceAutoPlay(forced.forced, forced.seconds);
        ShowDialog(std::move(shown));
    }

    engine::Task<> ShowDialog(Plot plot) {
        std::string line = DialogLine::ReturnPlotLine(plot.Line);
        if (m_canvasGroup) {
            m_canvasGroup->blocksRaycasts = true;
            m_canvasGroup->interactable = false;
        }
        const bool animated = !DialogLine::IsRightToLeft();
        line = DialogLine::RemoveAreaMarker(line);
        if (engine::Contains(line, "!CHOICE!")) {
            if (plot.Actor == "Player") {
                co_await DialogLine::ShowCharacter("Player", plot.Expression, "enters");
                engine::Debug::Log("Show player for !CHOICE!");
            }
            line = engine::ReplaceAll(line, "!CHOICE!", "");
            m_shouldHide = false;
        } else if (engine::Contains(line, "!CHOICE Narrator!")) {
            co_await DialogLine::ShowCharacter(plot.Actor, "natural", "nonPlayerEnters");
            if (bg_nowTag) bg_nowTag->gameObject().SetActive(false);
            line = engine::ReplaceAll(line, "!CHOICE Narrator!", "");
            m_shouldHide = false;
        } else {
            m_shouldHide = true;
        }
        line = DialogLine::WithPlayerName(line);
        if (m_canvasGroup) {
            m_canvasGroup->SetAlpha(1.f);
            m_canvasGroup->interactable = true;
            m_canvasGroup->blocksRaycasts = true;
        }
        if (m_dialogLabel) m_dialogLabel->isRightToLeftText = !animated;
        m_dialog = line;
        StopWriting();
        if (animated) {
            m_writeIndex = 0;
            animFinished_ = false;
            m_coroutineWriting = this->StartRoutine(AsyncWriting());
        } else {
            SetLabel(m_dialog);
            m_writeIndex = static_cast<int>(m_dialog.size());
            animFinished_ = true;
        }
        co_await engine::Yield();
        if (m_shakeAction) {
            auto shake = std::move(m_shakeAction);
            m_shakeAction = nullptr;
            shake();
        }
    }

    void Hide(const char* caller = __builtin_FUNCTION()) {
        engine::Debug::Log(engine::Format("Dialog hid at plot {0}: {1}", DialogLine::PlotIndex(), caller));
        StopWriting();
        m_writeIndex = 0;
        if (m_canvasGroup) {
            m_canvasGroup->SetAlpha(0.f);
            m_canvasGroup->interactable = false;
            m_canvasGroup->blocksRaycasts = false;
        }
        m_shakeTweener.Kill(false);
        m_shakeTweener = {};
        if (m_dialogWindowTransform) m_dialogWindowTransform->SetAnchoredPosition({0, 0});
    }

    // One step per frame until the last visible character is opaque.
    engine::Routine AsyncWriting() {
        const float step = DialogLine::AutoPlayEnabled() ? 0.07f : 0.011f;
        m_reveal = DialogLine::Reveal(m_dialog, step, 0.1f);
        while (!m_reveal.finished()) {
            SetLabel(m_reveal.Label());
            SetRevealing(true);
            co_await engine::NextFrame{};
            if (DialogLine::CanMoveOn()) m_reveal.Advance(engine::Time::deltaTime());
        }
        m_reveal = {};
        SetLabel(m_dialog);
        SetRevealing(false);
        animFinished_ = true;
    }

    // The tap of the window's button and of auto-play.
    virtual void OnClick() {
        if (!Step()) return;
        DialogLine::ClearAutoPlayWindow();
        animFinished_ = false;
        DialogLine::NextPlot();
    }
    void OnClick(engine::Button& buttonNextPlot) {
        if (!Step()) return;
        buttonNextPlot.interactable = false;
        animFinished_ = false;
        DialogLine::NextPlot();
    }

    void Finish() {
        StopWriting();
        m_reveal = {};
        animFinished_ = true;
        m_writeIndex = static_cast<int>(m_dialog.size()) - 1;
        try {
            SetLabel(m_dialog);
        } catch (const std::exception&) {
        }
    }

    void Shake(const std::string& intensity, float seconds) {
        if (!m_dialogWindowTransform) return;
        const float strength = intensity == "slightly" ? 10.f : intensity == "strongly" ? 100.f : 50.f;
        m_shakeTweener = engine::TweenShakeAnchorPos(*m_dialogWindowTransform, seconds, strength, 10, 90, true);
    }
    void TestShake() { Shake("normally", 0.5f); }
    void SetPosition(Position where, bool save) {
        if (save) position = where;
    }

protected:
    void Awake() override {
        subscription_ = DialogLine::Subscribe([this](Plot& plot) { OnPlotExecute(plot); }, this);
        m_canvasGroup = this->template GetComponent<engine::CanvasGroup>();
        const bool rtl = DialogLine::IsRightToLeft();
        if (m_dialogLabel) m_dialogLabel->alignment = rtl ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
        if (m_dialogLayoutgrp)
            m_dialogLayoutgrp->childAlignment = rtl ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
        Hide();
    }
    void OnDestroy() override {
        DialogLine::Unsubscribe(subscription_);
        Tavrek::Utility::SceneSingleton<T>::OnDestroy();
    }

    // The narrator and plain windows: the character on stage leaves first.
    engine::Task<> ShowAfterStageClears(Plot plot) {
        co_await DialogLine::HideCharacter();
        UIDialogWindowBase<T>::OnDialogExecute(plot);
    }

private:
    // The reveal part of a tap: false when the tap only completed the reveal.
    bool Step() {
        if (!m_reveal.finished()) {
            Finish();
            return false;
        }
        Finish();
        onClickDialog.Invoke();
        if (m_shouldHide) {
            Hide();
        } else if (m_canvasGroup) {
            m_canvasGroup->interactable = false;
            m_canvasGroup->blocksRaycasts = false;
        }
        return true;
    }
    void StopWriting() {
        this->StopRoutine(m_coroutineWriting);
        m_coroutineWriting = {};
        SetRevealing(false);
    }
    // While the line is revealed the text view reads only its opaque start, so a line it shows
    // whole is one a tap moves on from.
    void SetRevealing(bool revealing) {
        if (!m_dialogLabel) return;
        auto& label = m_dialogLabel->gameObject();
        auto* hint = label.template GetComponent<engine::ScreenHint>();
        if (!hint && revealing) hint = &label.template AddComponent<engine::ScreenHint>();
        if (!hint) return;
        hint->revealing = revealing;
        hint->revealed = revealing ? m_reveal.Opaque() : std::string();
    }
    void ShakeFor(const std::string& intensity, const std::string& secondsWord) {
        if (const auto seconds = DialogLine::ShakeSeconds(secondsWord)) Shake(intensity, *seconds);
    }
    void SetLabel(const std::string& text) {
        if (m_dialogLabel) m_dialogLabel->text = text;
    }

    bool animFinished_ = false;
    int subscription_ = 0;
};

}  // namespace Tavrek::Story::UI
