#include "game/battle/BattleAudio.h"

#include "engine/core/Debug.h"
#include "game/foundation/titledata/EnumMembers.h"

void BattleAudio::PlayAudio(const std::string& _audioName) { engine::Debug::Log("Battle sound " + _audioName); }

void BattleAudio::ClassificationElement(const std::string& _audioName, CardType::ElementType _element) {
    PlayAudio(std::string(EnumName(_element)) + _audioName);
}
