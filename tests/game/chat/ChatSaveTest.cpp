// The chat save: its stored form (the golden text other screens parse), love points and levels,
// the record caps, pictures, gifts, the load with its fallbacks, the reload after a restore of
// the settings backup, and the shard charge's result.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/chat/ChatAffectionBarDisplayer.h"
#include "game/chat/LevelUpPanel.h"
#include "game/services/FirebaseManager.h"
#include "platform/cloud/Analytics.h"
#include "tests/game/chat/ChatFixture.h"

namespace chatsave_test {
namespace {

using engine::Prefs;

// What a save with one character and one gift is stored as, byte for byte.
constexpr const char* kGolden =
    R"({"characterDataList":[{"characterName":"Jun","characterLoveLevel":1,"characterLovePoint":16,)"
    R"("characterChatTime":2,"usingImage":1,"unlockedPictureList":[{"pictureID":0,"unlocked":true},)"
    R"({"pictureID":1,"unlocked":false}],"isMatch":false,"sayHi":false,"chatRecordList":[{"isPlayerSaid":true,)"
    R"("text":"Hello \"you\"","time":"20260615120000","_pictrueID":0},{"isPlayerSaid":false,"text":"",)"
    R"("time":"20260615120002","_pictrueID":1}]}],"nowCharNAme":"Jun","playerName":"Sam",)"
    R"("itemBox":{"giftDataList":[{"itemName":"Rose","itemCount":3}]}})";

class ChatSave : public ChatFixture {
protected:
    // Waits for FirebaseManager to come up before counting. A timeout is recorded as a failure but
    // the count is still returned, because EXPECT_TRUE does not leave the function and the fatal
    // ASSERT form cannot be used where a value is returned.
    int LevelUpEvents() {
        EXPECT_TRUE(RunUntil([] { return FirebaseManager::instance->isInitialized(); }, 30));
        return static_cast<int>(platform::cloud::Analytics::Instance().Events("ChatLovePoint_LevelUp").size());
    }
};

TEST_F(ChatSave, TheStoredFormIsCompactFieldOrderedAndReadBackWhole) {
    UserData data;
    UserData::CharacterData jun;
    jun.characterName = "Jun";
    jun.characterLoveLevel = 1;
    jun.characterLovePoint = 16;
    jun.characterChatTime = 2;
    jun.usingImage = 1;
    jun.unlockedPictureList = {{0, true}, {1, false}};
    jun.sayHi = false;
    // One record carries quotes in its text and the other has an empty text with a picture id, so
    // escaping and empty strings both pass through the round trip.
    jun.chatRecordList = {{true, "Hello \"you\"", "20260615120000", 0}, {false, "", "20260615120002", 1}};
    data.characterDataList = {jun};
    data.nowCharNAme = "Jun";
    data.playerName = "Sam";
    data.itemBox.giftDataList = {{"Rose", 3}};
    // The comparison is on the exact text, so a reordered field, an added space or a "corrected"
    // key spelling such as _pictrueID or nowCharNAme fails here. Saves already stored under those
    // keys depend on them staying as they are.
    EXPECT_EQ(data.ToJson(), kGolden);
    auto back = UserData::FromJson(kGolden);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), kGolden);

    // Missing members take the new-save values, unknown ones are ignored, a wrong kind keeps the
    // default and is reported.
    std::vector<std::string> problems;
    // Two members have the wrong kind, the love level as a string and the player name as a number,
    // which gives the two problems counted below. The unknown members extra and unknown add none,
    // and the absent sayHi reads as true.
    auto sparse = UserData::FromJson(R"({"characterDataList":[{"characterName":"Ronin","characterLoveLevel":"2",
        "extra":1}],"playerName":7,"unknown":[]})", &problems);
    ASSERT_TRUE(sparse);
    ASSERT_EQ(sparse->characterDataList.size(), 1u);
    EXPECT_EQ(sparse->characterDataList[0].characterLoveLevel, 0);
    EXPECT_TRUE(sparse->characterDataList[0].sayHi);
    EXPECT_EQ(sparse->playerName, "");
    EXPECT_EQ(problems.size(), 2u);
    // In turn: no text, a root that is not an object, no JSON at all, a text cut short, and a
    // number too large for a double. The last one rejects the whole text even though the stored
    // form has no such key at its root.
    for (const char* bad : {"", "[]", "nope", R"({"characterDataList":[)", "{\"characterLoveLevel\":1e999}"})
        EXPECT_FALSE(UserData::FromJson(bad)) << bad;
}

TEST_F(ChatSave, ANewSaveIsWrittenAtOnceWithTheFirstCharacterAndEveryChangeIsStored) {
    // Jun is named as the current character while the list stays empty, so being current does not
    // create a character entry.
    EXPECT_EQ(Prefs::GetString("gamedata", ""),
              R"({"characterDataList":[],"nowCharNAme":"Jun","playerName":"","itemBox":{"giftDataList":[]}})");
    save().ChangePlayerName("Sam");
    save().AddChatTime("Ronin");
    // No explicit save comes between the changes and these reads, so each changing method has to
    // write by itself. Ronin had no entry before, and the first AddChatTime makes one that counts
    // 1.
    EXPECT_EQ(Stored().playerName, "Sam");
    EXPECT_EQ(Stored().ReadChatTime("Ronin"), 1);
    // The wrapped write puts the save in the settings backup.
    EXPECT_TRUE(data().localPlayerPrefsKeys.Find("gamedata"));
}

TEST_F(ChatSave, LovePointsRaiseLevelsAtTheTotalsOfTheTable) {
    struct Case {
        int points, level;
    };
    // The values stand in pairs on either side of a threshold: 14 and 15, 44 and 45, 89 and 90,
    // 419 and 420. The last case shows that points go on growing past the top level while the
    // level stays at 7.
    for (const auto& c : std::vector<Case>{{14, 0}, {15, 1}, {44, 1}, {45, 2}, {89, 2}, {90, 3}, {419, 6}, {420, 7}, {900, 7}}) {
        // Points add up per character, so each case needs a name of its own to start from zero.
        const std::string name = "P" + std::to_string(c.points);
        save().AddLovePoint(name, c.points);
        EXPECT_EQ(save().ReadLoveLevel(name), c.level) << c.points;
        EXPECT_EQ(save().ReadLovePoint(name), c.points);
    }
    EXPECT_EQ(UserDataProcessor::ReadTotalAffectionPointRequiredForLevel(7), 420);
    // This is the step from level 2 to level 3, 90 - 45 = 45, whereas the line above asks for a
    // total counted from zero.
    EXPECT_EQ(UserDataProcessor::ReadAffectionPointRequiredForEachLevel(3), 45);
}

TEST_F(ChatSave, FourHundredTwentyPointsAtOnceGiveSevenLevelEventsAndOnePanel) {
    auto& panelObject = engine::SceneManager::GetActiveScene().CreateObject("LevelUp");
    auto& panel = panelObject.AddComponent<LevelUpPanel>();
    auto& bannerObject = engine::SceneManager::GetActiveScene().CreateObject("Banner");
    auto& banner = bannerObject.AddComponent<ChatAffectionBarDisplayer>();
    // One call crosses all seven thresholds. Each level passed must report its own event, but the
    // player sees a single panel.
    save().AddLovePoint("Jun", 420);
    RunFrames(2);
    EXPECT_EQ(save().ReadLoveLevel("Jun"), 7);
    EXPECT_EQ(LevelUpEvents(), 7);
    EXPECT_EQ(panel.shownCount, 1);
    // The banner shows once per installation, on the first points ever added.
    EXPECT_EQ(banner.shownCount, 1);
    EXPECT_EQ(banner.toPoints, 420);
    save().AddLovePoint("Ronin", 3);
    EXPECT_EQ(banner.shownCount, 1);
    save().AddLovePoint("Jun", 50);
    EXPECT_EQ(save().ReadLoveLevel("Jun"), 7);
    save().RemoveLovePoint("Jun");
    // 420 + 50 = 470, and RemoveLovePoint takes one point, which leaves 469. That is still at
    // least 420, so the level holds.
    EXPECT_EQ(save().ReadLovePoint("Jun"), 469);
    EXPECT_EQ(save().ReadLoveLevel("Jun"), 7);
}

TEST_F(ChatSave, RecordCapsDropOneOldestRecordPerAddition) {
    struct Case {
        int texts, pictures;  // records before
        bool addPicture;
        size_t after;
    };
    int n = 0;
    // The first three cases are at a cap, so adding one record leaves the count as it was: 20
    // texts stay 20, 35 pictures stay 35, and 10 texts with 20 pictures stay 30. The last is below
    // any cap and grows from 10 to 11.
    for (const auto& c : std::vector<Case>{{20, 0, false, 20}, {0, 35, true, 35}, {10, 20, false, 30}, {5, 5, true, 11}}) {
        const std::string name = "C" + std::to_string(n++);
        for (int i = 0; i < c.texts; ++i) save().SaveChatRecord(name, true, "t" + std::to_string(i), "20260615120000");
        for (int i = 0; i < c.pictures; ++i) save().SaveSendPictrueChat(name, false, 2, "20260615120000");
        if (c.addPicture) save().SaveSendPictrueChat(name, false, 3, "20260615120001");
        else save().SaveChatRecord(name, false, "new", "20260615120001");
        const auto& records = save().ReadChatRecordList(name);
        EXPECT_EQ(records.size(), c.after) << name;
        EXPECT_EQ(records.back().time, "20260615120001");
        // The count equals the earlier one only where a record was dropped. Texts are saved before
        // pictures, so t0 was the oldest and must be gone. The case with pictures alone is
        // skipped, as its records have no text to tell them apart.
        if (c.texts >= 1 && c.after == static_cast<size_t>(c.texts + c.pictures)) {
            EXPECT_NE(records.front().text, "t0") << name;
        }
    }
    save().DeleteTimeOutChatRecord("C0");
    EXPECT_EQ(save().ReadChatRecordList("C0").size(), 19u);
}

TEST_F(ChatSave, PicturesFirstChatAndGifts) {
    save().SaveChatRecord("Aizen", true, "hi", "20260615120000");
    EXPECT_TRUE(save().ReadPictureData("Aizen").empty());
    // A saved chat line creates the character without pictures; this call is what adds picture 0.
    save().InitializeAreaData("Aizen");
    EXPECT_EQ(save().ReadPictureData("Aizen"), std::vector<int>{0});
    EXPECT_TRUE(save().CheckPlayerHaveThisPictrue("Aizen", 0));
    EXPECT_EQ(save().GiveNextPictureID("Aizen"), 1);
    save().PlayerCanUnlockPictureNow("Aizen", 1);
    // Offering a picture and unlocking it are separate steps: after the offer picture 1 is still
    // locked, and GetNewPicture opens it.
    EXPECT_FALSE(save().ReadPictureIsUnlocked("Aizen", 1));
    save().GetNewPicture("Aizen", 1);
    EXPECT_TRUE(save().ReadPictureIsUnlocked("Aizen", 1));
    save().PlayerCanUnlockPictureNow("Aizen", 2);
    // With 0 and 1 unlocked and 2 on offer there is no next picture, and -1 says so. It must not
    // be used as an id.
    EXPECT_EQ(save().GiveNextPictureID("Aizen"), -1);

    // An unknown character reads false, the same answer as one whose first chat is over, so false
    // alone does not prove that a chat took place.
    EXPECT_FALSE(save().ReadFirstChat("Nobody"));
    EXPECT_TRUE(save().ReadFirstChat("Aizen"));
    save().FirstChat("Aizen");
    EXPECT_FALSE(save().ReadFirstChat("Aizen"));

    save().GetGift("Rose", 2);
    save().GetGift("Rose", 3);
    EXPECT_EQ(save().itemBox.giftDataList.size(), 1u);
    // Asking for 6 of 5 is refused as a whole: the count stays 5 rather than dropping to zero.
    EXPECT_FALSE(save().UseGift("Rose", 6));
    EXPECT_EQ(save().ReadGiftCount("Rose"), 5);
    EXPECT_TRUE(save().UseGift("Rose", 5));
    EXPECT_EQ(Stored().ReadGiftCount("Rose"), 0);
    EXPECT_FALSE(save().UseGift("Tulip", 1));
}

TEST_F(ChatSave, LoadFallsBackOnAnUnreadableSaveAndTakesTheStoryName) {
    Prefs::SetString("gamedata", "{\"characterDataList\": [oops");
    Prefs::SetString("PlayerName", "Mira");
    UserDataProcessor::instance->LoadData();
    // The damaged text is kept under a second key, because gamedata itself is replaced by a fresh
    // save that parses again.
    EXPECT_EQ(Prefs::GetString("gamedata_unreadable", ""), "{\"characterDataList\": [oops");
    EXPECT_TRUE(save().characterDataList.empty());
    EXPECT_EQ(save().nowCharNAme, "Jun");
    EXPECT_EQ(save().playerName, "Mira");
    EXPECT_TRUE(logs().Contains("Chat save cannot be read"));
    ASSERT_TRUE(UserData::FromJson(Prefs::GetString("gamedata", "")));

    Prefs::SetString("gamedata", kGolden);
    UserDataProcessor::instance->LoadData();
    // The golden save says Sam, but the stored PlayerName wins on a good load as well. The rest of
    // the save, such as the 16 points, is kept.
    EXPECT_EQ(save().playerName, "Mira");
    EXPECT_EQ(save().ReadLovePoint("Jun"), 16);
}

TEST_F(ChatSave, ARestoredBackupIsReloadedNotOverwrittenByTheNextSave) {
    save().AddLovePoint("Jun", 40);
    ASSERT_TRUE(Await(data().SetPlayerPrefsBackup()));
    ASSERT_TRUE(Await(data().FetchUserData()));
    // Later play on this device, then the backup is restored over it.
    save().AddLovePoint("Jun", 100);
    data().OverridePlayerPrefsBackupToLocal();
    // The save in memory stood at 140 and must be read again when the backup is written over the
    // prefs.
    EXPECT_EQ(save().ReadLovePoint("Jun"), 40);
    // Any change writes the whole save, so this unrelated one would put 140 points back if memory
    // had not been reloaded.
    save().AddChatTime("Jun");
    EXPECT_EQ(Stored().ReadLovePoint("Jun"), 40);
    EXPECT_EQ(Stored().ReadChatTime("Jun"), 1);
}

TEST_F(ChatSave, OnANewDeviceTheBackedUpSaveReplacesTheFreshOne) {
    save().AddLovePoint("Jun", 40);
    ASSERT_TRUE(Await(data().SetPlayerPrefsBackup()));
    // The same account on an empty device: a fresh save is made before the login restores.
    const std::string customId = Prefs::GetString("GuestLoginCustomId", "");
    // The wipe also removes the guest id, which is put back so that the login reaches the account
    // holding the backup.
    Prefs::DeleteAll();
    Prefs::SetString("GuestLoginCustomId", customId);
    Prefs::Save();
    Restart();
    RunFrames(1);
    // Zero points here prove that the 40 found later come from the login and not from anything
    // left on the device.
    EXPECT_EQ(save().ReadLovePoint("Jun"), 0);
    LogIn();
    EXPECT_EQ(save().ReadLovePoint("Jun"), 40);
    EXPECT_EQ(Stored().ReadLovePoint("Jun"), 40);
}

TEST_F(ChatSave, UseTokenSaysWhetherTheShardsWereTaken) {
    backend().local()->SetVirtualCurrency(backend().playFabId(), "SH", 2);
    // The balance was set on the backend directly, so it is fetched before the first charge.
    ASSERT_TRUE(Await(data().FetchInventory()));
    EXPECT_TRUE(Await(save().UseToken(1)));
    EXPECT_EQ(BackendBalance("SH"), 1);
    EXPECT_FALSE(Await(save().UseToken(5)));  // beyond the balance: nothing taken
    EXPECT_EQ(BackendBalance("SH"), 1);
    EXPECT_TRUE(Await(save().UseToken(1)));
    EXPECT_FALSE(Await(save().UseToken(1)));  // from zero
    EXPECT_EQ(BackendBalance("SH"), 0);
    save().AddToken(3, true);
    // AddToken is not awaited here, so the backend is polled until 0 + 3 = 3 arrives.
    EXPECT_TRUE(RunUntil([&] { return BackendBalance("SH") == 3; }));
}

}  // namespace
}  // namespace chatsave_test
