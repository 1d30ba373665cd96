#pragma once
// The story scene's characters: a registry of the chapter's characters (registered records,
// characters met at run time, built-in resources), their figures on the five stage positions,
// the named moves with their fades and slides, expressions as skeletal animations (the last one
// per chapter kept in the settings), the "@<name>" rows, and the appearance operations that
// dress a figure and record the player's look.
//
// A row of a character that cannot be loaded, or a move that fails, is logged and the story
// goes on with the next row. Character names that could steer a path are refused before they
// become a resource path or content key.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks/Routine.h"
#include "engine/core/scene/Transform.h"
#include "engine/core/Vector.h"
#include "game/story/characters/Character.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class CharactersHandler : public AddressableAssetHandler<CharactersHandler, Character, std::shared_ptr<CharacterSpineData>> {
public:
    // Scene data.
    std::shared_ptr<CharacterSpineData> m_tempPlayerSkeleton;
    std::shared_ptr<CharacterSpineData> m_tempCharSkeleton;
    float moveInDuration = 0.5f;
    float moveOutDuration = 0.5f;
    // Items 0 "outer-left", 2 "middle", 4 "outer-right".
    std::vector<engine::Ref<engine::Transform>> m_positions;
    // "left" and "right" by screen-shape band 0 to 6.
    std::vector<engine::Vector3> m_positionsXLV3s;
    std::vector<engine::Vector3> m_positionsXRV3s;

    Character* onSceneCharacter = nullptr;
    Character* playerCharacter = nullptr;
    std::deque<Character> _characterList;

    // Refuses names that could steer a path, then registers as every registry does.
    void Register(const std::string& bookId, const std::string& assetName) override;
    void CreateAsset(Character& character, std::shared_ptr<CharacterSpineData> characterSpineData) override;
    void OnPlotExecute(Plot& plot) override;

    engine::Task<Character*> GetAnyCharacter(std::string _chName);
    // Virtual so that tests can stand in for the stage moves.
    virtual engine::Task<> ShowCharacter(std::string characterName, std::string expression, std::string line);
    engine::Task<> JustChangeCharacterClothes(std::string characterName, std::string expression, std::string line);
    engine::Task<> LoadRecordCharacter(std::string characterName);
    virtual engine::Task<> HideCharacter();
    engine::Task<> HideCharacter(Character* character);
    engine::Task<> SuperHideCharacter(Character* character);
    engine::Task<> LeavesCharacterLeft(Character* character);
    engine::Task<> LeavesCharacterMID(Character* character);
    engine::Task<> ChangeSkinMoveCharacterML(Character* character);
    engine::Task<> ChangeSkinMoveCharacterMR(Character* character);
    engine::Task<> ChangeSkinMoveCharacterMID(Character* character);
    engine::Task<> MoveCharacter(Character* character, Plot plot);
    engine::Task<> ChangeExpression(Character* character, Plot plot);

    engine::Vector3 GetPosition(const std::string& position) const;
    engine::Vector3 GetNPCEyeEffectPosition() const { return GetPosition("right"); }
    bool IsCharacterOnScene(const std::string& characterName) const;
    Character* GetPlayerCharacter() const { return playerCharacter; }

    // Screen-shape band of width / height (32-bit division and constants).
    static int ScreenShapeBand(int width, int height);

    engine::Routine FadeInCharacter(engine::Ref<engine::SkeletonAnimation> _skeleton, float _time);
    engine::Routine FadeOutCharacter(engine::Ref<engine::SkeletonAnimation> _skeleton, float _time);
    engine::Routine StronglyFadeOutCharacter(engine::Ref<engine::SkeletonAnimation> _skeleton, float _time);

    // Appearance (guarded groups; missing slots and attachments are skipped as each says).
    engine::Task<> ChangeClothes(Character* character, int styleNum, bool commandClothesChangeNow);
    engine::Task<> ChangeHair(Character* character, int styleNum);
    engine::Task<> ChangeSkinColor(Character* character, int styleNum);
    engine::Task<> ChangeNecklace(Character* character, int styleNum);
    engine::Task<> ChangeEarrings(Character* character, int styleNum);
    engine::Task<> ChangeBracelet(Character* character, int styleNum);
    engine::Task<> ChangeWaistTattoo(Character* character, int styleNum);
    engine::Task<> ChangeArmTattoo(Character* character, int styleNum);
    engine::Task<> ChangeLegTattoo(Character* character, int styleNum);

protected:
    engine::Task<std::shared_ptr<CharacterSpineData>> LoadContent(std::string key) override;

private:
    enum class ResourceLog { None, Plain, Warning };
    // The lookup: registered record, run-time list, built-in resource; never none.
    engine::Task<Character*> Lookup(std::string name, ResourceLog resourceLog, const char* foundLog);
    enum class Prepare { Show, JustChange, LoadRecord };
    void PrepareFigure(Character& character, Prepare mode);
    engine::Task<> SingleMove(Character* character, const char* move);
    static bool IsRowVerb(const std::string& verb);
    // Whether a lookup of the name would find a record with nothing more to load.
    bool Known(const std::string& name) const;
    // Looks the row's character up, then plays the row's verb when it is one of this handler's.
    engine::Task<> PlayRow(std::string name, Plot* plot, std::string verb);
    engine::Task<> ChangeAccessory(Character* character, int styleNum, const char* slot, const char* prefix,
                                   const char* type);
    // A key of the book and chapter being played: "{0}<sep>{1}<sep>" + rest.
    std::string ChapterKey(const char* format, const std::string& name) const;
    engine::Vector3 Anchor(size_t index) const;
};

}  // namespace Tavrek::Story
