#include "game/scenes/MainScreenScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/popups/Popups.h"
#include "game/catalogue/UIStoryList.h"
#include "game/catalogue/UIStoryStageBookDetail.h"
#include "game/chat/ChatList.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/foundation/startup/FirstPlayManager.h"
#include "game/home/UIMainScreen.h"
#include "game/stages/EventSideStoriesManager.h"
#include "game/stages/StagesManager.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/reader/AffectionDisplayer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

GameObject& Area(GameObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    auto& go = engine::CreateUIObject(parent, name);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0, 0});
    return go;
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 min, Vector2 max, const std::string& text) {
    auto& label = Area(parent, name, min, max).AddComponent<engine::Text>();
    label.fontSize = 48;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.text = text;
    label.raycastTarget = false;
    return label;
}

// A label that shows the translation of a key.
engine::Text& Translated(GameObject& parent, const std::string& name, Vector2 min, Vector2 max,
                         const std::string& key) {
    auto& label = Label(parent, name, min, max, {});
    label.gameObject().AddComponent<LanguageDisplay>().queryKey = key;
    return label;
}

engine::Button& ButtonWith(GameObject& parent, const std::string& name, Vector2 min, Vector2 max,
                           const std::string& key) {
    auto& go = Area(parent, name, min, max);
    go.AddComponent<engine::Image>().color = {0.2f, 0.45f, 0.8f, 1.f};
    Translated(go, "Text", {0, 0}, {1, 1}, key);
    return go.AddComponent<engine::Button>();
}

// The chapter card of a story stage of the built-in book, with Play. (The chapter's own title
// comes with the book data.)
engine::Prefab StoryStageBookDetailsPopup() {
    return {"UIPopupStoryStageBookDetails", [](GameObject& root) {
                root.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
                auto& panel = Area(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f});
                panel.AddComponent<engine::Image>().color = {0.96f, 0.94f, 0.9f, 1.f};
                Label(panel, "Title", {0.05f, 0.7f}, {0.95f, 0.95f}, "Chapter 1");
                auto& details = root.AddComponent<UIStoryStageBookDetail>();
                ButtonWith(panel, "PlayButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "BookDetails_Play")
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
    auto& canvas = engine::CreateCanvas(scene, "MainCanvas", 0);
    Area(canvas, "Background", {0, 0}, {1, 1}).AddComponent<engine::Image>().color = {0.25f, 0.2f, 0.35f, 1.f};
    Translated(canvas, "HomeTitle", {0.05f, 0.8f}, {0.95f, 0.9f}, "Home_Title");
    // The room's pages come with the room; its object is active so that it queues its download.
    auto& closet = Area(canvas, "ChangingRoom", {0, 0}, {1, 1});
    auto& room = closet.AddComponent<UIChangingRoomHotTorvane>();
    auto& home = canvas.AddComponent<UIMainScreen>();
    home.closetNew = &room;
    Area(canvas, "AffectionPage", {0, 0}, {1, 1}).AddComponent<AffectionDisplayer>();

    scene.CreateObject("StagesManager").AddComponent<StagesManager>();
    scene.CreateObject("EventSideStoriesManager").AddComponent<EventSideStoriesManager>();
    scene.CreateObject("ChatList").AddComponent<ChatList>();
    scene.CreateObject("FirstPlayManager").AddComponent<Tavrek::Story::FirstPlayManager>();
}

}  // namespace game
