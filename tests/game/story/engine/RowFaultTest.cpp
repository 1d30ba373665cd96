// A command row its handler cannot read: one message with the row, its keyword and line, the fault,
// the book and the chapter, and the story steps on once.
#include <gtest/gtest.h>

#include "tests/game/story/engine/MediaFixture.h"

namespace story_test {
namespace {

class RowFaults : public MediaFixture {};

// Runs one bad row for each of eight handlers in a single chapter, so a handler that failed to
// step on would keep the later rows from ever playing.
TEST_F(RowFaults, EveryHandlersBadRowIsSaidInOneShapeAndSteppedOverOnce) {
    // Rows 0 to 5 each use a verb their handler does not know. The music, sound, picture and prop
    // named there are in the catalogue, so a missing file cannot be the cause. Row 6 has an empty
    // line, and row 7 needs a popup that this scene does not have.
    BootMedia({Cmd("@bgm", "hums bgm_a"), Cmd("@sfx", "hums sfx_a"), Cmd("@vfx", "glows"), Cmd("@video", "rewinds"),
               Cmd("@bg", "shows bg_a"), Cmd("@req", "drops req_a"), Cmd("@icon", ""), Cmd("@endingspopup", ""),
               Say("narrator", "after"), Cmd("@hold", "WaitForInput")});
    Start();
    ASSERT_TRUE(RunUntilPlayed(9));
    const char* said[] = {
        "Row 0 (@bgm hums bgm_a): the line is not a music command; the row is skipped (Offline1 chapter 1)",
        "Row 1 (@sfx hums sfx_a): the line is not a sound command; the row is skipped (Offline1 chapter 1)",
        "Row 2 (@vfx glows): the line is not an effect command; the row is skipped (Offline1 chapter 1)",
        "Row 3 (@video rewinds): the line is not a video command; the row is skipped (Offline1 chapter 1)",
        "Row 4 (@bg shows bg_a): the line is not a background command; the row is skipped (Offline1 chapter 1)",
        "Row 5 (@req drops req_a): the line is not a prop command; the row is skipped (Offline1 chapter 1)",
        "Row 6 (@icon): the row names no file; the row is skipped (Offline1 chapter 1)",
        "Row 7 (@endingspopup): the scene has no endings popup; the row is skipped (Offline1 chapter 1)",
    };
    for (const char* line : said) EXPECT_EQ(logs().Count(line), 1) << line;
    // Eight messages found once each and eight errors in total leave no room for an extra one.
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 8);
    // A double step would leave a gap in this list.
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "each bad row steps on once";
}

}  // namespace
}  // namespace story_test
