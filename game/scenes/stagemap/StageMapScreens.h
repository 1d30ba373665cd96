#pragma once
// Scene data of the stage map's screens on the home pages: the zone list (two type tabs over a
// column of zone cards), the story map (background, zone header, rating-milestone bar and the
// scrolling column of nodes) and the least enter-battle page, all under one canvas whose
// raycaster is the map's input. Wired onto StagesManager.
namespace engine {
class GameObject;
}  // namespace engine
class StagesManager;

namespace game {

// Milestone slots of the bar (the sample title data has three milestone rows).
inline constexpr int kStageMapMilestoneSlots = 3;

// Builds the screens under the pages' area; returns the holder of the node templates (inactive).
engine::GameObject& BuildStageMapScreens(engine::GameObject& pages, StagesManager& stages);

}  // namespace game
