// Every text of the built screens is readable on the plain colour it is drawn on: the ink, blended
// over the colours of its own and its ancestors' images, against that backdrop, by WCAG relative
// luminance (4.5:1 for body text, 3:1 for large text). Texts over a picture are left out (the
// picture's pixels are not known here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/story/SystemController.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/story/reader/popups/UIPopupEndChapter.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace textcontrast_test {
namespace {

using Tavrek::Story::UI::GameAndEndHandler;

double Channel(float c) {
    const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(engine::Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
engine::Color Over(engine::Color top, engine::Color below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1};
}

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (auto* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// The plain colour behind a text: its ancestors' images composited over black, root first; none
// when one of them shows a picture.
std::optional<engine::Color> Backdrop(const engine::GameObject& textObject) {
    std::vector<const engine::GameObject*> chain;
    for (auto* t = &textObject.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    engine::Color backdrop = engine::Color::black();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto* image = (*it)->GetComponent<engine::Image>();
        if (!image || image->color.a <= 0.f) continue;
        if (image->sprite.get()) return std::nullopt;
        backdrop = Over(image->color, backdrop);
    }
    return backdrop;
}

// "path "text" 1.3:1" for every text of the loaded scenes that has something to show and falls short.
std::vector<std::string> Offenders() {
    std::vector<std::string> found;
    for (auto* scene : engine::SceneManager::GetLoadedScenes())
        for (const auto& root : scene->rootObjects())
            root->VisitTree([&](const engine::GameObject& go) {
                const auto* text = go.GetComponent<engine::Text>();
                if (!text || std::string(text->text).empty() || text->color.a <= 0.f) return true;
                const auto backdrop = Backdrop(go);
                if (!backdrop) return true;
                const double ink = Luminance(Over(text->color, *backdrop)), back = Luminance(*backdrop);
                const double ratio = (std::max(ink, back) + 0.05) / (std::min(ink, back) + 0.05);
                const double needed = text->fontSize.get() >= 48 ? 3.0 : 4.5;
                if (ratio < needed) {
                    char figure[16];
                    std::snprintf(figure, sizeof figure, "%.1f:1", ratio);
                    found.push_back(PathOf(go) + " \"" + std::string(text->text) + "\" " + figure);
                }
                return true;
            });
    return found;
}

class TextContrast : public GameSceneFixture {};

TEST_F(TextContrast, TheTitleTheLanguageChoiceChapterOneItsEndAndTheMainScreenAreReadable) {
    BootGame();
    RunFor(0.5);
    Tap("TitleCanvas/StartButton");
    ASSERT_TRUE(MultiLanguageManager::instance->langSettingCanvas->activeSelf());
    EXPECT_EQ(Offenders(), std::vector<std::string>{}) << "the title and the language choice";
    Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_0");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == game::StorySceneIndex; }, 30));
    RunFor(3);
    EXPECT_EQ(Offenders(), std::vector<std::string>{}) << "chapter 1";
    SystemController::instance->_doneStory = true;
    GameAndEndHandler::instance->ShowEndChapter();
    RunFor(1);
    EXPECT_EQ(Offenders(), std::vector<std::string>{}) << "the chapter end";
    GameAndEndHandler::instance->uIPopupEndChapter->OnClick_ContinueButton();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == game::MainScreenIndex; }, 30));
    RunFor(3);
    EXPECT_EQ(Offenders(), std::vector<std::string>{}) << "the main screen";
}

}  // namespace
}  // namespace textcontrast_test
