// The look restored at chapter start: the player's saved look and icons on every start, the
// background and music of a resumed chapter.
#include <gtest/gtest.h>

#include "game/home/UIMainScreen.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/engine/assets/BackgroundHandler.h"
#include "game/story/engine/assets/BgmHandler.h"
#include "game/story/engine/assets/IconHandler.h"
#include "tests/game/story/engine/MediaFixture.h"

namespace story_test {
namespace {

using engine::Prefs;
using namespace Tavrek::Story;

// Rows 0 to 3 are speech and row 4 holds, so tests wait for row 4 to know that the start and the
// restore are over.
std::vector<Row> Chapter() {
    // The media rows name what the chapter registers; play never reaches them.
    return {Say("narrator", "a"),           Say("narrator", "b"),        Say("narrator", "c"),
            Say("narrator", "d"),           Cmd("@hold", "WaitForInput"), Cmd("@bg", "fades in bg_b"),
            Cmd("@bgm", "plays bgm_b"),     Cmd("@icon", "icon_player"),  Cmd("@icon", "icon_ronin")};
}

class StoryRestore : public MediaFixture {
protected:
    // Fills the keys that media rows write during play, as if the chapter had been played before.
    // The names match rows in Chapter, so they are among the assets it registers.
    void SaveScene() {
        Prefs::SetString(ChapterKey("StoryBG"), "bg_b");
        Prefs::SetString(ChapterKey("StoryBGM"), "bgm_b");
        Prefs::SetString(ChapterKey("IconPlayer"), "icon_player");
        Prefs::SetString(ChapterKey("Icon"), "icon_ronin");
    }
};

TEST_F(StoryRestore, AResumeFadesTheSavedBackgroundInAndRestartsTheSavedMusicWithoutAdvancing) {
    BootMedia(Chapter());
    SaveScene();
    // The stored row index is what makes this start a resume; it points at the last speech row
    // before the hold.
    Prefs::SetInt("Offline1_Plot_Chapter_1", 3);
    Start();
    auto& bg = *BackgroundHandler::Instance();
    // The picture is loaded while the chapter starts, so the sprite has to be waited for before
    // its name can be read.
    ASSERT_TRUE(RunUntil([&] { return bg.backgroundImage->sprite.get() != nullptr; }, 3));
    EXPECT_EQ(bg.backgroundImage->sprite.get()->name(), "bg_b");
    ASSERT_TRUE(RunUntilPlayed(4));
    // Had the restored fade advanced the story as a background row does, play would not have begun
    // at the stored row 3.
    EXPECT_EQ(Played().front(), 3) << "the restore does not step the story";
    // Covers the one-second background fade and the shorter music fade, so both can be compared
    // with exactly 1.
    RunFor(1.1);
    EXPECT_EQ(bg.backgroundImage->color.a, 1.f);
    auto& music = *BgmHandler::Instance()->m_camAudioSource;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip->name(), "bgm_b");
    EXPECT_EQ(music.volume(), 1.f);
    EXPECT_EQ(IconHandler::Instance()->icon->name(), "icon_ronin");
    EXPECT_EQ(IconHandler::Instance()->icon_player->name(), "icon_player");
    EXPECT_TRUE(logs().Contains("Load bgName : bg_b"));
    EXPECT_TRUE(logs().Contains("Load bgmName : bgm_b"));
}

// The same keys are saved as for the resume but no row index is stored. The background and music
// keys are left unused, while the icons come back on a fresh start too.
TEST_F(StoryRestore, AFreshStartRestoresOnlyTheIcons) {
    BootMedia(Chapter());
    SaveScene();
    Start();
    ASSERT_TRUE(RunUntilPlayed(4));
    RunFor(1.1);
    // No row before the hold sets a picture or music, so anything found here would come from a
    // restore.
    EXPECT_EQ(BackgroundHandler::Instance()->backgroundImage->sprite.get(), nullptr);
    EXPECT_FALSE(BgmHandler::Instance()->m_camAudioSource->isPlaying());
    EXPECT_FALSE(logs().Contains("Load bgName"));
    EXPECT_EQ(IconHandler::Instance()->icon->name(), "icon_ronin");
    EXPECT_EQ(IconHandler::Instance()->icon_player->name(), "icon_player");
}

TEST_F(StoryRestore, AMissingSavedBackgroundWarnsAndTheMusicIsStillRestored) {
    BootMedia(Chapter());
    SaveScene();
    // Chapter has no row naming bg_gone, so it is not registered. The music restore must not
    // depend on the background succeeding.
    Prefs::SetString(ChapterKey("StoryBG"), "bg_gone");
    Prefs::SetInt("Offline1_Plot_Chapter_1", 2);
    Start();
    ASSERT_TRUE(RunUntilPlayed(4));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Cannot get Background Assets (Online)"));
    EXPECT_TRUE(BgmHandler::Instance()->m_camAudioSource->isPlaying());
}

// The outfit: the chapter's number, replaced by the category choice of the first clothes category
// (in the room's order) holding an item of that index.
TEST_F(StoryRestore, TheOutfitIsTheChoiceOfTheFirstClothesCategoryHoldingItsNumber) {
    // With no chapterOutfit the chapter's key is deleted and the outfit number falls back to 1.
    struct Case {
        std::optional<int> chapterOutfit;
        std::string expected;
    };
    // Outfit 1 is found in festive alone, whose choice is not stored, hence 0. Outfit 2 is in
    // both, and daily comes first with its stored 7. Outfit 5 is in neither, so the number itself
    // stands.
    const Case cases[] = {
        {std::nullopt, "Playerclothesfestive: 0"},  // outfit 1, never chosen in its category
        {2, "Playerclothesdaily: 7"},               // both categories hold 2: the first decides
        {5, "Load ClothesNumber : 5"},              // no category holds 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        BootMedia(Chapter());
        auto& home = engine::CreateGameObject("Home");
        auto& room = home.AddComponent<UIChangingRoomHotTorvane>();
        // The home screen's closetNew is the link to the room whose categories are searched.
        home.AddComponent<UIMainScreen>().closetNew = &room;
        // Each category has a name, which ends the preference key such as Playerclothesdaily, and
        // its items with their index: daily holds 3 and 2, festive 1 and 2.
        room.clothesCategories = {{"daily", {{3}, {2}}}, {"festive", {{1}, {2}}}};
        Prefs::SetInt("Playerclothesdaily", 7);
        if (c.chapterOutfit) Prefs::SetInt(ChapterKey("Player_Clothes"), *c.chapterOutfit);
        else Prefs::DeleteKey(ChapterKey("Player_Clothes"));
        Start();
        ASSERT_TRUE(RunUntilPlayed(0));
        EXPECT_TRUE(logs().Contains(c.expected));
        EXPECT_TRUE(logs().Contains("Load SkinColorNumber : 1"));
        EXPECT_TRUE(logs().Contains("Load LegTattooNumber : 1"));
        ShutDown();
        // Contains searches everything logged so far, so lines of an earlier case could satisfy a
        // later one if they were kept. The played rows are cleared for the same reason.
        logs().Clear();
        playedAt.clear();
    }
}

}  // namespace
}  // namespace story_test
