#pragma once
// The story scene's background ("@bg" rows): "fades in <name>" shows the named background and
// fades it in over one second, "fades out" lets the character on stage leave and fades the
// background out over one second; the story goes on when the fade ends. The last background faded
// in is kept per book and chapter (StoryBG, and StartStoryBG for the chapter's first four rows) for
// a resume, which fades it back in without advancing (ReadOldRecord). A second picture layer
// (m_spriteRenderer, set by scene or animation data) is faded out and cleared by FadeOut when a CG
// ends. A malformed row logs an error and advances.
#include <memory>

#include "engine/core/tasks/Event.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/SpriteRenderer.h"
#include "engine/ui/widgets/Image.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Background : public AddressableAsset<std::shared_ptr<engine::Sprite>> {};

class BackgroundHandler : public AddressableAssetHandler<BackgroundHandler, Background, std::shared_ptr<engine::Sprite>> {
public:
    static constexpr float kFadeSeconds = 1.f;
    static constexpr float kLayerFadeOutSeconds = 0.5f;

    // Raised when a "fades out" row starts its fade.
    engine::Event<> onCmdFadedOut;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;

    void CreateAsset(Background& obj, std::shared_ptr<engine::Sprite> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override;
    // Fades backgroundImage's alpha in (0 to 1) or out over one second, frame by frame, ending on
    // exactly 1 or 0; then advances the story unless isLoadOldRecord.
    engine::Routine IEFading(bool isFadeIn, bool isLoadOldRecord);
    // Fades the second layer out over half a second and clears its sprite.
    engine::Task<> FadeOut();
    // Fades a saved background back in on resume; the story is not advanced.
    engine::Task<> ReadOldRecord(std::string bg);

protected:
    void Awake() override;
    engine::Task<std::shared_ptr<engine::Sprite>> LoadContent(std::string key) override {
        return LoadAddressable(std::move(key), engine::ContentKind::Sprite);
    }

private:
    engine::Task<> FadesIn(std::string name, int plotId);
    engine::Task<> FadesOut();
};

}  // namespace Tavrek::Story
