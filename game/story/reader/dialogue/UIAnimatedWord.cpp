/*
 * Fades one character by rewriting its label text from a coroutine. The constructor either fixes a
 * tag's character as opaque or fills the text once and starts Animate, which first counts down the
 * delay and then raises the alpha frame by frame. The word and its coroutine share one State, and
 * Fill is the step that turns its alpha into text.
 */
#include "game/story/reader/dialogue/UIAnimatedWord.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"

namespace Tavrek::Story::UI {

namespace {
bool CanMoveOn() { return !AutoPlayDialog::instance || AutoPlayDialog::instance->checkCanMoveOn; }
}  // namespace

UIAnimatedWord::UIAnimatedWord(std::string word, float duration, float delay, engine::Color textOriginalColor,
                               bool isInRichTextTag)
    : textOriginalColor_(textOriginalColor), isInRichTextTag_(isInRichTextTag) {
    state_->word = std::move(word);
    if (isInRichTextTag_) {
        state_->value = state_->word;
        state_->alpha = 255.f;
        return;
    }
    // Gives value() a transparent character to return during the delay, before the fade fills it
    // again.
    Fill(*state_);
    Animate(state_, duration, delay);
}

std::string UIAnimatedWord::ChangeTextAlpha(float val) {
    // 127.5 rounds to 128 and gives "#80"; the clamp keeps the result to two digits.
    const int rounded = static_cast<int>(std::nearbyint(std::clamp(val, 0.f, 255.f)));  // the default mode: to even
    return fmt::format("#{:02X}", rounded);
}

void UIAnimatedWord::Fill(State& state) {
    state.value = "<alpha=" + ChangeTextAlpha(state.alpha) + ">" + state.word + "<alpha=#FF>";
}

engine::Task<> UIAnimatedWord::Animate(std::shared_ptr<State> state, float duration, float delay) {
    const auto token = state->m_asyncOp.Token();
    state->m_timePass = 0.f;
    state->m_duration = duration;
    // Alpha per second: a duration of 0.1 gives 2550, so a frame of 0.016 s adds about 41.
    state->m_delta = duration > 0.f ? 255.f / duration : 255.f;
    while (state->m_timePass < delay) {
        co_await engine::Yield();
        if (token.IsCancellationRequested()) co_return;
        if (CanMoveOn()) state->m_timePass += engine::Time::deltaTime();
    }
    state->m_timePass = 0.f;
    while (state->m_timePass < state->m_duration) {
        Fill(*state);
        co_await engine::Yield();
        if (token.IsCancellationRequested()) co_return;
        if (CanMoveOn()) {
            const float dt = engine::Time::deltaTime();
            state->m_timePass += dt;
            state->alpha = std::clamp(state->alpha + state->m_delta * dt, 0.f, 255.f);
        }
    }
    // The loop raises alpha after its Fill, so the last step would not reach the text without this
    // one. It also makes a zero duration opaque.
    state->alpha = 255.f;
    Fill(*state);
}

}  // namespace Tavrek::Story::UI
