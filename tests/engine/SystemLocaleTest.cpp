/*
 * Checks how a locale string becomes a language name, first as a plain mapping and then through
 * the process environment. The mapping test is a table of inputs; the environment tests share a
 * fixture that saves LC_ALL, LC_MESSAGES and LANG, lets a test overwrite them, and puts them back.
 * The variables belong to the whole process, so tests running after these depend on that restore.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/SystemLocale.h"

namespace {

TEST(SystemLocale, LanguageOfALocaleValue) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Territory, encoding and modifier are ignored, and case does not matter: "FR_fr" gives
    // French. An empty value, "C" and "POSIX" give English, while a code that is not recognised
    // gives "Unknown".
    for (const auto& c : {Case{"fr_FR.UTF-8", "French"}, Case{"fr", "French"}, Case{"fr_CA", "French"},
                          Case{"de_AT.ISO-8859-1@euro", "German"}, Case{"es_ES@euro", "Spanish"},
                          Case{"pt_BR.utf8", "Portuguese"}, Case{"FR_fr", "French"}, Case{"ja_JP.eucJP", "Japanese"},
                          Case{"C", "English"}, Case{"C.UTF-8", "English"}, Case{"POSIX", "English"},
                          Case{"", "English"}, Case{"xx_YY", "Unknown"}, Case{"french", "Unknown"},
                          Case{"f", "Unknown"}}) {
        EXPECT_EQ(engine::LanguageOfLocale(c.locale), c.language) << c.locale;
    }
}

// Sets the three locale variables (nullopt: unset) for one test and restores them after.
class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // A variable that was not set leaves its slot empty, so TearDown unsets it again instead of
    // setting it to "".
    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
    }
    void TearDown() override { Set(saved_[0], saved_[1], saved_[2]); }
    static void Set(std::optional<std::string> all, std::optional<std::string> messages,
                    std::optional<std::string> lang) {
        // Same order as kNames, since one index walks both arrays.
        const std::optional<std::string>* values[] = {&all, &messages, &lang};
        for (int i = 0; i < 3; ++i) {
            if (*values[i]) setenv(kNames[i], (*values[i])->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }

private:
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvironment, MessagesFollowLcAllThenLcMessagesThenLang) {
    using std::nullopt;
    Set(nullopt, nullopt, "fr_FR.UTF-8");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "French");
    Set(nullopt, "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "German");
    Set("es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "Spanish");
    Set("", "", "fr_FR.UTF-8");  // set but empty counts as unset
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "French");
    Set(nullopt, nullopt, nullopt);
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "English");
}

}  // namespace
