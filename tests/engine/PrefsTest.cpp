#include "engine/core/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/io/FileUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::FileUtil;
using engine::LogLevel;
using engine::Prefs;
using testing_support::LogCapture;
using testing_support::TempFolder;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Open(tmp.Path()); }
    void TearDown() override { Prefs::Close(); }

    void Reopen() {
        Prefs::Close();
        Prefs::Open(tmp.Path());
    }

    std::vector<std::string> CorruptCopies() const {
        std::vector<std::string> found;
        for (const auto& f : FileUtil::ListFilesRecursive(tmp.Path())) {
            if (f.find("prefs.json.corrupt-") != std::string::npos) found.push_back(f);
        }
        return found;
    }

    TempFolder tmp;
};

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

TEST_F(PrefsTest, EachKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    Prefs::SetInt("n", 5);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "text");

    EXPECT_EQ(Prefs::GetInt("n"), 5);
    EXPECT_EQ(Prefs::GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("n", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", 7), 7);
    EXPECT_EQ(Prefs::GetString("f"), "");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s"), 0.f);
    EXPECT_EQ(Prefs::GetInt("absent", 3), 3);

    Prefs::SetString("n", "now text");  // a write changes the key's type
    EXPECT_EQ(Prefs::GetInt("n", 9), 9);
    EXPECT_EQ(Prefs::GetString("n"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, ValuesSurviveCloseAndOpenExactly) {
    const std::vector<float> floats = {0.1f,
                                       -0.f,
                                       1207.5f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < floats.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetInt("max", std::numeric_limits<int>::max());
    const std::string awkward = std::string("quote\" back\\ nl\n nul") + '\0' + " end";
    Prefs::SetString("awkward", awkward);
    const std::string utf8Key = "книга/ChoiceVar_名前 🎲";
    Prefs::SetString(utf8Key, "مرحبا");
    Prefs::SetInt("", 42);

    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("max"));  // state dropped
    Prefs::Open(tmp.Path());

    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(Bits(Prefs::GetFloat("f" + std::to_string(i))), Bits(floats[i])) << floats[i];
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetString("awkward"), awkward);
    EXPECT_EQ(Prefs::GetString(utf8Key), "مرحبا");
    EXPECT_EQ(Prefs::GetInt(""), 42);
}

TEST_F(PrefsTest, DirtyTracksUnsavedChanges) {
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::SetInt("k", 1);
    EXPECT_TRUE(Prefs::IsDirty());
    ASSERT_TRUE(Prefs::SaveIfDirty());
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_NE(FileUtil::ReadAllText(Prefs::JournalPath())->find("\"k\""), std::string::npos);

    Prefs::SetInt("k", 1);  // unchanged
    Prefs::DeleteKey("absent");
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::SetFloat("z", 0.f);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetFloat("z", -0.f);  // a different float
    EXPECT_TRUE(Prefs::IsDirty());
}

TEST_F(PrefsTest, FailedSaveIsReportedAndStaysDirty) {
    Prefs::Close();
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "not-a-folder", "x"));
    Prefs::Open(tmp / "not-a-folder");
    Prefs::SetInt("k", 1);
    LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_FALSE(log.AtLevel(LogLevel::Error).empty());
}

TEST_F(PrefsTest, MissingFolderIsCreatedOnSave) {
    Prefs::Close();
    Prefs::Open(tmp / "new/data");
    Prefs::SetInt("k", 4);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(tmp / "new/data");
    EXPECT_EQ(Prefs::GetInt("k"), 4);
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> bad = {
        "",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"int\",",  // torn
        "not json",
        "[1,2]",
        "{\"values\":{}}",
        "{\"version\":99,\"values\":{}}",
        "{\"version\":1,\"values\":[]}",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"int\",\"value\":1.5}}}",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"int\",\"value\":4294967296}}}",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"float\",\"value\":\"abc\"}}}",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"float\",\"value\":1.0}}}",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"bool\",\"value\":true}}}",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"string\"}}}",
        "{\"version\":1,\"values\":{\"k\":{\"type\":\"string\",\"value\":\"\xff\"}}}",
        "{\"version\":1,\"values\":{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}}",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        Prefs::Close();
        for (const auto& f : CorruptCopies()) FileUtil::DeleteFile(f);
        ASSERT_TRUE(FileUtil::WriteAllText(tmp / "prefs.json", text));

        LogCapture log;
        Prefs::Open(tmp.Path());
        EXPECT_FALSE(Prefs::HasKey("k"));
        EXPECT_EQ(log.AtLevel(LogLevel::Error).size(), 1u);
        EXPECT_FALSE(FileUtil::FileExists(tmp / "prefs.json"));
        auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(FileUtil::ReadAllText(copies[0]), text);

        Prefs::SetInt("k", 1);  // the store works on
        ASSERT_TRUE(Prefs::Save());
        Reopen();
        EXPECT_EQ(Prefs::GetInt("k"), 1);
        FileUtil::DeleteFile(tmp / "prefs.json");
    }
}

// A child saves in a loop and reports on a pipe when each save starts and how long
// it took. The first round measures a save; each later round kills a fresh child at
// a different fraction of its first save. The file must then read cleanly, hold one
// whole generation, and hold at least the last finished one.
TEST_F(PrefsTest, ASettingsFileThatIsALinkIsNotReadAndASaveReplacesTheLinkOnly) {
    Prefs::SetInt("planted", 7);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    const std::string outside = tmp / "outside.json";
    ASSERT_TRUE(FileUtil::Move(tmp / "prefs.json", outside));
    ASSERT_EQ(::symlink(outside.c_str(), (tmp / "prefs.json").c_str()), 0);
    const std::string before = *FileUtil::ReadAllText(outside);
    Prefs::Open(tmp.Path());
    EXPECT_EQ(Prefs::GetInt("planted"), 0) << "not read through the link";
    Prefs::SetInt("mine", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(*FileUtil::ReadAllText(outside), before);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("mine"), 1);
}

TEST_F(PrefsTest, KillDuringSaveLeavesOldOrNewState) {
    using Clock = std::chrono::steady_clock;
    struct Report {
        int gen;
        bool finished;
        std::int64_t micros;
    };
    Prefs::Close();
    constexpr int kKeys = 40;
    constexpr int kKillPoints = 24;
    auto text = [](int gen) { return std::string(16 * 1024, static_cast<char>('a' + gen % 26)); };
    int saved = 0;
    std::int64_t saveMicros = -1;
    for (int round = 0; round <= kKillPoints; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto send = [&](Report r) {
                if (write(fds[1], &r, sizeof r) != sizeof r) _exit(4);
            };
            Prefs::Open(tmp.Path());
            for (int gen = Prefs::GetInt("gen") + 1;; ++gen) {
                for (int k = 0; k < kKeys; ++k) Prefs::SetInt("k" + std::to_string(k), gen);
                Prefs::SetString("text", text(gen));
                Prefs::SetInt("gen", gen);
                send({gen, false, 0});
                auto start = Clock::now();
                if (!Prefs::Save()) _exit(3);
                auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
                send({gen, true, took.count()});
            }
        }
        close(fds[1]);
        auto receive = [&] {
            Report r{};
            EXPECT_EQ(read(fds[0], &r, sizeof r), static_cast<ssize_t>(sizeof r));
            if (r.finished) saved = std::max(saved, r.gen);
            return r;
        };
        receive();  // first save started
        if (round == 0) {
            saveMicros = receive().micros;
            receive();  // second save started
        }
        const auto killAt = Clock::now() + std::chrono::microseconds(saveMicros * round / kKillPoints);
        while (Clock::now() < killAt) {
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

        LogCapture log;
        Prefs::Open(tmp.Path());
        EXPECT_TRUE(log.AtLevel(LogLevel::Error).empty());
        for (const auto& file : FileUtil::ListFilesRecursive(tmp.Path()))
            EXPECT_EQ(file.find(".tmp-"), std::string::npos) << "left by the killed save: " << file;
        const int gen = Prefs::GetInt("gen");
        ASSERT_GE(gen, saved);
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(Prefs::GetInt("k" + std::to_string(k), -1), gen);
        EXPECT_EQ(Prefs::GetString("text"), text(gen));
        Prefs::Close();
        EXPECT_TRUE(CorruptCopies().empty());
    }
}

namespace {

std::string Bytes(const std::string& path) { return FileUtil::ReadAllText(path).value_or("<missing>"); }

void CopyStore(const std::string& from, const std::string& to) {
    for (const char* name : {"/prefs.json", "/prefs.journal"}) {
        FileUtil::DeleteFile(to + name);
        if (FileUtil::FileExists(from + name)) {
            ASSERT_TRUE(FileUtil::WriteAllText(to + name, Bytes(from + name)));
        }
    }
}

}  // namespace

// Saves go to the journal; closing folds it into a document whose bytes are those a whole-store
// save of the same values writes, and a store left unfolded (as by a crash) opens the same.
TEST_F(PrefsTest, TheJournalReplaysToTheStoreAndFoldsIntoTheSameDocument) {
    TempFolder crashed;
    Prefs::SetInt("b", 2);
    Prefs::SetString("a", "x\"y");
    Prefs::SetFloat("c", 0.1f);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("b");
    Prefs::SetInt("d", -4);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteAll();
    Prefs::SetInt("e", 1);
    Prefs::SetString("a", "again");
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetString("e", "now text");
    Prefs::SetFloat("f", -0.f);
    Prefs::DeleteKey("a");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_FALSE(FileUtil::FileExists(tmp / "prefs.json")) << "no save wrote the document";
    CopyStore(tmp.Path(), crashed.Path());

    const std::string expected =
        R"({"values":{"e":{"type":"string","value":"now text"},"f":{"type":"float","value":"-0"}},"version":1})";
    Prefs::Close();
    EXPECT_EQ(Bytes(tmp / "prefs.json"), expected);
    EXPECT_EQ(Bytes(tmp / "prefs.journal"), "");
    for (const std::string& folder : {tmp.Path(), crashed.Path()}) {
        SCOPED_TRACE(folder);
        Prefs::Open(folder);
        EXPECT_EQ(Prefs::GetString("e"), "now text");
        EXPECT_EQ(Bits(Prefs::GetFloat("f", 1.f)), Bits(-0.f));
        EXPECT_FALSE(Prefs::HasKey("a") || Prefs::HasKey("b") || Prefs::HasKey("c") || Prefs::HasKey("d"));
        Prefs::Close();
        EXPECT_EQ(Bytes(folder + "/prefs.json"), expected);
    }
    Prefs::Open(tmp.Path());
}

// A save writes what it changed, whatever the size of the store.
TEST_F(PrefsTest, ASaveAppendsOnlyWhatChanged) {
    for (int i = 0; i < 5000; ++i) Prefs::SetString("flag" + std::to_string(i), "a value of some length");
    Reopen();  // folded: the document holds the 5000 keys
    const std::string document = Bytes(tmp / "prefs.json");
    Prefs::SetInt("flag17", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_LT(Bytes(tmp / "prefs.journal").size(), 100u);
    EXPECT_EQ(Bytes(tmp / "prefs.json"), document);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("flag17"), 1);
    EXPECT_EQ(Prefs::GetString("flag18"), "a value of some length");
}

// Each save sets every key to its number; a journal cut at any byte opens to the last save
// whose record is whole, never a mix, and the store saves on from there.
TEST_F(PrefsTest, AJournalCutAtAnyByteOpensToOneWholeSave) {
    constexpr int kKeys = 3;
    constexpr int kSaves = 4;
    Prefs::SetInt("k0", 0);
    Prefs::Close();  // the document holds save 0
    Prefs::Open(tmp.Path());
    std::vector<size_t> ends;
    for (int gen = 1; gen <= kSaves; ++gen) {
        for (int k = 0; k < kKeys; ++k) Prefs::SetInt("k" + std::to_string(k), gen);
        if (gen == 3) Prefs::SetString("long", std::string(40, 'x'));
        ASSERT_TRUE(Prefs::Save());
        ends.push_back(Bytes(tmp / "prefs.journal").size());
    }
    const std::string journal = Bytes(tmp / "prefs.journal");
    const std::string document = Bytes(tmp / "prefs.json");
    Prefs::Close();
    TempFolder cut;
    for (size_t size = 0; size <= journal.size(); ++size) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(FileUtil::WriteAllText(cut / "prefs.json", document));
        ASSERT_TRUE(FileUtil::WriteAllText(cut / "prefs.journal", journal.substr(0, size)));
        LogCapture log;
        Prefs::Open(cut.Path());
        const int whole = static_cast<int>(std::upper_bound(ends.begin(), ends.end(), size) - ends.begin());
        for (int k = 0; k < kKeys; ++k) {
            const int expected = k == 0 || whole > 0 ? whole : -1;  // save 0 set k0 only
            ASSERT_EQ(Prefs::GetInt("k" + std::to_string(k), -1), expected) << k;
        }
        EXPECT_EQ(Prefs::HasKey("long"), whole >= 3);
        EXPECT_TRUE(log.AtLevel(LogLevel::Error).empty());
        Prefs::SetInt("after", 1);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
        Prefs::Open(cut.Path());
        EXPECT_EQ(Prefs::GetInt("after"), 1);
        EXPECT_EQ(Prefs::GetInt("k0", -1), whole);
        Prefs::Close();
    }
    Prefs::Open(tmp.Path());
}

// A crash after a fold wrote the document but before the emptied journal reached the disk
// leaves the old records: read over the document they change nothing, and once new saves
// follow they are not read at all.
TEST_F(PrefsTest, RecordsAFoldLeftBehindAreNotReadOverNewerSaves) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("a", 2);
    Prefs::SetInt("b", 2);
    Prefs::SetInt("a", 3);
    ASSERT_TRUE(Prefs::Save());
    const std::string old = Bytes(tmp / "prefs.journal");
    Reopen();  // folded
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "prefs.journal", old));
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 3) << "the old records replayed over the fold";

    Reopen();  // folded again: the journal starts a new epoch
    Prefs::SetInt("a", 4);
    ASSERT_TRUE(Prefs::Save());
    const std::string fresh = Bytes(tmp / "prefs.journal");
    Prefs::Close();
    ASSERT_TRUE(FileUtil::WriteAllText(tmp / "prefs.journal", fresh + old));
    Prefs::Open(tmp.Path());
    EXPECT_EQ(Prefs::GetInt("a"), 4);
    EXPECT_EQ(Prefs::GetInt("b"), 2);
}
