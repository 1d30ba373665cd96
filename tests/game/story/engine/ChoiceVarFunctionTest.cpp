// Choice-variable tokens, the lists of every form a text could take, and saving a pick.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Prefs;
using Strings = std::vector<std::string>;

// Checks how tokens such as {her_choice01|0} turn into text, how all possible texts are listed,
// and what saving a pick writes to Prefs. Under the prefix "B", a menu's options are stored under
// its name plus a letter, as in "hera" and "herb", and its picks under the name plus "_choice01"
// and up. A value holds its forms separated by "/", and the number after "|" selects one, counted
// from 0. SetUp stores two options and a pick equal to the first, which the tests share.
class ChoiceVars : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        Prefs::SetString("B/ChoiceVar_hera", "Ann/she");
        Prefs::SetString("B/ChoiceVar_herb", "Ben/he");
        Prefs::SetString("B/ChoiceVar_her_choice01", "Ann/she");
    }
};

// With "Ann/she" stored, form 0 is "Ann" and form 1 "she"; spaces around the number do not matter.
TEST_F(ChoiceVars, TokensAreReplacedByTheFormOfTheStoredValue) {
    struct Case {
        std::string line, expected;
    };
    for (const auto& [line, expected] : std::vector<Case>{
             {"no braces", "no braces"},
             {"{her_choice01|0} and {her_choice01|0}", "Ann and Ann"},
             {"{her_choice01|1}", "she"},
             {"{her_choice01|5}", "Ann/she"},       // no such form: the whole value
             {"{never|0}", "Ken"},                  // never stored
             {"{a {her_choice01|0}", "{a Ann"},     // a later "{" moves the start
             {"{her_choice01|0} said {no", "Ann said {no"},  // an unclosed "{" collects nothing
             {"{her_choice01| 1 }", "she"},
         })
        EXPECT_EQ(ChoiceVarFunction::ReturnPlotLine(line, "B"), expected) << line;
    EXPECT_EQ(ChoiceVarFunction::ReturnCharName("{her_choice01|0}", "B"), "Ann");
    EXPECT_EQ(ChoiceVarFunction::ReturnCharName("Ann", "B"), "Ann");
}

TEST_F(ChoiceVars, MalformedTokensLeaveTheTextAsItIsWithOneErrorPerText) {
    // A close without an open, a token without a form number, and a number that is not one.
    for (const std::string line : {"a } b", "{her_choice01}", "{her_choice01|x}"}) {
        // Cleared for each text, since the count below is per text: two calls with the same line
        // must give one error between them.
        logs().Clear();
        EXPECT_EQ(ChoiceVarFunction::ReturnPlotLine(line, "B"), line);
        EXPECT_EQ(ChoiceVarFunction::ReturnPlotLine(line, "B"), line);  // the next subscriber on the same row
        EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 1) << line;
        EXPECT_TRUE(ChoiceVarFunction::ReturnAllOptionsPlotLine(line, "B").empty());
    }
}

TEST_F(ChoiceVars, AllFormsListTheOptionsOfTheMenuAndKenForTheLettersNotStored) {
    // Letters a and b are stored, so form 1 gives "Ken" for each of c, d and e, while form 0 lists
    // it once.
    EXPECT_EQ(ChoiceVarFunction::GetChoiceVarAllOptionsValue("B", "{her_choice01|1}"),
              (Strings{"she", "he", "Ken", "Ken", "Ken"}));
    EXPECT_EQ(ChoiceVarFunction::GetChoiceVarAllOptionsValue("B", "{her_choice01|0}"), (Strings{"Ann", "Ben", "Ken"}));
    EXPECT_EQ(ChoiceVarFunction::ReturnAllOptionsPlotLine("bg_{her_choice01|0}", "B"),
              (Strings{"bg_Ann", "bg_Ben", "bg_Ken"}));
    // The text around the token, even a stray "{", is kept in every form.
    EXPECT_EQ(ChoiceVarFunction::ReturnAllOptionsPlotLine("bg_{her_choice01|0}{", "B"),
              (Strings{"bg_Ann{", "bg_Ben{", "bg_Ken{"}));
    // Without a complete token the list is empty, and this counts as no error.
    EXPECT_TRUE(ChoiceVarFunction::ReturnAllOptionsPlotLine("plain", "B").empty());
    EXPECT_TRUE(ChoiceVarFunction::ReturnAllOptionsPlotLine("open { only", "B").empty());
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(ChoiceVars, OptionValuesThatNameEachOtherAreFollowedABoundedDepth) {
    Prefs::SetString("B/ChoiceVar_loopa", "{loop_choice01|0}");
    const auto forms = ChoiceVarFunction::GetChoiceVarAllOptionsValue("B", "{loop_choice01|0}");
    EXPECT_EQ(forms, Strings{"Ken"});
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "nest deeper than"));
    // loop_choice01 has no stored value of its own, so plain replacement gives "Ken" and never
    // looks at option a.
    EXPECT_EQ(ChoiceVarFunction::ReturnPlotLine("{loop_choice01|0}", "B"), "Ken") << "one pass of replacement";
}

TEST_F(ChoiceVars, OneTextLooksUpABoundedNumberOfValuesWithOneErrorForTheRest) {
    // Five options naming each other: eight levels of five letters unbounded.
    for (const char* letter : {"a", "b", "c", "d", "e"}) Prefs::SetString(std::string("B/ChoiceVar_loop") + letter, "{loop_choice01|0}");
    // Five letters over eight levels would be 5^8 = 390,625 lookups at the deepest level alone;
    // the bound is 256 for the whole text.
    const auto forms = ChoiceVarFunction::ReturnAllOptionsPlotLine("bg_{loop_choice01|0}_{her_choice01|0}", "B");
    EXPECT_TRUE(forms.empty()) << "no form gets past the loop";
    EXPECT_LE(logs().Count("need var "), ChoiceVarFunction::kMaxLookups);
    EXPECT_EQ(logs().Count("stop after 256 lookups"), 1);
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 2) << "the stop and the depth, once each";

    // A line of many tokens: the same token once, distinct ones up to the bound.
    std::string same, distinct;
    for (int i = 0; i < 5000; ++i) same += "{her_choice01|0}", distinct += "{v" + std::to_string(i) + "|0}";
    // 5000 tokens become 15,000 characters, far beyond 256 replacements: a repeated token uses up
    // one lookup.
    EXPECT_EQ(ChoiceVarFunction::ReturnPlotLine(same, "B").size(), 3u * 5000);
    logs().Clear();
    const std::string line = ChoiceVarFunction::ReturnPlotLine(distinct, "B");
    std::string replaced;
    for (int i = 0; i < ChoiceVarFunction::kMaxLookups; ++i) replaced += "Ken";
    // v0 to v255 use up the 256 lookups. The 8 extra characters are the token {v256|0}, the first
    // one left as written.
    EXPECT_EQ(line.substr(0, replaced.size() + 8), replaced + "{v256|0}");
    // 256 times "Ken" is 768 characters, followed by the unreplaced rest from v256 on.
    EXPECT_EQ(line.size(), replaced.size() + distinct.size() - distinct.find("{v256|0}"));
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 1);
}

TEST_F(ChoiceVars, APickSavesThePickedValueThenTheOthersUpToTheFirstGap) {
    Prefs::SetString("B/ChoiceVar_mena", "A");
    Prefs::SetString("B/ChoiceVar_menb", "B {her_choice01|0}");
    Prefs::SetString("B/ChoiceVar_menc", "C");
    Prefs::SetString("B/ChoiceVar_mene", "E");  // after the gap at "d"
    // The pick goes to choice01, with the token inside it resolved to "B Ann". The others follow
    // in letter order without the pick, a then c, and the missing d ends the list, so e is not
    // saved.
    ChoiceVarFunction::SaveChoiceVar({"menb", 0, "B", nullptr}, "B", "men");
    EXPECT_EQ(Prefs::GetString("B/ChoiceVar_men_choice01"), "B Ann");
    EXPECT_EQ(Prefs::GetString("B/ChoiceVar_men_choice02"), "A");
    EXPECT_EQ(Prefs::GetString("B/ChoiceVar_men_choice03"), "C");
    EXPECT_FALSE(Prefs::HasKey("B/ChoiceVar_men_choice04"));
    EXPECT_FALSE(Prefs::HasKey("B/StoryVersion")) << "a single form never picks a version";
}

TEST_F(ChoiceVars, AVersionedOptionPicksTheStoryVersionThroughTheBackedUpSettings) {
    // The manager has to exist, and gets a frame to start, before the pick, because its key list
    // is what the last check reads.
    auto& data = engine::CreateGameObject("Data").AddComponent<PlayFabUserDataManager>();
    RunFrames(1);
    Prefs::SetString("B/ChoiceVar_vera", "Old road/chapter version 1");
    Prefs::SetString("B/ChoiceVar_verb", "New road/chapter version 2");
    // The second form of the picked option, "chapter version 2", is what becomes "v2".
    ChoiceVarFunction::SaveChoiceVar({"verb", 0, "New road", nullptr}, "B", "ver");
    EXPECT_EQ(Prefs::GetString("B/StoryVersion"), "v2");
    for (const std::string key : {"B/StoryVersion", "B/ChoiceVar_ver_choice01", "B/ChoiceVar_ver_choice02"})
        EXPECT_TRUE(data.localPlayerPrefsKeys.Find(key).has_value()) << key << " is in the backup";
}

}  // namespace
