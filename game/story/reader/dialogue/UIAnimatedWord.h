#pragma once
// One character of a line being revealed. A visible character waits its delay, then fades from
// alpha 0 to 255 over its duration, both counted in game time only while the story may move on
// (AutoPlayDialog::checkCanMoveOn); `value` is what it contributes to the label each frame. A
// character inside a rich-text tag is the character alone, opaque, at once. Disposing stops the
// animation at its next frame; the animation keeps its state alive, so the word may go first.
#include <memory>
#include <string>

#include "engine/core/tasks/Task.h"
#include "engine/core/Vector.h"

namespace Tavrek::Story::UI {

class UIAnimatedWord {
public:
    UIAnimatedWord(std::string word, float duration, float delay, engine::Color textOriginalColor, bool isInRichTextTag);
    ~UIAnimatedWord() { Dispose(); }
    UIAnimatedWord(const UIAnimatedWord&) = delete;
    UIAnimatedWord& operator=(const UIAnimatedWord&) = delete;

    const std::string& value() const { return state_->value; }
    float alpha() const { return state_->alpha; }
    bool isInRichTextTag() const { return isInRichTextTag_; }
    const engine::Color& textOriginalColor() const { return textOriginalColor_; }

    // "#" and the alpha rounded (halves to even) as two upper-case hexadecimal digits.
    static std::string ChangeTextAlpha(float val);
    void Dispose() { state_->m_asyncOp.Cancel(); }

private:
    struct State {
        std::string word;
        std::string value;
        float alpha = 0.f;
        float m_timePass = 0.f;
        float m_duration = 0.f;
        float m_delta = 0.f;
        engine::CancellationTokenSource m_asyncOp;
    };
    static engine::Task<> Animate(std::shared_ptr<State> state, float duration, float delay);
    static void Fill(State& state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    engine::Color textOriginalColor_;
    bool isInRichTextTag_ = false;
};

}  // namespace Tavrek::Story::UI
