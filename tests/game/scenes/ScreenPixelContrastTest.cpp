// Every text on the drawn screens reads against the pixels behind it. Each screen is drawn twice
// offscreen by the window front end, with its texts and without them: a text's glyphs are the
// pixels the two drawings differ in inside its rectangle, its ink the most changed of them, and
// its backdrop the text-free drawing under the glyphs. The WCAG contrast between the ink and that
// backdrop (the glyphs' tenth percentile, so a few stray pixels do not decide) must be 4.5:1 for
// body text and 3:1 for large text. A text whose drawn ink is not its own colour over the backdrop
// lies under something else (a dimmed backdrop, a popup) and is not read there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/window/Screenshot.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/UIMainScreen.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/reader/popups/UIPopupEndings.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace pixelcontrast_test {
namespace {

using Pixel = engine::ScreenPixels::Rgba;

double Channel(double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double Luminance(double r, double g, double b) { return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b); }
double Luminance(Pixel p) { return Luminance(p.r / 255.0, p.g / 255.0, p.b / 255.0); }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
int Difference(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (auto* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// The texts that draw something: active, enabled, with letters and some alpha, not text-view only.
std::vector<engine::Text*> DrawnTexts() {
    std::vector<engine::Text*> texts;
    for (auto* scene : engine::SceneManager::GetLoadedScenes())
        for (const auto& root : scene->rootObjects())
            root->VisitTree([&](const engine::GameObject& go) {
                auto* text = go.GetComponent<engine::Text>();
                if (text && go.activeInHierarchy() && text->enabled() && !text->textViewOnly &&
                    !std::string(text->text).empty() && text->VisibleAlpha() > 0.05f)
                    texts.push_back(text);
                return true;
            });
    return texts;
}

// A text's rectangle in screen pixels: x0, y0, x1, y1 (origin bottom left).
std::array<int, 4> ScreenRect(engine::Text& text, int width, int height) {
    auto corners = text.rectTransform()->GetWorldCorners();
    auto* canvas = text.GetComponentInParent<engine::Canvas>();
    // A world-space canvas is seen through the main camera; the others are laid out in screen points.
    if (canvas && canvas->rootCanvas().renderMode == engine::RenderMode::WorldSpace && engine::Camera::main())
        for (auto& c : corners) c = engine::Camera::main()->WorldToScreenPoint(c);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return {std::max(0, static_cast<int>(x0)), std::max(0, static_cast<int>(y0)),
            std::min(width, static_cast<int>(std::ceil(x1))), std::min(height, static_cast<int>(std::ceil(y1)))};
}

// "screen: path "text" 2.1:1" for every drawn text of the screen that falls short.
std::vector<std::string> Unreadable(const std::string& screen) {
    auto texts = DrawnTexts();
    std::vector<engine::Color> inks;
    for (auto* text : texts) {
        inks.push_back(text->color);
        text->color.a = 0;
    }
    const auto bare = engine::Screenshot::Capture();
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->color = inks[i];
    const auto drawn = engine::Screenshot::Capture();
    std::vector<std::string> found;
    if (bare.width == 0 || drawn.width != bare.width) return {screen + ": nothing was drawn"};
    for (auto* text : texts) {
        const auto [x0, y0, x1, y1] = ScreenRect(*text, drawn.width, drawn.height);
        std::vector<std::pair<int, int>> glyphs;
        Pixel ink{}, under{};
        int most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const int d = Difference(drawn.At(x, y), bare.At(x, y));
                if (d < 24) continue;
                glyphs.emplace_back(x, y);
                if (d > most) most = d, ink = drawn.At(x, y), under = bare.At(x, y);
            }
        if (glyphs.empty()) continue;  // covered, clipped or off screen
        // The ink as its own colour would draw it there; far from what is drawn: something covers it.
        const engine::Color c = text->color;
        const float a = c.a * text->VisibleAlpha() / std::max(0.001f, c.a);
        const double expected[3] = {c.r * a + under.r / 255.0 * (1 - a), c.g * a + under.g / 255.0 * (1 - a),
                                    c.b * a + under.b / 255.0 * (1 - a)};
        if (std::abs(expected[0] - ink.r / 255.0) + std::abs(expected[1] - ink.g / 255.0) +
                std::abs(expected[2] - ink.b / 255.0) > 0.45)
            continue;
        const double inkLuminance = Luminance(ink);
        std::vector<double> ratios;
        ratios.reserve(glyphs.size());
        for (auto [x, y] : glyphs) ratios.push_back(Contrast(inkLuminance, Luminance(bare.At(x, y))));
        std::sort(ratios.begin(), ratios.end());
        const double ratio = ratios[ratios.size() / 10];
        const double needed = text->fontSize.get() >= 48 ? 3.0 : 4.5;
        if (ratio < needed) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.1f:1", ratio);
            found.push_back(screen + ": " + PathOf(text->gameObject()) + " \"" + std::string(text->text) + "\" " + figure);
        }
    }
    return found;
}

class ScreenPixelContrast : public GameSceneFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameSceneFixture::SetUp();
    }
    static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    static bool Loading() { return SceneController::instance && SceneController::instance->GetLoadingState(); }
    // Some drawn text holds these words.
    static bool ShowingPart(const std::string& words) {
        for (auto* text : DrawnTexts())
            if (std::string(text->text).find(words) != std::string::npos) return true;
        return false;
    }
    void Check(const std::string& screen) {
        RunFrames(2);
        const auto found = Unreadable(screen);
        EXPECT_EQ(found, std::vector<std::string>{});
    }
    static bool CaptionAtItsBrightest() {
        return MainGameFlow::instance && MainGameFlow::instance->startText &&
               MainGameFlow::instance->startText->color.a >= 0.99f;
    }
    void CloseHomePopups() {
        for (const char* popup : {"InHouseAdPopup", "DailyRewardPopup"}) {
            const std::string path = std::string("CacheBookShelf/HomePopups/") + popup;
            if (RunUntil([&path] { return Find(path).activeSelf(); }, 2)) Tap(path + "/Window/Panel/CloseButton");
        }
    }
};

TEST_F(ScreenPixelContrast, TheStartUpRoadChapterOneTheHomePagesTheStoryMapAndTheBookDetailsReadOnTheirPixels) {
    BootGame();
    ASSERT_TRUE(RunUntil(CaptionAtItsBrightest, 5));  // the start caption blinks
    Check("the title");
    Tap("TitleCanvas/StartButton");
    ASSERT_TRUE(MultiLanguageManager::instance->langSettingCanvas->activeSelf());
    Check("the language choice");
    Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_0");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::StorySceneIndex && !Loading(); }, 30));
    RunFor(3);
    Check("chapter 1");
    // Read on by auto-play, answering as a player, to the chapter's endings: a line with two of the cast on stage, the
    // first menu (one option priced), the endings popup.
    bool twoOnStage = false, menu = false;
    auto endings = [] {
        auto* popup = Tavrek::Story::UI::UIPopupEndings::instance;
        return popup && popup->container && popup->container->activeInHierarchy();
    };
    ASSERT_TRUE(RunUntil([] { return AutoPlayDialog::instance != nullptr; }, 5));
    AutoPlayDialog::instance->OnClick_AutoPlayDialogButton();
    for (int frame = 0; frame < 40000 && !endings(); ++frame) {
        if (!twoOnStage && ShowingPart("It has been a long time, Jun.")) {
            twoOnStage = true;
            RunFor(1.5);
            Check("a dialogue line");
        }
        auto* choices = Tavrek::Story::UI::UIChoiceWindow::Instance();
        if (!menu && choices->isShown() && !choices->instantiatedChoices.empty()) {
            menu = true;
            RunFor(1);
            Check("a choice");
        }
        AnswerTheChapter();
        RunFrames(1);
    }
    EXPECT_TRUE(twoOnStage);
    EXPECT_TRUE(menu);
    ASSERT_TRUE(endings());
    RunFor(1.5);
    Check("the endings");

    // A later launch lands home.
    engine::Prefs::SetInt("FinishChapter1Once", 1);
    RunFrames(3);
    BootGame();
    PressStart();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::MainScreenIndex && !Loading(); }, 30));
    ASSERT_NO_FATAL_FAILURE(CloseHomePopups());
    RunFor(2);
    Check("the home page");
    auto& home = *UIMainScreen::instance;
    const std::vector<std::pair<const char*, std::function<void()>>> pages{
        {"the saved books", [&] { home.OnClick_ShowBookmarkUI(); }},
        {"the library", [&] { home.OnClick_ShowLibraryUI(); }},
        {"the rewards", [&] { home.OpenRewards(); }},
        {"the story map", [&] { home.ShowStagePageStoryMap(); }},
        {"the zone list", [&] { home.ShowStagePageZoneList(); }},
    };
    for (const auto& [name, open] : pages) {
        open();
        RunFor(1.5);
        Check(name);
    }
    home.OnClick_ShowHomeUI();
    RunFor(1);
    Tap("CacheBookShelf/HomeCanvas/Pages/HomePage/OfflineBookshelf/Offline1");
    ASSERT_TRUE(RunUntil([] { return engine::Popups::IsVisible("UIPopupStoryStageBookDetails"); }, 5));
    RunFor(1);
    Check("the book details");
}

TEST_F(ScreenPixelContrast, APlantedWhiteOnCreamLabelIsNamed) {
    BootGame();
    ASSERT_TRUE(RunUntil(CaptionAtItsBrightest, 5));
    auto& canvas = Find("TitleCanvas");
    auto& panel = game::kit::Area(canvas, "Planted", {0.1f, 0.1f}, {0.9f, 0.2f});
    panel.AddComponent<engine::Image>().color = game::kit::palette::kPanel;
    game::kit::Label(panel, "Label", {0, 0}, {1, 1}, 40, "White on cream").color = engine::Color::white();
    RunFrames(1);
    const auto found = Unreadable("the title");
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0].rfind("the title: TitleCanvas/Planted/Label \"White on cream\" ", 0), 0u) << found[0];
}

}  // namespace
}  // namespace pixelcontrast_test
