#pragma once
// Boots the game's own scenes from the title and drives them by taps on object paths.
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

class GameSceneFixture : public EngineFixture {
protected:
    // A fresh engine on the same data folder, started at the title.
    void BootGame() {
        Boot({}, -1);
        game::RegisterGameScenes();
        engine().Start(game::TitleSceneIndex);
        RunFrames(1);
    }
    static engine::GameObject& Find(const std::string& path) {
        for (auto* scene : engine::SceneManager::GetLoadedScenes())
            if (auto* found = scene->Find(path)) return *found;
        throw std::runtime_error("no object " + path);
    }
    static std::string TextOf(const std::string& path) { return Find(path).GetComponent<engine::Text>()->text; }
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::InputSimulator::Tap(Find(path))) << path;
        RunFrames(3);
    }
    // Start, and English when the language panel asks.
    void PressStart() {
        Tap("TitleCanvas/StartButton");
        if (MultiLanguageManager::instance->langSettingCanvas->activeSelf())
            Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_0");
    }
};
