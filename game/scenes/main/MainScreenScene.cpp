#include "game/scenes/main/MainScreenScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/popups/Popups.h"
#include "game/foundation/startup/FirstPlayManager.h"
#include "game/home/CacheBookShelf.h"
#include "game/scenes/main/BookPopups.h"
#include "game/scenes/main/HomeScreen.h"
#include "game/scenes/NotEnoughCurrencyPopup.h"

namespace game {
void RegisterMainScreenPopups() { RegisterBookPopups(); }

void BuildMainScreenScene(engine::Scene& scene) {
    // The popups outlive the main screen: a chapter entered from one goes on in the story scene.
    engine::DontDestroyOnLoad(engine::Popups::canvas());
    BuildHomeShell(scene);
    BuildNotEnoughCurrencyPopup(scene);  // book details, the stage map and summoning can run short
    scene.CreateObject("CacheBookshelfController").AddComponent<CacheBookshelfController>();
    scene.CreateObject("FirstPlayManager").AddComponent<Tavrek::Story::FirstPlayManager>();
}

}  // namespace game
