#pragma once
// The call screen of the story's phone calls: an outgoing call rings for its dialling wait (0 is
// a call nobody answers, ended after 3 s), an incoming one rings until answered. The answer
// button starts the call clock (mm:ss, once a second) and steps the story on.
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"

namespace Tavrek::Story::UI {

class UIPhoneCall : public engine::Component {
public:
    // The wait of a call nobody answers.
    static constexpr double kNoAnswerMs = 3000;

    engine::Ref<engine::Image> m_targetProfilePic;
    engine::Ref<engine::Text> m_targetName;
    engine::Ref<engine::Text> m_callStatus;
    engine::Ref<engine::GameObject> m_acceptLabel;
    engine::Ref<engine::Text> accept_Description;
    engine::Ref<engine::Button> m_answerButton;
    // The ringing animation, playing while its object is active.
    engine::Ref<engine::GameObject> phoneCall_effectAni;
    engine::RoutineHandle m_accumulateCallTime;
    int m_callTime = 0;

    void ChangeProfilePic(std::shared_ptr<engine::Sprite> sprite);
    engine::Task<> Dials(std::string characterName, float pickUpTime);
    void ReceiveCallFrom(const std::string& characterName);
    void OnAnswerButtonClicked();
    engine::Routine AccumulateCallTime();
    // The dialling wait of an outgoing call is running.
    bool isDialling() const { return dialling_; }

protected:
    void Start() override;

private:
    void Ring(const std::string& characterName, const std::string& status, const std::string& button);
    void SetStatus(const std::string& text);
    bool dialling_ = false;
};

}  // namespace Tavrek::Story::UI
