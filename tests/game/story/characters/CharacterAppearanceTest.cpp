// Dressing a figure: outfits and the chest rule with its fallback, face and skin, hair, the
// accessories, missing slots, and the keys of the player's look.
#include <gtest/gtest.h>

#include "tests/game/story/characters/CharactersFixture.h"

namespace story_test {
namespace {

using engine::Prefs;

class CharacterAppearance : public CharactersFixture {
protected:
    // Googletest builds a new fixture object for each test, so every test starts with a booted
    // stage and a "Player" that is ready to be dressed.
    void SetUp() override {
        CharactersFixture::SetUp();
        BootOnStage();
        player = Ready("Player");
    }
    Character* player = nullptr;
};

TEST_F(CharacterAppearance, ClothesSetTheOutfitSkinAndAChestOfOutfitAndStoredSkinTone) {
    struct Case {
        int tone;  // stored "PlayerfaceAndSkinDefault"; -1: none
        int outfit;
        const char* chest;
    };
    // The chest is named by outfit, then tone: outfit 4 with stored tone 2 gives "Chest4_2", and
    // no stored tone counts as 0. Outfit 9 has no skin in the skeleton, so the skin name stays
    // empty and the chest falls back to the "null" attachment.
    for (const Case& c : std::vector<Case>{{2, 4, "Chest4_2"}, {-1, 4, "Chest4_0"}, {3, 9, "null"}}) {
        // The case before leaves tone 2 stored, so the key has to be removed for the default to be
        // seen.
        if (c.tone < 0) Prefs::DeleteKey("PlayerfaceAndSkinDefault");
        else Prefs::SetInt("PlayerfaceAndSkinDefault", c.tone);
        Await(chars().ChangeClothes(player, c.outfit, false));
        EXPECT_EQ(SkinOf(player), c.outfit == 9 ? "" : "clothes" + std::to_string(c.outfit)) << c.outfit;
        EXPECT_EQ(Shows(player, "Chest"), c.chest) << "tone " << c.tone << ", outfit " << c.outfit;
        // The outfit is recorded even when the skeleton has no skin for it, as with 9.
        EXPECT_EQ(Prefs::GetInt("Offline1/1/Player_Clothes"), c.outfit);
    }
    EXPECT_TRUE(logs().Contains("Chest Number : Chest4_2"));
    EXPECT_TRUE(logs().Contains("Save Offline1/1/Player_Clothes Number : 4"));
}

TEST_F(CharacterAppearance, ASkeletonWithoutTheNullChestIsLeftWithAnEmptyChest) {
    Character* ronin = Ready("Ronin");
    // Stored beforehand as 5, so that a wrong write of Ronin's 7 would show.
    Prefs::SetInt("Offline1/1/Player_Clothes", 5);
    Await(chars().ChangeClothes(ronin, 7, false));
    EXPECT_EQ(Shows(ronin, "Chest"), "");
    EXPECT_EQ(Prefs::GetInt("Offline1/1/Player_Clothes"), 5) << "only the player records the chapter outfit";
    EXPECT_TRUE(logs().Contains("ChangeClothes => character.name : Ronin"));
}

TEST_F(CharacterAppearance, SkinColourDressesFaceAndBodyWithTheChestOfTheToneStoredBefore) {
    // The old tone is what the chest is built from: with 2 stored and 3 asked for, the chest
    // becomes "Chest0_2" while the body and face take number 3. The new tone is stored as well, so
    // the next change of clothes gives "Chest5_3".
    Prefs::SetInt("PlayerfaceAndSkinDefault", 2);
    Await(chars().ChangeSkinColor(player, 3));
    // Attachment names are not uniform: some slots put an underscore before the number and others,
    // such as "BODY3" and "Blush3", do not.
    for (const auto& [slot, shows] : std::vector<std::pair<std::string, std::string>>{
             {"Chest", "Chest0_2"}, {"BODY", "BODY3"}, {"face_hadow", "face_hadow_3"}, {"L_eye", "L_eye_3"},
             {"R_upper_eyelid", "R_upper_eyelid_3"}, {"left_eyebrow", "left_eyebrow_3"}, {"mouth_up", "mouth_up_3"},
             {"closed_eye_lids", "closed_eye_lids3"}, {"Blush", "Blush3"}, {"white_eye", "white_eye3"}})
        EXPECT_EQ(Shows(player, slot), shows) << slot;
    EXPECT_EQ(Prefs::GetInt("PlayerfaceAndSkinDefault"), 3);
    Await(chars().ChangeClothes(player, 5, false));
    EXPECT_EQ(Shows(player, "Chest"), "Chest5_3");

    Character* jun = Ready("Jun");
    Await(chars().ChangeSkinColor(jun, 1));
    EXPECT_EQ(Shows(jun, "BODY"), "BODY1");
    EXPECT_EQ(Prefs::GetInt("PlayerfaceAndSkinDefault"), 3) << "another character writes nothing";
}

TEST_F(CharacterAppearance, AMissingSlotOrAttachmentFailsOnlyItsGroup) {
    Character* ronin = Ready("Ronin");  // no slot "hair1B"
    Await(chars().ChangeHair(ronin, 2));
    EXPECT_EQ(Shows(ronin, "hair"), "hair2");
    EXPECT_EQ(Shows(ronin, "hair_back"), "hair_back2");
    EXPECT_EQ(Shows(ronin, "R_hair_mid_A"), "R_hair_mid_A_2");
    EXPECT_EQ(Shows(ronin, "hair1A"), "hair1A_2") << "the group attaches until its missing slot";
    // The fixture answers "?" for a slot the skeleton lacks, unlike the empty string for a slot
    // that shows nothing.
    EXPECT_EQ(Shows(ronin, "hair1B"), "?");

    // The failed lookup is logged and does not come out of Await, so the remaining groups and the
    // record still get their turn.
    Await(chars().ChangeSkinColor(player, 7));  // no attachments numbered 7
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Attachment not found: BODY7, for slot: BODY"));
    EXPECT_EQ(Shows(player, "L_Lower_eyelid"), "") << "the emptying group ran; the attaching one failed";
    EXPECT_EQ(Prefs::GetInt("PlayerfaceAndSkinDefault"), 7) << "recorded after failed groups";

    Await(chars().ChangeNecklace(Get("Nobody"), 1));  // no skeleton at all: nothing throws
    Await(chars().ChangeClothes(nullptr, 1, false));
    // The call must return normally here, since it stands outside the EXPECT_THROW; the exception
    // is kept in the task and comes out of Result().
    auto noOne = chars().ChangeSkinColor(nullptr, 1);
    EXPECT_THROW(noOne.Result(), std::invalid_argument) << "the skin colour needs a character for its record";
}

TEST_F(CharacterAppearance, OnlyThePlayerRecordsItsHairAndAccessories) {
    Character* jun = Ready("Jun");
    using Op = engine::Task<> (CharactersHandler::*)(Character*, int);
    struct Case {
        // A pointer to the handler's method lets one loop put all the dressing calls through the
        // same checks.
        Op op;
        const char* slot;
        const char* attachment;  // for number 2
        const char* key;
    };
    for (const Case& c : std::vector<Case>{{&CharactersHandler::ChangeHair, "hair", "hair2", "PlayerhairDefault"},
                                          {&CharactersHandler::ChangeNecklace, "Necklace", "necklace_2", "PlayernecklaceDefault"},
                                          {&CharactersHandler::ChangeEarrings, "Earrings", "earrings_2", "PlayerearringsDefault"},
                                          {&CharactersHandler::ChangeBracelet, "Bracelet", "bracelet_2", "PlayerbraceletDefault"},
                                          {&CharactersHandler::ChangeWaistTattoo, "WaistTattoo", "waistTattoo_2", "PlayerwaistTattooDefault"},
                                          {&CharactersHandler::ChangeArmTattoo, "ArmTattoo", "armTattoo_2", "PlayerarmTattooDefault"},
                                          {&CharactersHandler::ChangeLegTattoo, "LegTattoo", "legTattoo_2", "PlayerlegTattooDefault"}}) {
        // 9 differs from the number put on, so a write shows at once: Jun's change must leave 9 in
        // place, and the player's must then turn it into 2.
        Prefs::SetInt(c.key, 9);
        // The inner parentheses are needed, because a call binds tighter than ".*".
        Await((chars().*c.op)(jun, 2));
        EXPECT_EQ(Shows(jun, c.slot), c.attachment);
        EXPECT_EQ(Prefs::GetInt(c.key), 9) << "dressing Jun keeps the player's " << c.key;
        Await((chars().*c.op)(player, 2));
        EXPECT_EQ(Shows(player, c.slot), c.attachment);
        EXPECT_EQ(Prefs::GetInt(c.key), 2) << c.key;
    }
    EXPECT_TRUE(logs().Contains("Save PlayernecklaceDefault Number : 2"));
}

TEST_F(CharacterAppearance, ClothesChangedNowResetTheSlotsUnlessTheCharacterWearsThePlayersLook) {
    Character* jun = Ready("Jun");
    // The lower-case record borrows the player's asset, so both figures have the same slots and
    // attachments and only the name can make them behave differently.
    Get("player")->asset = player->asset;  // not the exact name "Player"
    Character* lower = Ready("player");
    // Hair 2 is put on first because the setup pose shows "hair1"; a reset could not be seen
    // otherwise.
    for (Character* c : {player, jun, lower}) Await(chars().ChangeHair(c, 2));
    // This key names the book's second player look; it is what spares Jun's slots in the loop
    // below.
    Prefs::SetString("Offline1playerOtherName", "Jun");
    for (Character* c : {player, jun, lower}) Await(chars().ChangeClothes(c, 2, true));
    EXPECT_EQ(Shows(player, "hair"), "hair2") << "the player keeps its slots";
    EXPECT_EQ(Shows(jun, "hair"), "hair2") << "so does the book's second player look";
    EXPECT_EQ(Shows(lower, "hair"), "hair1") << "\"player\" goes back to the setup pose";
    EXPECT_EQ(Prefs::GetInt("Offline1/1/Player_Clothes"), 2) << "and still records the chapter outfit";
}

TEST_F(CharacterAppearance, LoadRecordCharacterPreparesTheFigureOffStageUnlessItIsOnStage) {
    Character* jun = Get("Jun");
    // With nobody on stage, the load makes Jun the playerCharacter, gives it a skeleton and parks
    // it hidden beyond the left edge.
    Await(chars().LoadRecordCharacter("Jun"));
    EXPECT_EQ(chars().playerCharacter, jun);
    EXPECT_TRUE(jun->skeleton());
    EXPECT_FALSE(Visible(jun));
    EXPECT_EQ(PositionOf(jun), chars().GetPosition("outer-left"));
    EXPECT_TRUE(logs().Contains("Load(characterName) : Jun"));

    Await(chars().ShowCharacter("Player", "", "enters"));
    Await(chars().LoadRecordCharacter("Jun"));
    Await(chars().ShowCharacter("Jun", "", "entersMid"));
    // Earlier loads left Jun as playerCharacter, so it is set back to the player first; otherwise
    // a load that changed it again could not be told from one that did nothing.
    chars().playerCharacter = player;
    Await(chars().LoadRecordCharacter("Jun"));
    EXPECT_EQ(chars().playerCharacter, player) << "Jun is on stage: nothing changes";
}

// The chapter start dresses "Player" and the book's second player look from the recorded keys,
// one change after another, and leaves them hidden.
TEST_F(CharacterAppearance, TheChapterStartDressesThePlayerAndTheSecondPlayerLookFromTheKeys) {
    for (const auto& [type, n] : std::vector<std::pair<std::string, int>>{
             {"faceAndSkin", 2}, {"hair", 3}, {"necklace", 1}, {"earrings", 2}, {"bracelet", 3},
             {"waistTattoo", 1}, {"armTattoo", 2}, {"legTattoo", 3}})
        Prefs::SetInt("Player" + type + "Default", n);
    Prefs::SetInt("Offline1/1/Player_Clothes", 4);
    Prefs::SetString("Offline1playerOtherName", "Jun");
    // The coroutine keeps its name parameter as a reference and reaches chars() through the
    // closure. Both must outlive it, which holds here because each call is awaited in the
    // statement that makes the string, and the lambda is a named local.
    auto dress = [&](const std::string& name, bool now) -> engine::Task<> {
        auto& c = chars();
        co_await c.LoadRecordCharacter(name);
        // Read only after the load has finished, as the load is what makes the named character the
        // playerCharacter.
        Character* who = c.playerCharacter;
        co_await c.ChangeSkinColor(who, Prefs::GetInt("PlayerfaceAndSkinDefault", 1));
        // Clothes come after the skin colour, which also sets the chest, so that the outfit's
        // chest is the one left. They come before hair and accessories, because clothes changed
        // "now" can put the slots back to the setup pose.
        co_await c.ChangeClothes(who, Prefs::GetInt("Offline1/1/Player_Clothes", 1), now);
        co_await c.ChangeHair(who, Prefs::GetInt("PlayerhairDefault", 1));
        co_await c.ChangeNecklace(who, Prefs::GetInt("PlayernecklaceDefault", 1));
        co_await c.ChangeEarrings(who, Prefs::GetInt("PlayerearringsDefault", 1));
        co_await c.ChangeBracelet(who, Prefs::GetInt("PlayerbraceletDefault", 1));
        co_await c.ChangeWaistTattoo(who, Prefs::GetInt("PlayerwaistTattooDefault", 1));
        co_await c.ChangeArmTattoo(who, Prefs::GetInt("PlayerarmTattooDefault", 1));
        co_await c.ChangeLegTattoo(who, Prefs::GetInt("PlayerlegTattooDefault", 1));
        co_await c.SuperHideCharacter(who);
    };
    Await(dress("Player", true));
    // The second run reads the same keys but dresses Jun, which writes none of them, so the look
    // recorded for the player survives it.
    Await(dress(Prefs::GetString("Offline1playerOtherName"), false));
    Character* jun = Get("Jun");
    EXPECT_EQ(chars().playerCharacter, jun);
    for (Character* c : {player, jun}) {
        EXPECT_FALSE(Visible(c));
        EXPECT_EQ(Shows(c, "BODY"), "BODY2") << c->name;
        EXPECT_EQ(Shows(c, "hair"), "hair3") << c->name;
        EXPECT_EQ(Shows(c, "Earrings"), "earrings_2") << c->name;
        EXPECT_EQ(Shows(c, "LegTattoo"), "legTattoo_3") << c->name;
    }
    EXPECT_EQ(SkinOf(player), "clothes4");
    EXPECT_EQ(Shows(player, "Chest"), "Chest4_2");
    EXPECT_EQ(SkinOf(jun), "") << "Jun has no outfit 4";
    EXPECT_EQ(Prefs::GetInt("PlayerhairDefault"), 3) << "the recorded look is unchanged";
    EXPECT_EQ(Prefs::GetInt("Offline1/1/Player_Clothes"), 4);
}

}  // namespace
}  // namespace story_test
