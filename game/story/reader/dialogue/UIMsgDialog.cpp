/*
 * Carries one bubble from a plot row to its finished text. Set resolves the line and takes one of
 * three paths: the player's goes straight to Write, a notification is finished on the spot, and
 * another speaker's waits in a frame loop before Write. FinishTyping is the common end that draws
 * m_line, scrolls the chat and raises isFinished_. Skip acts through the token during the wait and
 * through the routine handle during the write.
 */
#include "game/story/reader/dialogue/UIMsgDialog.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/text/Strings.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/engine/phone/MessengerHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/dialogue/UIJumpEffect.h"
#include "game/story/reader/choices/UIMessenger.h"

namespace Tavrek::Story::UI {

namespace {
// The bubble's room for the hopping dots while the contact types.
constexpr const char* kDotsRoom = "     ";

// Sets the messenger's threshold and zeroes its running count together, so nothing left by an
// earlier bubble carries over.
void ArmTapHint(float seconds) {
    if (!UIMessenger::HasInstance()) return;
    auto* messenger = UIMessenger::Instance();
    messenger->countTouchTimeAfterShowText = seconds;
    messenger->countTouchContinueTime = 0;
}
}  // namespace

float UIMsgDialog::TypingSeconds(const std::string& line) {
    // Characters are counted, not bytes. A line of 40 gives 1 s; a line of 2 would give 0.05 s and
    // is raised to 0.1 s.
    return std::max(kLeastTypingSeconds, kSecondsPerCharacter * static_cast<float>(engine::Utf8Length(line)));
}

void UIMsgDialog::Refresh() {
    // The bubble is laid out before the content that holds it, and the scroll position comes last
    // because it is relative to the content's new height.
    if (auto* rect = engine::RectTransformOf(gameObject())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (m_chatRoom) {
        if (m_chatRoom->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_chatRoom->content);
        m_chatRoom->SetVerticalNormalizedPosition(0);
    }
}

engine::Task<> UIMsgDialog::Set(Plot& plot, engine::ScrollRect* chatroom) {
    auto* story = StoryHandler::Instance();
    // The resolved line is written back into the caller's plot, while the player's name goes only
    // into m_line.
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, story->bookId());
    m_chatRoom = chatroom;
    m_line = engine::ReplaceAll(plot.Line, "@Player", engine::Prefs::GetString("PlayerName", ""));
    const bool fromPlayer = plot.Actor == "Player";
    // The messenger's current character can make a row a notification whatever its own actor is.
    // The player's rows are tested first below, so they are still written in such a chat.
    notification_ = plot.Actor == "Notification" ||
                    (MessengerHandler::Exists() && MessengerHandler::Instance()->CurrentMessengerCharacter == "Notification");
    if (m_profilePicImage) {
        m_profilePicImage->gameObject().SetActive(!_isPlayer);
        if (!_isPlayer && IconHandler::Exists()) m_profilePicImage->sprite = IconHandler::Instance()->icon;
    }
    if (fromPlayer) {
        ArmTapHint(kTapHintSeconds);
    } else if (notification_) {
        if (m_msgLabel) m_msgLabel->text = m_line;
        FinishTyping();
        ArmTapHint(kTapHintSeconds);
    } else {
        m_cts = engine::CancellationTokenSource();
        const auto token = m_cts.Token();
        const float typing = TypingSeconds(m_line);
        // The hint's wait starts now, so the typing time is added: 40 characters give 1 + 3 = 4 s.
        ArmTapHint(typing + kTapHintSeconds);
        if (m_msgLabel) m_msgLabel->text = kDotsRoom;
        Refresh();
        typing_ = true;
        float waited = 0;
        // Waiting frame by frame lets a cancel from Skip end the typing at the next check, after
        // which the text is still written below.
        while (waited < typing && !token.IsCancellationRequested()) {
            co_await engine::Yield();
            waited += engine::Time::deltaTime();
        }
        typing_ = false;
    }
    for (auto& dot : m_jumpEffects)
        if (dot) dot->Stop();
    m_jumpEffects.clear();
    // A notification has already been through FinishTyping; starting Write would finish it a
    // second time.
    if (!(notification_ && !fromPlayer)) m_writing = StartRoutine(Write(m_line));
}

// The text is taken by value because the routine outlives the call that starts it.
engine::Routine UIMsgDialog::Write(std::string text) {
    if (m_msgLabel) m_msgLabel->text = text;
    co_await engine::WaitForSeconds(kWriteSeconds);
    FinishTyping();
}

void UIMsgDialog::FinishTyping() {
    if (m_msgLabel) m_msgLabel->text = m_line;
    Refresh();
    isFinished_ = true;
}

void UIMsgDialog::Skip() {
    if (typing_) m_cts.Cancel();
    if (m_writing) {
        // The routine is stopped first, so that it cannot call FinishTyping again after the text
        // is shown.
        StopRoutine(m_writing);
        FinishTyping();
    }
}

}  // namespace Tavrek::Story::UI
