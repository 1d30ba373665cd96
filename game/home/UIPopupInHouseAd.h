#pragma once
// The in-house advertisement: other apps, each with its store link for the platform, shown once per
// run by the home popups. Closing it offers the daily login reward when one is waiting.
//
// A persistent popup: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"

class UIPopupInHouseAd : public engine::Component {
public:
    struct Game {
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Button> button;
        bool AndroidAvailable = false;
        std::shared_ptr<engine::Sprite> AndoridSprite;
        std::string AndroidLink;
        bool IOSAvailable = false;
        std::shared_ptr<engine::Sprite> IOSSprite;
        std::string IOSLink;
    };

    static UIPopupInHouseAd* instance;
    engine::Ref<engine::GameObject> container;
    std::vector<Game> games;  // editor data, in display order

    void EnableContainer(bool state);
    void OnClick_ClosePopup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick_OpenApp(const std::string& link);
};
