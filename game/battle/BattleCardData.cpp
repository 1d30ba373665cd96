#include "game/battle/BattleCardData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleAudio.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleSkillManager.h"
#include "game/battle/BattleTutorialManager.h"
#include "game/battle/BattleUI.h"
#include "game/cards/CardDataManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float max, float value) {
    if (!slider) return;
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
}

void PlayBattleSound(const std::string& name) {
    if (BattleAudio::instance) BattleAudio::instance->PlayAudio(name);
}

// What a card shows when it gains a status; empty for none (taunt shows on the monster side).
const char* GainEffectOf(const std::string& statusID) {
    static const std::pair<const char*, const char*> kEffects[] = {
        {"status_001", "CardAddBuff"},  {"status_002", "CardAddDeBuff"},     {"status_003", "CardAddBuff"},
        {"status_004", "CardAddDeBuff"}, {"status_005", "CardAddBuff"},      {"status_006", "CardAddDeBuff"},
        {"status_007", "CardAddBuff"},  {"status_008", "CardAddDeBuff"},     {"status_009", "TeamStun"},
        {"status_010", "TeamPoison"},   {"status_011", "CardAddBuff"},       {"status_012", "TeamCounterAttack"},
        {"status_013", "CardAddBuff"},  {"status_015", "AddShield"},         {"status_016", "CardAddBuff"}};
    for (const auto& [id, effect] : kEffects)
        if (statusID == id) return effect;
    return "";
}

}  // namespace

void BattleCardData::InitializedValue() {
    auto* manager = BattleManager::instance;
    auto* titles = PlayFabTitleDataManager::instance;
    const auto* row = cardID.empty() || !titles ? nullptr : titles->ReadCardData(cardID);
    if (!cardID.empty() && !row) engine::Debug::LogWarning("No card data for " + cardID + "; its slot stays empty");
    if (!row) {
        SetShown(nonecard_image, true);
        if (manager) std::erase(manager->battleCardDataList, engine::Ref<BattleCardData>(this));
        DeadUpdate();
        SetShown(dead_image, false);
        return;
    }
    unitID = "card_" + std::to_string(positionID);
    elementType = row->elementType;
    cardType = row->characterClass;
    const float s = titles->CalculateStrengthen(level, rank == level / 10);
    initialHP = battle::Trunc(static_cast<float>(row->hp) * (1.f + s));
    initialATK = battle::Trunc(static_cast<float>(row->atk) * (1.f + s));
    skillID = row->skill;
    if (!skillID.empty()) {
        const auto* skill = titles->ReadCardSkillData(skillID);
        initialCD = skill ? skill->cd : 0;
    }
    nowHP = initialHP;
    nowATK = initialATK;
    nowSkillCD = initialCD;

    // A missing picture shows the placeholder and still counts as loaded, so the battle starts.
    engine::Ref<BattleCardData> self(this);
    auto arrived = [self](std::shared_ptr<engine::Sprite> sprite) {
        if (!self || self->pictureLoaded) return;
        self->pictureLoaded = true;
        if (!sprite) engine::Debug::LogWarning("Failed to load sprite for card " + self->cardID);
        if (self->card_image) self->card_image->sprite = sprite;
        if (BattleManager::instance) ++BattleManager::instance->loadEndCount;
    };
    if (CardDataManager::instance) CardDataManager::instance->LoadSprite(cardID + "_battle", arrived);
    else arrived(nullptr);

    SetSlider(cardShield_slider, static_cast<float>(initialHP), 0);
    if (cardSkillCD_slider) cardSkillCD_slider->gameObject().SetActive(!skillID.empty());
    SetShown(cardSkillCDDone_BG, false);
    SetShown(cardSkillCDDone_effect, false);
    SetShown(cardActionEnd_block, false);
    if (defenseAction_icon) defenseAction_icon->transform().SetAsFirstSibling();
    UpdateStatusValue();
}

void BattleCardData::GetHit(int _damage, bool _normalAttack) {
    if (isDead) return;
    const Hit hit = TakeHit(_damage, _normalAttack);
    engine::Debug::Log(cardID + " 受到傷害:" + std::to_string(hit.taken) + ",護盾吸收:" + std::to_string(hit.absorbed) +
                       ",基礎傷害:" + std::to_string(_damage) +
                       ",受傷倍率:" + std::to_string(_normalAttack ? injuryMultiplier : 1.f));
    if (hit.fell) {
        if (BattleManager::instance) BattleManager::instance->Dead(cardID, positionID, true);
        isDead = true;
    }
    SetShown(getHit_image, true);
    ShowValue(hit.taken, "damage");
    UpdateValueUI();
}

void BattleCardData::GetHeal(int _value) {
    Heal(_value);
    engine::Debug::Log(cardID + " 回復:" + std::to_string(_value));
    ShowValue(_value, "heal");
    ShowEffect("Healing");
    UpdateValueUI();
}

void BattleCardData::GetBuff(BattleBuffValue _buff) {
    if (RenewOrAppend(_buff)) {
        engine::Debug::Log(cardID + " 狀態更新:" + _buff.statusID + " 回合:" + std::to_string(_buff.turn));
        UpdateValueUI();
        return;
    }
    if (_buff.statusID == "status_014") {
        if (BattleManager::instance) BattleManager::instance->MonsterGetProvoke();
    } else if (const std::string effect = GainEffectOf(_buff.statusID); !effect.empty()) {
        ShowEffect(effect);
    }
    AddStatusIcon(statusList.back());
    engine::Debug::Log(cardID + " 獲得狀態:" + _buff.statusID);
    UpdateValueUI();
}

void BattleCardData::GetShield(int _value) {
    if (isDead) return;
    AddStatusIcon(AppendShield(_value));
    ShowValue(_value, "shield");
    engine::Debug::Log(cardID + " 獲得護盾:" + std::to_string(_value));
    UpdateStatusValue();
}

void BattleCardData::DefenseMode() {
    ShowDefenseIcon(false);
    if (defenseAction_icon) defenseAction_icon->transform().SetAsLastSibling();
    BattleBuffValue defend;
    defend.statusID = "status_007";
    defend.value = 50;
    defend.turn = 1;
    defend.buffStarted = true;
    statusList.push_back(defend);
    AddStatusIcon(statusList.back());
    PlayBattleSound("Defense");
    UpdateStatusValue();
}

void BattleCardData::ShowDefenseIcon(bool _stat) { SetShown(draging_icon, _stat); }

void BattleCardData::UseSkill() {
    auto* manager = BattleManager::instance;
    if (!manager || !manager->canControl || !canAction || nowSkillCD > 0) return;
    engine::Debug::Log(cardID + " 使用技能 " + skillID);
    if (BattleSkillManager::instance) BattleSkillManager::instance->SkillData(this);
    nowSkillCD = initialCD;
    UpdateValueUI();
    ShowEffect("UseSkill");
    PlayBattleSound("UseSkill");
    if (manager->isTutorial && BattleTutorialManager::instance) BattleTutorialManager::instance->NextStatus();
}

void BattleCardData::EachTurnStatus() {
    CountDownStatuses();
    UpdateValueUI();
}

void BattleCardData::EachTurnTakeHealOrDamage() {
    if (keepHeal > 0) GetHeal(keepHeal);
    if (keepDamage > 0) GetHit(keepDamage, false);
}

void BattleCardData::UpdateStatusValue() {
    RecomputeStatuses();
    UpdateValueUI();
}

void BattleCardData::UpdateValueUI() {
    if (cardHP_text) cardHP_text->text = std::to_string(nowHP);
    SetSlider(cardHP_slider, static_cast<float>(initialHP), static_cast<float>(nowHP));
    SetSlider(cardShield_slider, static_cast<float>(initialHP), static_cast<float>(nowShield));
    if (!skillID.empty()) {
        if (cardSkillCD_text) {
            cardSkillCD_text->text = std::to_string(nowSkillCD);
            cardSkillCD_text->gameObject().SetActive(nowSkillCD > 0);
        }
        SetSlider(cardSkillCD_slider, static_cast<float>(initialCD), static_cast<float>(initialCD - nowSkillCD));
        SetShown(cardSkillCDDone_BG, nowSkillCD <= 0);
        SetShown(cardSkillCDDone_effect, nowSkillCD <= 0);
        if (cardSkillCDDone_icon) cardSkillCDDone_icon->gameObject().SetActive(nowSkillCD <= 0);
    }
    SetShown(cardActionEnd_block, !canAction);
    SetShown(cardSkillCD_block, !canAction);
    SetShown(cardSkillCD_effect, canAction);
}

void BattleCardData::DeadUpdate() {
    canAction = false;
    if (cardSkillCD_slider) cardSkillCD_slider->gameObject().SetActive(false);
    SetShown(cardActionEnd_block, false);
    nowSkillCD = initialCD;
    SetShown(cardSkillCDDone_BG, false);
    SetShown(dead_image, true);
    SetShown(advantage_image, false);
    SetShown(disadvantage_image, false);
}

void BattleCardData::AttackAnimation() { ShowEffect("Attack"); }

void BattleCardData::OnStatusRemoved(BattleBuffValue& entry) {
    if (entry.icon) {
        std::erase(statusIconList, entry.icon);
        engine::Destroy(entry.icon.get());
    }
}

void BattleCardData::ShowEffect(const std::string& name) { lastEffect = name; }

void BattleCardData::ShowValue(int value, const std::string& type) {
    lastValue = value;
    lastValueType = type;
}

void BattleCardData::AddStatusIcon(BattleBuffValue& entry) {
    if (!cardStatus_tranform) return;
    auto& row = cardStatus_tranform->gameObject();
    // A copy of the scene's template when it is one, else a plain picture.
    engine::GameObject* made = nullptr;
    if (cardStatus_gameObject && cardStatus_gameObject->builtFrom()) {
        made = &engine::Instantiate(*cardStatus_gameObject, &row);
    } else {
        made = &engine::CreateUIObject(row, entry.statusID);
        made->AddComponent<engine::Image>();
    }
    auto& icon = *made;
    icon.SetName(entry.statusID);
    icon.SetActive(true);
    entry.icon = &icon;
    statusIconList.push_back(entry.icon);
}
