// The home wallpaper: a card's art ("<name>_CG") as the home background.
#include "engine/content/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/media/images/Sprite.h"
#include "game/home/UIMainScreen.h"
#include "game/services/FirebaseManager.h"

void UIMainScreen::ChangeHomePageBG(const std::string& imgName) {
    engine::Debug::Log("Change Home Page wallpaper to CG " + imgName);
    // The event is logged only when the picture differs from the stored choice, and a missing key
    // counts as different. A caller that stores the new choice before calling this would suppress
    // the event.
    if (!engine::Prefs::HasKey("WallpaperCG") || engine::Prefs::GetString("WallpaperCG") != imgName)
        if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("WallpaperChanged_" + imgName);
    LoadHomePageBG(imgName).Forget();
}

// The name is taken by value because the load outlives the call that started it, and with it the
// caller's string.
engine::Task<> UIMainScreen::LoadHomePageBG(std::string imgName) {
    const std::string key = imgName + "_CG";
    auto handle = engine::Addressables::LoadAssetAsync(key, engine::ContentKind::Sprite);
    co_await handle->Task();
    auto sprite = handle->Result<engine::Sprite>();
    // A failed load returns before touching the image, so the present background stays.
    if (!sprite) {
        engine::Debug::LogError("Can't Get The VFX " + key + "!");
        co_return;
    }
    if (homeBackground) {
        homeBackground->sprite = sprite;
        homeBackground->preserveAspect = true;
        homeBackground->color = {1, 1, 1, 1};
    }
}
