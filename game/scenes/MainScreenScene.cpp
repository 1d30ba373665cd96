#include "game/scenes/MainScreenScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/popups/Popups.h"
#include "game/catalogue/UIStoryList.h"
#include "game/catalogue/UIStoryStageBookDetail.h"
#include "game/foundation/startup/FirstPlayManager.h"
#include "game/home/CacheBookShelf.h"
#include "game/scenes/HomeScreen.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;

// Texts of the main screen's pages.
constexpr float kFontSize = 48;

// The chapter card of a story stage of the built-in book, with Play. (The chapter's own title
// comes with the book data.)
engine::Prefab StoryStageBookDetailsPopup() {
    return {"UIPopupStoryStageBookDetails", [](GameObject& root) {
                root.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
                auto& panel = Area(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f});
                panel.AddComponent<engine::Image>().color = {0.96f, 0.94f, 0.9f, 1.f};
                Label(panel, "Title", {0.05f, 0.7f}, {0.95f, 0.95f}, kFontSize, "Chapter 1");
                auto& details = root.AddComponent<UIStoryStageBookDetail>();
                ButtonWith(panel, "PlayButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "BookDetails_Play", kFontSize)
                    .onClick.Add([&details] { details.PlayStory(); });
            }};
}

engine::Prefab SelectStoryPopup() {
    return {"UIPopupSelectStory", [](GameObject& root) { root.AddComponent<UIStoryList>(); }};
}

}  // namespace

void RegisterMainScreenPopups() {
    engine::Popups::Register(StoryStageBookDetailsPopup());
    engine::Popups::Register(SelectStoryPopup());
}

void BuildMainScreenScene(engine::Scene& scene) {
    // The popups outlive the main screen: a chapter entered from one goes on in the story scene.
    engine::DontDestroyOnLoad(engine::Popups::canvas());
    BuildHomeShell(scene);
    scene.CreateObject("CacheBookshelfController").AddComponent<CacheBookshelfController>();
    scene.CreateObject("FirstPlayManager").AddComponent<Tavrek::Story::FirstPlayManager>();
}

}  // namespace game
