#pragma once
// The new-card reveal: the card's name and picture, scaled up, down and back to size while its
// sparkles burst; the close button is usable once the reveal has ended (1.25 s after showing).
// Showing again during a reveal restarts it.
//
// A persistent popup: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"

class PopupNewCard : public engine::Component {
public:
    struct CardSprite {
        std::string cardID;
        std::shared_ptr<engine::Sprite> cardSprite;
    };

    static PopupNewCard* instance;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> cardObjTransform;
    engine::Ref<engine::Text> cardName;
    engine::Ref<engine::Image> cardImg;
    engine::Ref<engine::ParticleSystem> explodeSparklesParticle;
    std::vector<CardSprite> cardSprites;  // editor data
    std::string cardID;

    void Init(const std::string& _cardID);
    void EnableContainer(bool state);
    void OnClick_CloseContainer();
    bool IsRevealing() const { return static_cast<bool>(playCoroutine); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play();
    engine::Routine IEPlay();
    void StopReveal();

    engine::RoutineHandle playCoroutine;
};
