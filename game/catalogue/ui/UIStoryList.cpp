/*
 * Lists the latest story of a chapter and starts it in the story scene. For an online book, Init
 * creates the collection, Fetch makes one tile from it and OnClick takes the story from a tile. A
 * built-in book skips the collection and starts with a blank story record. Both end in a routine
 * that loads the scene, waits until it is active and hands the story to the story handler.
 */
#include "game/catalogue/ui/UIStoryList.h"

#include <cstdint>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/scene/SceneManager.h"
#include "game/foundation/startup/Config.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"

namespace Tavrek::Story::UI {
namespace {

// Matches the word anywhere in the id and is case-sensitive: "Offline1" counts, "offline1" does
// not.
bool IsOffline(const std::string& bookId) { return bookId.find("Offline") != std::string::npos; }

std::string ApiUrl() {
    auto config = Config::Instance();
    return config ? config->api.url : std::string();
}

}  // namespace

std::string UIStory::CreationTime(const std::string& id) {
    std::uint32_t seconds = 0;
    try {
        // For an id starting with 5f5e1000 this gives 1600000000 seconds, shown as 12:26:40 PM
        // where local time is UTC. Parsing stops at the first character that isn't a hex digit; an
        // empty id or one with no leading digits throws and ends as an empty text.
        seconds = static_cast<std::uint32_t>(std::stoul(id.substr(0, 8), nullptr, 16));
    } catch (const std::exception&) {
        return "";
    }
    const std::time_t when = seconds;
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

void UIStory::Init(std::shared_ptr<Story> story) {
    UIDocument::Init(story);
    if (!story) return;
    if (m_storyId) m_storyId->text = story->name.empty() ? story->_id : story->name;
    if (m_time) m_time->text = CreationTime(story->_id);
}

void UIStoryList::Init(std::vector<std::any> param) {
    UICollection::Init(param);
    m_bookId = param.size() > 0 ? std::any_cast<std::string>(param[0]) : std::string();
    m_chapterIndex = param.size() > 1 ? std::any_cast<int>(param[1]) : 1;
    // Leaves the collection null, which Fetch takes as nothing to list.
    if (IsOffline(m_bookId)) return;
    collection = std::make_shared<StoryList>(m_bookId, m_chapterIndex, ApiUrl());
    if (m_fetchOnAwake) Fetch({});
}

engine::Task<> UIStoryList::Fetch(std::vector<std::string>) {
    ClearTiles();
    if (!collection) co_return;
    co_await collection->Fetch();
    if (collection->documents && !collection->documents->empty()) CreateUIObject(collection->documents->back());
}

void UIStoryList::OnClick(UIDocument<Story>* target) {
    std::shared_ptr<Story> story;
    // The order matters: a built-in book has no tiles to look at, so it is tested first. Otherwise
    // the tapped tile wins, and a null target falls back to the first tile, which exists only once
    // Fetch has finished.
    if (IsOffline(m_bookId)) story = std::make_shared<Story>();
    else if (target) story = target->document;
    else if (!m_uiDocuments.empty() && m_uiDocuments.front()) story = m_uiDocuments.front()->document;
    if (!story) {
        engine::Debug::LogError("The story list of " + m_bookId + " has no story to start");
        return;
    }
    const std::string scene = m_nextScene.empty() ? SceneController::NameFromIndex(game::StorySceneIndex) : m_nextScene;
    // The story scene replaces the scene of this list: the entry runs on the persistent controller.
    if (auto* controller = SceneController::instance) controller->StartRoutine(IEEnterStory(m_bookId, scene, story));
    else engine::Debug::LogError("Entering a story needs the scene controller");
}

// Static, with its arguments taken by value, so the routine uses nothing of the list, which may be
// destroyed when the scene changes.
engine::Routine UIStoryList::IEEnterStory(std::string bookId, std::string scene, std::shared_ptr<Story> story) {
    // Read before the scene changes; -1 means there is no job whose progress is to be completed at
    // the end.
    const int job = MainGameFlow::instance ? MainGameFlow::instance->StoryListJobID : -1;
    if (PlayFabAnalyticsManager::instance && SystemController::instance)
        PlayFabAnalyticsManager::instance->Story(SystemController::instance->storyStageID, "enter");
    if (IsOffline(bookId)) engine::SceneManager::LoadScene(scene);
    else if (SceneController::instance) SceneController::instance->LoadScene(scene, -1);
    // The name lives in the routine's frame; the predicate only refers to it.
    const std::string* name = &scene;
    // The story may start only after the target scene has become the active one.
    co_await engine::WaitUntil([name] { return engine::SceneManager::GetActiveScene().name() == *name; });
    StoryHandler::Instance()->StartStory(bookId, story);
    if (SceneController::instance && job >= 0) SceneController::instance->UpdateJobProgress(job, 1.f);
}

}  // namespace Tavrek::Story::UI
