#pragma once
// One card view of the battle team row and the card it fights with: its stats from title data
// and the owned card, the hit, heal, status and defend operations, the skill button and what the
// view shows of them. Empty slots leave the battle at set-up; a fallen card ignores hits.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "game/battle/BattleUnit.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class BattleCardData : public engine::Component, public BattleUnit {
public:
    BattleCardData() : BattleUnit(false) {}

    // --- View parts (scene data; each may be absent) ---
    engine::Ref<engine::Image> card_image;
    engine::Ref<engine::GameObject> dead_image;
    engine::Ref<engine::GameObject> nonecard_image;
    engine::Ref<engine::Image> cardElementType_image;
    engine::Ref<engine::Text> cardHP_text;
    engine::Ref<engine::Slider> cardHP_slider;
    engine::Ref<engine::Slider> cardShield_slider;
    engine::Ref<engine::Text> cardSkillCD_text;
    engine::Ref<engine::Slider> cardSkillCD_slider;
    engine::Ref<engine::GameObject> cardSkillCDDone_BG;
    engine::Ref<engine::Image> cardSkillCDDone_icon;
    engine::Ref<engine::GameObject> cardSkillCDDone_effect;
    engine::Ref<engine::GameObject> cardSkillCD_effect;
    engine::Ref<engine::GameObject> cardSkillCD_block;
    engine::Ref<engine::Button> cardSkill_button;
    engine::Ref<engine::GameObject> draging_icon;
    engine::Ref<engine::GameObject> defenseAction_icon;
    engine::Ref<engine::GameObject> cardActionEnd_block;
    engine::Ref<engine::Transform> cardStatus_tranform;
    engine::Ref<engine::GameObject> cardStatus_gameObject;
    std::vector<engine::Ref<engine::GameObject>> statusIconList;
    engine::Ref<engine::GameObject> advantage_image;
    engine::Ref<engine::GameObject> disadvantage_image;
    engine::Ref<engine::GameObject> getHit_image;

    // --- The card ---
    std::string cardID;  // empty for an empty slot
    CardType::CharacterClass cardType = CardType::CharacterClass::Attack;
    int rank = 1;
    std::string skillID;  // empty for none
    int initialCD = 0;
    int nowSkillCD = 0;
    // The picture was asked for and answered (a missing one shows the placeholder and counts too).
    bool pictureLoaded = false;
    // The last effect shown on the card, by name (the effect table draws it).
    std::string lastEffect;
    // The last floating number: its value and kind ("damage", "heal", "shield").
    int lastValue = 0;
    std::string lastValueType;

    // Prepares the view for cardID (empty: out of the battle).
    void InitializedValue();
    void GetHit(int _damage, bool _normalAttack);
    void GetHeal(int _value);
    void GetBuff(BattleBuffValue _buff);
    // A shield of that value: a two-turn "status_015" entry that absorbs damage.
    void GetShield(int _value);
    void DefenseMode();
    void ShowDefenseIcon(bool _stat);
    // Refused unless the player has control, the card can act and its cool-down is over.
    void UseSkill();
    void EachTurnStatus();
    void EachTurnTakeHealOrDamage();
    void UpdateStatusValue();
    void UpdateValueUI();
    void DeadUpdate();
    void AttackAnimation();

protected:
    void OnStatusRemoved(BattleBuffValue& entry) override;

private:
    void ShowEffect(const std::string& name);
    void ShowValue(int value, const std::string& type);
    void AddStatusIcon(BattleBuffValue& entry);
};
