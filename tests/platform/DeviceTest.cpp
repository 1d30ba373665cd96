// The protected credential file: readable by its user only, kept apart from the settings store.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Prefs.h"
#include "engine/io/FileUtil.h"
#include "platform/device/Device.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::device::CredentialStore;

class Credentials : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
    }
};

TEST_F(Credentials, SecretsLiveInAFileOnlyTheirUserCanReadAndNeverInTheSettings) {
    auto& store = CredentialStore::Instance();
    EXPECT_FALSE(store.Read("chat").has_value());
    ASSERT_TRUE(store.Store("chat", "s3cret-value"));
    ASSERT_TRUE(store.Store("account", "token-2"));
    struct stat info {};
    ASSERT_EQ(::stat(store.file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(store.Read("chat").value_or(""), "s3cret-value");
    EXPECT_FALSE(std::filesystem::exists(store.file().string() + ".new"));

    ASSERT_TRUE(store.Delete("chat"));
    EXPECT_FALSE(store.Read("chat").has_value());
    EXPECT_EQ(CredentialStore(store.file()).Read("account").value_or(""), "token-2") << "read back by a new store";
    engine::Prefs::Save();
    const auto prefs = engine::FileUtil::ReadAllText(engine::Prefs::FilePath()).value_or("");
    EXPECT_EQ(prefs.find("token-2"), std::string::npos);
}

}  // namespace
