#pragma once
// The level-up panel of an owned card, opened from the detail popup: the level tab (feed
// experience potions with a live prediction of level and stats, level up), the rank-up popup
// (coins, the element material and the universal material at a rank gate) and the skill tab.
// Level-ups and rank-ups go to the backend's card functions, which check and store them; the
// panel awaits each answer, so a refusal leaves the old level, potions and balances shown.
#include <array>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "game/cards/CardInventory.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class LevelUpandSkill : public engine::Component {
public:
    static inline LevelUpandSkill* instance = nullptr;

    // The shape of a rank-up's outcome; the panel reads the new rank from the inventory instead.
    struct EvolutionResult {
        bool success = false;
        int newLevel = 0;
        int newRank = 0;
        std::string message;
    };

    // --- State ---
    std::string cardId;
    CardInventory::PlayercardData selectedCardData;
    int currentLevel = 0;
    int currentExp = 0;
    float currentHp = 0, currentAtk = 0;
    float predictedHp = 0, predictedAtk = 0;
    int predictedLevel = 0;
    int addedExp = 0;
    int totalAddedExp = 0;
    int SExpEffect = 0, MExpEffect = 0, LExpEffect = 0;
    int slidertime = 0;
    bool levelupTime = false;
    bool canEvolve = false;
    bool shouldUpdateOnEnable = true;
    bool isAnimatingMessage = false;
    int MaxLv = 60;
    // Held (after the selection) and selected potions, small to large.
    std::array<int, 3> held{};
    std::array<int, 3> selected{};

    // --- Screen (scene data) ---
    engine::Ref<engine::GameObject> levelTab, skillTab, evolutionPopup, closePanel, WhitePanel, AfterLevel, Arrow;
    engine::Ref<engine::GameObject> ElementMaterialObject, resourceMessage;
    // The counters of held materials by element (Fire .. Dark); only the card's element shows.
    std::array<engine::Ref<engine::GameObject>, 5> elementCounters{};
    std::array<engine::Ref<engine::Text>, 5> elementCounterTexts{};
    engine::Ref<engine::Text> lv, aftlv, hp, atk, afthp, aftatk, Cost, universalCounterText;
    std::array<engine::Ref<engine::Text>, 3> heldTexts{};      // SExp, MExp, LExp
    std::array<engine::Ref<engine::Text>, 3> selectedTexts{};  // AddSExp, AddMExp, AddLExp
    engine::Ref<engine::Text> EvolutionCostText, ElementMaterialText, UniversalMaterialText;
    engine::Ref<engine::Text> EvoulationLv, EvoulationHp, EvoulationAtk, EvoulationAftHp, EvoulationAftAtk;
    engine::Ref<engine::Text> skillName, skillDescription, resourceMessageText;
    engine::Ref<engine::Slider> Exp, predictExp, predictExpLevelup;
    engine::Ref<engine::Button> evolutionButton, Auto, LeverUp;

    // --- Controls ---
    void openLevelpopup();
    void level();
    void skill();
    void close();
    void OnSkillButtonClick();
    void SkillPopupMusic();
    void ShowLevelUpPopup();
    void RefreshCardData();
    void AudioSound();
    void OnSExpButtonClick() { AddPotion(0); }
    void OnMExpButtonClick() { AddPotion(1); }
    void OnLExpButtonClick() { AddPotion(2); }
    void SExpReduce() { TakePotionBack(0); }
    void MExpReduce() { TakePotionBack(1); }
    void LExpReduce() { TakePotionBack(2); }
    void OnClearButtonClick();
    void AutoAddExp();
    engine::Task<> OnLevelUpButtonClick();
    engine::Task<> EvolutionUp();

    // --- Rules on the selected card ---
    bool IsEvolutionRequired(int level) const;
    void UpdatePredictedStats();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool UpdateSelectedCardData();
    void FillTexts();
    void ShowRankUpCosts();
    void UpdateMaterialType(CardType::ElementType element);
    void ShowEvolutionPopup();
    void ShowLevelTab();
    void ResetUIElements();
    void AddPotion(int kind);
    void TakePotionBack(int kind);
    void ClearSelection(bool withSound);
    void SetButtons(bool levelUp, bool evolution);
    void ShowBlocker(bool shown);
    void OnRequestFailed(const std::string& message);
    void ShowResourceMessage(const std::string& text);
    engine::Task<> AnimateResourceMessage();
};
