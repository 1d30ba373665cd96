#pragma once
// One chat bubble of the in-story messenger. Another speaker's bubble shows the typing dots for
// 0.025 s a character (at least 0.1 s), then writes its text; the player's is written at once and
// a notification is shown whole. A tap during the typing ends it early; during the write it
// shows the text at once.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story::UI {

class UIJumpEffect;

class UIMsgDialog : public engine::Component {
public:
    static constexpr float kSecondsPerCharacter = 0.025f;
    static constexpr float kLeastTypingSeconds = 0.1f;
    static constexpr float kWriteSeconds = 0.05f;
    // The tap hint's wait after a bubble is read.
    static constexpr float kTapHintSeconds = 3.f;

    bool _isPlayer = false;
    engine::Ref<engine::Image> m_profilePicImage;
    engine::Ref<engine::Text> m_msgLabel;
    std::vector<engine::Ref<UIJumpEffect>> m_jumpEffects;
    engine::Ref<engine::ScrollRect> m_chatRoom;

    bool isFinished() const { return isFinished_; }
    bool isNotification() const { return notification_; }
    const std::string& line() const { return m_line; }

    engine::Task<> Set(Plot& plot, engine::ScrollRect* chatroom);
    void Skip();
    void FinishTyping();
    engine::Routine Write(std::string text);

    static float TypingSeconds(const std::string& line);

private:
    void Refresh();
    bool isFinished_ = false;
    bool notification_ = false;
    engine::RoutineHandle m_writing;
    engine::CancellationTokenSource m_cts;
    bool typing_ = false;
    std::string m_line;
};

}  // namespace Tavrek::Story::UI
