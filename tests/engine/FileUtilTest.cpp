/*
 * Exercises file and folder operations on a real disk, each test inside its own temporary folder.
 * Reads return an optional value and the other operations mostly a bool, so failures show up as
 * results and not as exceptions. The atomic write gets the closest look: it must replace the
 * target whole, leave nothing behind and keep away from files or links already sitting at
 * temporary names.
 */
#include "engine/io/FileUtil.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"

using engine::FileUtil;
using testing_support::TempFolder;

TEST(FileUtil, WritesAndReadsBackBytesAndText) {
    TempFolder tmp;
    // Zero bytes in front and at the end would be lost if the data were handled as a C string.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xff, '\n', 0};
    ASSERT_TRUE(FileUtil::WriteAllBytes(tmp / "b.bin", bytes));
    EXPECT_EQ(FileUtil::ReadAllBytes(tmp / "b.bin"), bytes);
    EXPECT_EQ(FileUtil::FileLength(tmp / "b.bin"), bytes.size());

    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "t.txt", "long old text"));
    // The new text is 6 bytes against 13 before, so a write without truncation would leave old
    // characters at the end.
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "t.txt", "短い"));  // truncates
    EXPECT_EQ(FileUtil::ReadAllText(tmp / "t.txt"), "短い");
}

TEST(FileUtil, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempFolder tmp;
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "a.json", "old"));
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(tmp / "a.json", "new"));
    EXPECT_EQ(FileUtil::ReadAllText(tmp / "a.json"), "new");
    // The full listing shows that the temporary file is gone once the write has returned.
    EXPECT_EQ(FileUtil::ListFilesRecursive(tmp.Path()), std::vector<std::string>{tmp / "a.json"});
    // The parent folder has to exist; it is not created on the way.
    EXPECT_FALSE(FileUtil::WriteAllTextAtomic(tmp / "missing/a.json", "x"));
}

TEST(FileUtil, AtomicWriteNeverWritesThroughAPlantedTemporaryOrLink) {
    TempFolder tmp;
    const std::string target = tmp / "victim";
    ASSERT_TRUE(FileUtil::WriteAllText(target, "keep"));
    // The link occupies the plain ".tmp" name. Writing to that name directly would follow it and
    // overwrite the target.
    ASSERT_EQ(::symlink(target.c_str(), (tmp / "prefs.json.tmp").c_str()), 0);
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "prefs.json.tmp-planted", "planted"));
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(tmp / "prefs.json", "new"));
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(tmp / "prefs.json", "newer"));
    EXPECT_EQ(FileUtil::ReadAllText(tmp / "prefs.json"), "newer");
    EXPECT_EQ(FileUtil::ReadAllText(target), "keep");
    // The four are prefs.json, the ".tmp" link, the ".tmp-planted" file and the target; the
    // listing counts a link as a file.
    EXPECT_EQ(FileUtil::ListFilesRecursive(tmp.Path()).size(), 4u);  // nothing left besides the planted ones

    // What interrupted or planted temporaries are left goes (a link without its target); other files stay.
    ASSERT_EQ(::symlink(target.c_str(), (tmp / "prefs.json.tmp-link").c_str()), 0);
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "prefs.json.bak", "x"));
    // The two are ".tmp-planted" and ".tmp-link". Only names that go on after ".tmp-" count as
    // leftovers, so the plain ".tmp" link stays, as does the ".bak" file.
    EXPECT_EQ(FileUtil::DeleteAtomicLeftovers(tmp / "prefs.json"), 2);
    EXPECT_EQ(FileUtil::ListFilesRecursive(tmp.Path()),
              (std::vector<std::string>{tmp / "prefs.json", tmp / "prefs.json.bak", tmp / "prefs.json.tmp", target}));
    EXPECT_EQ(FileUtil::ReadAllText(target), "keep");
}

TEST(FileUtil, FoldersCreateListMoveAndDelete) {
    TempFolder tmp;
    // Missing parents are created along with the last folder.
    ASSERT_TRUE(FileUtil::CreateDirectory(tmp / "a/b/c"));
    EXPECT_TRUE(FileUtil::CreateDirectory(tmp / "a/b/c"));  // already there
    EXPECT_TRUE(FileUtil::DirectoryExists(tmp / "a/b"));
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "a/b/c/deep.txt", "1"));
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "a/top.txt", "2"));
    // Only files are listed, with full paths in sorted order; the folders themselves do not
    // appear.
    EXPECT_EQ(FileUtil::ListFilesRecursive(tmp / "a"),
              (std::vector<std::string>{tmp / "a/b/c/deep.txt", tmp / "a/top.txt"}));

    ASSERT_TRUE(FileUtil::Move(tmp / "a/top.txt", tmp / "a/b/c/deep.txt"));  // replaces
    EXPECT_FALSE(FileUtil::FileExists(tmp / "a/top.txt"));
    EXPECT_EQ(FileUtil::ReadAllText(tmp / "a/b/c/deep.txt"), "2");

    // Deleting asks for the end state, so something already gone counts as success, for files and
    // folders alike.
    EXPECT_TRUE(FileUtil::DeleteFile(tmp / "a/b/c/deep.txt"));
    EXPECT_TRUE(FileUtil::DeleteFile(tmp / "a/b/c/deep.txt"));  // already gone
    EXPECT_TRUE(FileUtil::DeleteDirectory(tmp / "a"));
    EXPECT_FALSE(FileUtil::DirectoryExists(tmp / "a"));
    EXPECT_TRUE(FileUtil::DeleteDirectory(tmp / "a"));
}

TEST(FileUtil, FailuresComeBackAsFalseOrNone) {
    TempFolder tmp;
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "file", "x"));
    EXPECT_FALSE(FileUtil::ReadAllBytes(tmp / "missing"));
    EXPECT_FALSE(FileUtil::ReadAllText(tmp.Path()));  // a folder
    EXPECT_FALSE(FileUtil::WriteAllText(tmp / "missing/x", "x"));
    EXPECT_FALSE(FileUtil::WriteAllText(tmp.Path(), "x"));
    EXPECT_FALSE(FileUtil::CreateDirectory(tmp / "file/sub"));
    // An existing folder would be fine, but a file of that name is not.
    EXPECT_FALSE(FileUtil::CreateDirectory(tmp / "file"));
    // DeleteFile refuses a folder, although it returns true for a missing file.
    EXPECT_FALSE(FileUtil::DeleteFile(tmp.Path()));
    EXPECT_FALSE(FileUtil::Move(tmp / "missing", tmp / "other"));
    EXPECT_FALSE(FileUtil::FileLength(tmp / "missing"));
    EXPECT_FALSE(FileUtil::FileExists(tmp.Path()));
    EXPECT_FALSE(FileUtil::DirectoryExists(tmp / "file"));
    // A missing folder cannot be told from an empty one by this result.
    EXPECT_TRUE(FileUtil::ListFilesRecursive(tmp / "missing").empty());
}

TEST(FileUtil, CombineJoinsWithOneSeparator) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // A slash at the end of the first part is not doubled, and an absolute second part replaces
    // the first altogether.
    for (const auto& c : {Case{"data", "Video", "data/Video"}, Case{"data/", "x.enc", "data/x.enc"},
                          Case{"data", "/abs/y", "/abs/y"}, Case{"", "y", "y"}, Case{"x", "", "x"}}) {
        EXPECT_EQ(FileUtil::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
    }
}
