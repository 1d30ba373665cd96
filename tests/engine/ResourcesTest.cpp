#include "engine/core/scene/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "engine/io/FileUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::FileUtil;
using engine::LogLevel;
using engine::Resources;
using testing_support::LogCapture;
using testing_support::TempFolder;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FileUtil::CreateDirectory(tmp / "resources/Offline1"));
        ASSERT_TRUE(FileUtil::CreateDirectory(tmp / "resources/folder.txt"));
        for (const auto& [file, text] : std::vector<std::pair<std::string, std::string>>{
                 {"resources/Config - Dev.json", "{\"env\":\"dev\"}"},
                 {"resources/Offline1/chapter1.txt", "row 1"},
                 {"resources/Offline1/chapter1.5.csv", "a,b"},
                 {"resources/order.txt", "txt"},
                 {"resources/order.json", "json"},
                 {"resources/order2.csv", "csv"},
                 {"resources/order2.bytes", "bytes"},
                 {"resources/notes.md", "no such kind"},
                 {"secret.txt", "outside"},
             }) {
            ASSERT_TRUE(FileUtil::WriteAllText(tmp / file, text));
        }
        Resources::SetContentRoot(tmp.Path());
    }
    void TearDown() override { Resources::SetContentRoot(""); }

    TempFolder tmp;
};

}  // namespace

TEST_F(ResourcesTest, FindsByPathWithoutExtensionInKindOrder) {
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    for (const auto& c : std::vector<Case>{
             {"Config - Dev", "{\"env\":\"dev\"}"},
             {"Offline1/chapter1", "row 1"},
             {"Offline1/chapter1.5", "a,b"},  // a dot in the name
             {"order", "txt"},
             {"order2", "csv"},
             {"Config - Local", std::nullopt},
             {"notes", std::nullopt},
             {"folder", std::nullopt},
             {"Offline1", std::nullopt},
         }) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        EXPECT_EQ(Resources::Exists(c.path), c.text.has_value()) << c.path;
    }
}

TEST_F(ResourcesTest, LoadBytesKeepsBinaryContent) {
    const std::vector<std::uint8_t> bytes = {0, 0xff, 0x80, 0};
    ASSERT_TRUE(FileUtil::WriteAllBytes(tmp / "resources/blob.bytes", bytes));
    EXPECT_EQ(Resources::LoadBytes("blob"), bytes);
    EXPECT_FALSE(Resources::LoadBytes("absent"));
}

TEST_F(ResourcesTest, PathsLeavingTheFolderAreRefusedWithAWarning) {
    const std::string absolute = tmp / "secret";
    for (const std::string& path :
         {std::string("../secret"), std::string("Offline1/../../secret"), absolute, std::string("")}) {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::LoadBytes(path)) << path;
        EXPECT_EQ(log.AtLevel(LogLevel::Warning).size(), 3u) << path;
    }
}

TEST(ResourcesRoot, DefaultsToTheEnvironmentThenTheSourceTree) {
    const char* saved = getenv("TAVREK_CONTENT");
    const std::string before = saved ? saved : "";
    Resources::SetContentRoot("");

    setenv("TAVREK_CONTENT", "/somewhere/content", 1);
    EXPECT_EQ(Resources::ContentRoot(), "/somewhere/content");
    unsetenv("TAVREK_CONTENT");
    EXPECT_EQ(Resources::ContentRoot(), std::string(TAVREK_SOURCE_DIR) + "/content");
    Resources::SetContentRoot("/set/by/host");
    EXPECT_EQ(Resources::ContentRoot(), "/set/by/host");

    Resources::SetContentRoot("");
    if (saved) setenv("TAVREK_CONTENT", before.c_str(), 1);
}
