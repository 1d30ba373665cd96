#pragma once
// The character's profile page. The least of it so far: its love display refresh and the panel
// object that the conversation header shows and hides; once shown (its fade-in done, a frame
// later) it starts the tutorial's relationship overlay when that is due.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "game/chat/scene/ChatTutorialHandler.h"

class ContactInfoPanel : public engine::Component {
public:
    static inline ContactInfoPanel* instance = nullptr;
    engine::Ref<engine::GameObject> panel;
    std::string currChar;
    int loveRefreshes = 0;

    void ShowPanel() {
        if (!panel) return;
        panel->SetActive(true);
        StartRoutine(IEShown());
    }
    void HidePanel() {
        if (panel) panel->SetActive(false);
    }
    bool IsPanelShown() const { return panel && panel->activeSelf(); }
    void OnPanelOpen(const std::string& characterName) { currChar = characterName; }
    void UpdateLovePoint() { ++loveRefreshes; }

protected:
    engine::Routine IEShown() {
        co_await engine::NextFrame();
        auto* tutorial = ChatTutorialHandler::instance;
        if (tutorial && tutorial->needShowRelationshipTutorial && IsPanelShown()) tutorial->EnableRelationshipTutorial(true);
    }
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
