#pragma once
// Full-screen effect pictures ("@vfx" rows). "shows"/"hides" put a picture on the instant layer
// (effectBG); "fades in"/"fades out" fade the overlay (m_spriteRenderer) over a dimmed backdrop
// (BG) in 1 s and hold the story meanwhile. The picture last shown or faded in is kept per book
// and chapter under "{book}/{chapter}/StoryVFX" and comes back on the instant layer on resume.
// A malformed row (unknown verb, no picture name) logs an error and advances.
#include <memory>
#include <string>

#include "engine/core/tasks/Event.h"
#include "engine/media/images/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Vfx : public AddressableAsset<std::shared_ptr<engine::Sprite>> {};

class VfxHandler : public AddressableAssetHandler<VfxHandler, Vfx, std::shared_ptr<engine::Sprite>> {
public:
    static constexpr float kFadeSeconds = 1.f;
    static constexpr float kQuickFadeOutSeconds = 0.5f;
    static constexpr float kBackdropAlpha = 0.8f;

    // Raised when the overlay has faded out and been cleared.
    engine::Event<> onCmdFadedOut;
    engine::Ref<engine::Image> m_spriteRenderer;  // the overlay
    engine::Ref<engine::Image> effectBG;          // the instant layer; enabled only while it shows a picture
    engine::Ref<engine::Image> BG;                // the overlay's backdrop
    engine::Ref<engine::Button> buttonNext;

    void CreateAsset(Vfx& obj, std::shared_ptr<engine::Sprite> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override;
    // Fades the overlay out in 1 s, clears it, raises onCmdFadedOut and advances.
    void ButtonNext();
    void VFXGreyColor(bool isGrey);
    // Fades the overlay out in 0.5 s and clears it.
    engine::Task<> FadeOut();
    // Resume: the saved picture on the instant layer; the story is not advanced.
    engine::Task<> ReadOldRecord(std::string vfx);

    static std::string RecordKey();

protected:
    void Start() override;
    engine::Task<std::shared_ptr<engine::Sprite>> LoadContent(std::string key) override {
        return LoadAddressable(std::move(key), engine::ContentKind::Sprite);
    }

private:
    engine::Task<> Shows(std::string name);
    void Hides();
    engine::Task<> FadesIn(std::string name);
    engine::Task<> FadesOut();
    engine::Task<> WhileOverlayFades();
    void ShowOnLayer(const std::shared_ptr<engine::Sprite>& sprite);
    void ClearOverlay();

    engine::TweenHandle overlayTween_;
};

}  // namespace Tavrek::Story
