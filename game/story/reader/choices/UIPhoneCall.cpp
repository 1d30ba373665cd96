/*
 * Drives the call screen by filling its texts and switching its objects on and off. Outgoing and
 * incoming calls both go through Ring, which shows the answer button, its label and the ringing
 * effect. A tap on the button hides these, starts the call clock and steps the story. The clock
 * and the ringing states write to the same status text, so a running clock has to stop before a
 * new call sets its status.
 */
#include "game/story/reader/choices/UIPhoneCall.h"

#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/dialogue/ReaderText.h"

namespace Tavrek::Story::UI {

void UIPhoneCall::Start() {
    if (m_answerButton) m_answerButton->onClick.Add([this] { OnAnswerButtonClicked(); }, this);
}

void UIPhoneCall::ChangeProfilePic(std::shared_ptr<engine::Sprite> sprite) {
    if (m_targetProfilePic) m_targetProfilePic->sprite = std::move(sprite);
}

void UIPhoneCall::SetStatus(const std::string& text) {
    if (m_callStatus) m_callStatus->text = text;
}

void UIPhoneCall::Ring(const std::string& characterName, const std::string& status, const std::string& button) {
    SetStatus(status);
    if (accept_Description) accept_Description->text = button;
    if (m_targetName) m_targetName->text = characterName;
    if (m_answerButton) m_answerButton->gameObject().SetActive(true);
    if (m_acceptLabel) m_acceptLabel->SetActive(true);
    if (phoneCall_effectAni) phoneCall_effectAni->SetActive(true);
}

engine::Task<> UIPhoneCall::Dials(std::string characterName, float pickUpTime) {
    // A clock left over from an earlier call would overwrite the new status within a second.
    if (m_accumulateCallTime) StopRoutine(m_accumulateCallTime);
    Ring(characterName, ReaderText("Gameplay_PhoneCall_Status_isOnline", "is online"),
         ReaderText("Gameplay_PhoneCall_Desc_Call", "Call"));
    const bool nobodyAnswers = pickUpTime == 0;
    dialling_ = true;
    // A pickUpTime of 1.5 waits 1500 ms; exactly 0 waits kNoAnswerMs and then ends the call.
    co_await engine::Delay(nobodyAnswers ? kNoAnswerMs : engine::RoundToEven(pickUpTime * 1000.0));
    dialling_ = false;
    if (nobodyAnswers) SetStatus(ReaderText("Gameplay_PhoneCall_Status_callEnded", "call ended"));
}

void UIPhoneCall::ReceiveCallFrom(const std::string& characterName) {
    Ring(characterName, ReaderText("Gameplay_PhoneCall_Status_incomingCall", "incoming call..."),
         ReaderText("Gameplay_PhoneCall_Desc_Accept", "Accept"));
}

void UIPhoneCall::OnAnswerButtonClicked() {
    if (phoneCall_effectAni) phoneCall_effectAni->SetActive(false);
    if (m_answerButton) m_answerButton->gameObject().SetActive(false);
    if (m_acceptLabel) m_acceptLabel->SetActive(false);
    // Two clocks at once would both advance m_callTime, and the time shown would run at double
    // speed.
    if (m_accumulateCallTime) StopRoutine(m_accumulateCallTime);
    m_accumulateCallTime = StartRoutine(AccumulateCallTime());
    StoryHandler::Instance()->NextPlot(1);
}

engine::Routine UIPhoneCall::AccumulateCallTime() {
    m_callTime = 0;
    while (true) {
        // 75 seconds show as 01:15; minutes do not roll over into hours, so 3600 seconds show as
        // 60:00.
        SetStatus(engine::Format("{0:00}:{1:00}", m_callTime / 60, m_callTime % 60));
        ++m_callTime;
        co_await engine::WaitForSeconds(1.f);
    }
}

}  // namespace Tavrek::Story::UI
