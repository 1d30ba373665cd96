#include "game/scenes/battle/BattleScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleAudio.h"
#include "game/battle/BattleCardData.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleMenuUI.h"
#include "game/battle/BattleMonsterData.h"
#include "game/battle/BattleSkillManager.h"
#include "game/battle/BattleStatusUI.h"
#include "game/battle/BattleTargetMonsterController.h"
#include "game/battle/BattleTutorialManager.h"
#include "game/battle/BattleUI.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {

namespace {

// One monster as the template builds it: its picture fills the view.
engine::Prefab MonsterTemplate() {
    return {"Monster", [](engine::GameObject& go) {
                go.ReplaceTransform<engine::RectTransform>();
                auto& image = go.AddComponent<engine::Image>();
                auto& monster = go.AddComponent<BattleMonsterData>();
                monster.monster_image = &image;
            }};
}

// A card view of the team row: its picture, HP text and bars, cool-down, marks and status row.
BattleCardData& CardView(engine::GameObject& row, int index) {
    const float left = 0.01f + 0.198f * static_cast<float>(index);
    auto& view = kit::Area(row, "Card" + std::to_string(index), {left, 0}, {left + 0.188f, 1});
    auto& card = view.AddComponent<BattleCardData>();
    card.positionID = index;
    card.card_image = &view.AddComponent<engine::Image>();
    card.defenseAction_icon = &kit::Area(view, "Defense", {0, 0}, {1, 1});
    card.cardHP_text = &kit::Label(view, "HP", {0, 0}, {1, 0.15f}, 28);
    auto& hp = kit::Area(view, "HPBar", {0, 0.15f}, {1, 0.2f});
    card.cardHP_slider = &hp.AddComponent<engine::Slider>();
    auto& shield = kit::Area(view, "ShieldBar", {0, 0.2f}, {1, 0.23f});
    card.cardShield_slider = &shield.AddComponent<engine::Slider>();
    auto& cd = kit::Area(view, "SkillCD", {0, 0.85f}, {1, 0.9f});
    card.cardSkillCD_slider = &cd.AddComponent<engine::Slider>();
    card.cardSkillCD_text = &kit::Label(view, "SkillCDText", {0.35f, 0.4f}, {0.65f, 0.6f}, 48);
    card.cardSkillCDDone_BG = &kit::Area(view, "SkillReady", {0, 0.9f}, {1, 1});
    card.cardSkillCDDone_BG->SetActive(false);
    card.cardActionEnd_block = &kit::Area(view, "Acted", {0, 0}, {1, 1});
    card.cardActionEnd_block->AddComponent<engine::Image>().color = {0, 0, 0, 0.45f};
    card.cardActionEnd_block->SetActive(false);
    card.nonecard_image = &kit::Area(view, "EmptySlot", {0, 0}, {1, 1});
    card.nonecard_image->AddComponent<engine::Image>().color = {0.3f, 0.3f, 0.3f, 1};
    card.nonecard_image->SetActive(false);
    card.dead_image = &kit::Area(view, "Fallen", {0, 0}, {1, 1});
    card.dead_image->AddComponent<engine::Image>().color = {0.2f, 0, 0, 0.6f};
    card.dead_image->SetActive(false);
    auto& statusRow = kit::Area(view, "Statuses", {0, 0.23f}, {1, 0.33f});
    card.cardStatus_tranform = &statusRow.transform();
    return card;
}

}  // namespace

void BuildBattleScene(engine::Scene& scene) {
    auto& canvas = engine::CreateCanvas(scene, "BattleCanvas", 0);
    auto& background = kit::Area(canvas, "Map", {0, 0}, {1, 1});
    auto& mapImage = background.AddComponent<engine::Image>();
    mapImage.color = {0.18f, 0.22f, 0.3f, 1};

    auto& monsterRow = kit::Area(canvas, "Monsters", {0, 0.45f}, {1, 0.85f});
    monsterRow.AddComponent<BattleTargetMonsterController>();
    auto& teamRow = kit::Area(canvas, "Team", {0, 0.05f}, {1, 0.35f});

    auto& ui = canvas.AddComponent<BattleUI>();
    ui.map_image = &mapImage;
    canvas.AddComponent<BattleMenuUI>();
    canvas.AddComponent<BattleStatusUI>();
    canvas.AddComponent<BattleTutorialManager>();
    canvas.AddComponent<BattleAudio>();
    canvas.AddComponent<BattleSkillManager>();

    auto& manager = canvas.AddComponent<BattleManager>();
    manager.monster_Transform = &monsterRow.transform();
    manager.monsterTemplate = MonsterTemplate();
    for (int i = 0; i < 5; ++i) manager.battleCardViews[static_cast<std::size_t>(i)] = &CardView(teamRow, i);

    // Offered when a victory's rewards could not be granted: asking again sends the same grant.
    auto& popups = engine::CreateCanvas(scene, "BattlePopupCanvas", 50);
    auto& timeOut = kit::Area(popups, "RewardTimeOut", {0, 0}, {1, 1});
    auto& panel = kit::PopupWindow(timeOut, "Window", "Battle_RewardTimeOut_Title", "Battle_RewardTimeOut_Desc");
    auto& retry = kit::ButtonWith(panel, "RetryButton", {0.25f, 0.08f}, {0.75f, 0.28f}, "Battle_RewardTimeOut_Retry");
    retry.onClick.Add([&manager] { manager.OnClick_RetryReward(); });
    timeOut.SetActive(false);
    manager.timeOutPanel = &timeOut;
}

}  // namespace game
