#include "game/scenes/NotEnoughCurrencyPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/popups/Popups.h"
#include "game/economy/IAPPackPopup.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {

using kit::ButtonWith;
using kit::Label;
using kit::Translated;

void BuildNotEnoughCurrencyPopup(engine::Scene& scene) {
    auto& canvas = engine::CreateCanvas(scene, "IAPPackPopupCanvas", engine::Popups::kCanvasOrder + 1);
    canvas.GetComponent<engine::Canvas>()->sortingLayerName = engine::Popups::kCanvasLayer;
    auto& popup = canvas.AddComponent<IAPPackPopup>();
    auto& panel = kit::PopupWindow(canvas, "IAPPackPopup", "NotEnough_Title", "", kit::theme::PopupKind::Question);
    const char* messages[] = {"NotEnough_Diamonds", "NotEnough_Energy", "NotEnough_Shards"};
    // Each shortage group: its message, a button to its shop page and one to the shop's ad rows.
    for (int i = 0; i < 3; ++i) {
        auto& group = kit::Area(panel, std::string(messages[i]) + "Group", {0.05f, 0.58f}, {0.95f, 0.74f});
        Translated(group, messages[i], {0, 0.5f}, {1, 1}, 36, messages[i]);
        popup.shopButtons[i] = &ButtonWith(group, "ShopButton", {0, 0}, {0.48f, 0.48f}, "NotEnough_Shop", 28);
        popup.watchAdButtons[i] = &ButtonWith(group, "WatchAdButton", {0.52f, 0}, {1, 0.48f}, "NotEnough_WatchAd", 28);
        popup.watchAdBlings[i] = &Label(popup.watchAdButtons[i]->gameObject(), "Bling", {0.85f, 0.6f}, {1, 1}, 24, "★").gameObject();
        popup.shortMessages[i] = &group;
    }
    // Each balance beside its currency's name ("Diamonds 0").
    const char* names[] = {"Currency_Diamonds", "Currency_Energy", "Currency_Shards"};
    engine::Ref<engine::Text>* amounts[] = {&popup.diamondsText, &popup.energyText, &popup.shardsText};
    for (int i = 0; i < 3; ++i) {
        const float x = 0.05f + 0.3f * static_cast<float>(i);
        *amounts[i] = &Label(panel, std::string(names[i]) + "Amount", {x, 0.33f}, {x + 0.3f, 0.57f}, 34);
    }
    popup.closeButton = &ButtonWith(panel, "Close", {0.3f, 0.06f}, {0.7f, 0.28f}, "NotEnough_Close");
    popup.container = &panel.transform().parent()->gameObject();
}

}  // namespace game
