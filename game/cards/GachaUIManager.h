#pragma once
// The summon screen: shown over home with moonstones in place of energy and shards, its pools
// prepared from the drop tables (each entry with its card's rarity), the result's OK button and
// the daily share reward of a result. A persistent manager on the home shell; its pool pages are
// GachaUI components (game/cards/summon).
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "game/cards/summon/GachaDraw.h"
#include "game/cards/summon/PlayFabGachaPoolDataManager.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

class GachaUIManager : public engine::Component {
public:
    using GachaPoolItem = summon::GachaPoolItem;
    using GachaPoolData = summon::GachaPoolData;

    static inline GachaUIManager* instance = nullptr;
    engine::Ref<engine::GameObject> container;

    // The present pools in the order Normal, Event, Beginners', New; rebuilt on each read.
    std::vector<GachaPoolData> GachaPoolList;

    // Share (scene data). The share buttons and their reward display are the shown page's.
    engine::Ref<engine::GameObject> SharePanel;
    engine::Ref<engine::Text> sharePopupTitleText, sharePopupTitleDesc;
    engine::Ref<engine::Button> OneShareButton, TenShareButton, LaterButton, FBButton, IGButton, XButton;
    engine::Ref<engine::Image> OneShareRewardImage, TenShareRewardImage;
    engine::Ref<engine::Text> OneShareRewardAmountText, TenShareRewardAmountText;
    std::shared_ptr<engine::Sprite> moonstoneImg, coinImg;
    std::vector<engine::Ref<engine::GameObject>> FalseTenObject, FalseOneObject;
    // The shown result has been shared.
    bool shared = false;
    std::string firstShareRewardCurrencyId = "currency_moonstones";
    int firstShareRewardAmount = 1;
    std::string afterShareRewardCurrencyId = "currency_coins";
    int afterShareRewardAmount = 1000;
    // The hosts of the share pages and of the store page (settings).
    std::string firstNetworkHost = "https://www.facebook.com";
    std::string secondNetworkHost = "https://www.instagram.com";
    std::string thirdNetworkHost = "https://twitter.com";
    std::string storeHost = "https://play.google.com";

    // --- Pools ---
    void LoadGachaPools();
    void TransferPoolData(const std::optional<PlayFabGachaPoolDataManager::GachaPool>& sourcePool);
    const GachaPoolData* GetPoolData(const std::string& poolName) const;

    // --- Screen ---
    void EnableContainer(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }
    void OnClick_GachaResultPanelOkBtn();
    void AutoSound();
    // The share buttons' state: on, or off once the shown result is shared.
    void SetShareButtons(bool state);

    // --- Share ---
    bool ReadIsTodayFirstTimeShare() const;
    void SetShareResult();
    void StartShare();
    void ShareLater();
    void Share(const std::string& way);
    bool shareRunning() const { return shareRunning_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> ShareReward(std::string way);
    int dataLoadedId_ = -1;
    bool shareRunning_ = false;
};
