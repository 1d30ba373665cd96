#pragma once
// The story scene's prop ("@req" rows): "fades in <name>" shows the prop, fades it in over 1.5 s
// and holds the story until the reader taps it (its collider is on from the fade-in to the first
// tap; a tap during the fade advances at once, and the fade's end adds nothing); "fades out" lets
// the character on stage leave, fades the prop out over 1.5 s, clears it, raises onCmdFadedOut and
// advances. FadeOut clears it quickly when a CG ends. A malformed row logs an error and advances;
// a prop that could not be found advances unless an untapped prop still waits for its tap.
#include <memory>

#include "engine/core/tasks/Event.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/SpriteRenderer.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Requisite : public AddressableAsset<std::shared_ptr<engine::Sprite>> {};

class RequisiteHandler : public AddressableAssetHandler<RequisiteHandler, Requisite, std::shared_ptr<engine::Sprite>> {
public:
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kQuickFadeOutSeconds = 0.5f;

    // Raised when a "fades out" fade has completed.
    engine::Event<> onCmdFadedOut;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::BoxCollider2D> m_boxCollider2D;

    void CreateAsset(Requisite& obj, std::shared_ptr<engine::Sprite> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override;
    // A press on the prop's collider: the collider goes off and the story advances.
    void OnMouseDown();
    // Fades the prop out over half a second and clears it (no event).
    engine::Task<> FadeOut();

protected:
    void Awake() override;
    void Start() override;
    engine::Task<std::shared_ptr<engine::Sprite>> LoadContent(std::string key) override {
        return LoadAddressable(std::move(key), engine::ContentKind::Sprite);
    }

private:
    engine::Task<> FadesIn(std::string name);
    engine::Task<> FadesOut();
    bool WaitsForTap() const;
    void SetTappable(bool on);
};

}  // namespace Tavrek::Story
