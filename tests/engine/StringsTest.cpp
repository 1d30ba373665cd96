#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/Random.h"
#include "engine/text/Strings.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(Strings, SplitKeepsEmptyPiecesUnlessAsked) {
    EXPECT_EQ(engine::Split("a  b", ' '), (Pieces{"a", "", "b"}));
    EXPECT_EQ(engine::Split(" a ", ' '), (Pieces{"", "a", ""}));
    EXPECT_EQ(engine::Split("", ' '), (Pieces{""}));
    EXPECT_EQ(engine::Split("One. Two. . Three.", ". ", false), (Pieces{"One", "Two", "", "Three."}));
    EXPECT_EQ(engine::Split("One. Two. . Three.", ". ", true), (Pieces{"One", "Two", "Three."}));
    EXPECT_EQ(engine::Split("", ". ", true), (Pieces{}));
    EXPECT_EQ(engine::Split("abc", "", false), (Pieces{"abc"}));
}

TEST(Strings, InvariantCaseMapping) {
    EXPECT_EQ(engine::ToLowerInvariant("Hello \u00C0\u00C9\u00DE \u0391\u03A3\u0386 \u041F\u0401 \u01CD \u0178 \uFF21"),
              "hello \u00E0\u00E9\u00FE \u03B1\u03C3\u03AC \u043F\u0451 \u01CE \u00FF \uFF41");
    EXPECT_EQ(engine::ToUpperInvariant("stra\u00DFe \u00FF \u03C2 \u00B5 \u0456 \u1EA1 \u00F7"),
              "STRA\u00DFE \u0178 \u03A3 \u039C \u0406 \u1EA0 \u00F7");
    EXPECT_EQ(engine::ToLowerInvariant("\u4F60\u597D \u0130 \xFF\xC3"), "\u4F60\u597D \u0130 \xFF\xC3")
        << "unmapped characters and malformed bytes pass through";
    EXPECT_EQ(engine::ToLowerInvariant("@Tag Z_[a]@ 09"), "@tag z_[a]@ 09");
    EXPECT_EQ(engine::ToUpperInvariant("@tag z_{A}` 09"), "@TAG Z_{A}` 09");
}

TEST(Strings, OrdinalSearchAndReplace) {
    EXPECT_TRUE(engine::Contains("\u4F60\u597D\u4E16\u754C", "\u597D\u4E16"));
    EXPECT_FALSE(engine::Contains("abc", "B"));
    EXPECT_TRUE(engine::StartsWith("prefix_rest", "prefix_"));
    EXPECT_TRUE(engine::EndsWith("name.png", ".png"));
    EXPECT_EQ(engine::ReplaceAll("{n}\u8BF4\uFF1A{n}!", "{n}", "\u5C0F\u660E"), "\u5C0F\u660E\u8BF4\uFF1A\u5C0F\u660E!");
    EXPECT_EQ(engine::ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(engine::ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, UnicodeWhiteSpaceAndCharacterCounts) {
    EXPECT_EQ(engine::Trim("\u3000 \t\u4F60 \u597D\u00A0\n"), "\u4F60 \u597D");
    EXPECT_EQ(engine::Trim(" \u2003 "), "");
    EXPECT_TRUE(engine::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(engine::IsNullOrWhiteSpace("\u2003\u2028 "));
    EXPECT_FALSE(engine::IsNullOrWhiteSpace(" x"));

    EXPECT_EQ(engine::Utf8Length("\u4F60\u597Da"), 3u);
    EXPECT_EQ(engine::Utf8Length("\U0001F600"), 1u);
    EXPECT_EQ(engine::Utf8Length("a\xFF\xE4\xBD"), 4u) << "each malformed byte counts once";

    EXPECT_EQ(engine::Utf8Substring("\u4F60\u597D\u4E16\u754C", 1, 2), "\u597D\u4E16");
    EXPECT_EQ(engine::Utf8Substring("\u4F60\u597D", 1), "\u597D");
    EXPECT_EQ(engine::Utf8Substring("abc", 1, 99), "bc");
    EXPECT_EQ(engine::Utf8Substring("abc", 5, 1), "");
}

TEST(Strings, GuidsAreVersion4AndFollowTheSeed) {
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    engine::Random::InitState(7);
    const std::string first = engine::NewGuid();
    std::set<std::string> seen{first};
    for (int i = 0; i < 50; ++i) {
        const std::string guid = engine::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 51u);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::NewGuid(), first);
}

TEST(Strings, EscapeDataStringKeepsOnlyUnreserved) {
    EXPECT_EQ(engine::EscapeDataString("Aa0-._~ +/?&=\u00E9"), "Aa0-._~%20%2B%2F%3F%26%3D%C3%A9");
}

}  // namespace
