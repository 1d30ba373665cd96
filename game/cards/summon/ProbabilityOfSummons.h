#pragma once
// The rates popup of one pool: a row per pool entry with the card's name, its rarity's stars and
// its share of the pool's weights ("{0:F2}%"), the same weights the draw uses.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

namespace engine {
class Button;
}
class GachaUIManager;
class PlayFabTitleDataManager;

class ProbabilityOfSummons : public engine::Component {
public:
    std::string PoolName;
    // The row template (children "Rank" with five stars, "NameText - RTLTMP", "PercentText - RTLTMP").
    engine::Ref<engine::GameObject> InfoWindow;
    engine::Ref<engine::GameObject> Content, PopUpWindow;
    engine::Ref<engine::Button> CheckInfo, CloseButton;
    bool showDebugLogs = false;

    void DisplayProbabilities();
    void OnClick_CloseButton();
    bool isInitialized() const { return isInitialized_; }
    const std::vector<engine::Ref<engine::GameObject>>& rows() const { return rows_; }

    // Weight / total * 100 in single precision, as "{0:F2}%".
    static std::string Percent(int weight, long long total);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClearPopup();
    void PopulateInfoWindow(engine::GameObject& row, const std::string& cardId, int star, int weight, long long total);

    GachaUIManager* gachaUIManager_ = nullptr;
    PlayFabTitleDataManager* titleDataManager_ = nullptr;
    std::vector<engine::Ref<engine::GameObject>> rows_;
    bool isInitialized_ = false;
};
