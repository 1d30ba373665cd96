/*
 * Guards the nesting limit for JSON, both in text before it is parsed and in values built in
 * memory. Generated inputs sit exactly at the limit, one level over it and far beyond. All parser
 * failures must come out in one form: a discarded value with a message, or a parse_error.
 */
#include "engine/json/JsonParse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Alternates arrays and objects, then closes them in reverse order; depth 3 gives [{"k":[1]}].
std::string Nested(size_t depth, std::string inner = "1") {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += inner;
    for (size_t i = depth; i-- > 0;) text += i % 2 ? "}" : "]";
    return text;
}

TEST(JsonParse, NestingIsBoundedOutsideStringsOnly) {
    struct Case {
        std::string text;
        bool refused;
    } cases[] = {
        {Nested(engine::kMaxJsonDepth), false},
        {Nested(engine::kMaxJsonDepth + 1), true},
        {Nested(100000), true},
        {Nested(engine::kMaxJsonDepth, "\"[[[[{{{{\\\"[[[[\""), false},  // brackets and an escaped quote in a string
        {"[" + std::string(200, '1') + "]", false},
        {R"({"a":[1,2],"b":{"c":[]}})", false},
    };
    for (const auto& c : cases) {
        // Shortened because the deepest case runs to hundreds of thousands of characters.
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_EQ(engine::FindJsonTooDeep(c.text) != std::string::npos, c.refused);
        std::string error;
        auto parsed = engine::TryParseJson(c.text, &error);
        EXPECT_EQ(parsed.is_discarded(), c.refused);
        if (c.refused) {
            EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
            EXPECT_THROW(engine::ParseJson<nlohmann::ordered_json>(c.text), nlohmann::json::parse_error);
        } else {
            // Accepted text must give the same value as the library's own parser.
            EXPECT_EQ(engine::ParseJson(c.text).dump(), nlohmann::json::parse(c.text).dump());
        }
    }
    std::string error;
    EXPECT_TRUE(engine::TryParseJson("{oops", &error).is_discarded());
    EXPECT_NE(error.find("parse error"), std::string::npos);
    // The parser reports a number too large for a double as out_of_range: once it escaped the callers.
    EXPECT_TRUE(engine::TryParseJson(R"({"Amount": 5e308})", &error).is_discarded());
    EXPECT_NE(error.find("number overflow parsing '5e308'"), std::string::npos) << error;
    // The throwing form turns the library's out_of_range into parse_error, so callers need to
    // catch only one type.
    EXPECT_THROW(engine::ParseJson("[-1e400]"), nlohmann::json::parse_error);
}

TEST(JsonParse, BuiltValuesAreMeasuredWithoutRecursion) {
    nlohmann::json deep = 1;
    // Every round wraps the previous value in one more array. Measuring this with a recursive walk
    // could exhaust the stack.
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    EXPECT_TRUE(engine::JsonTooDeep(deep));
    auto bounded = engine::ParseJson(Nested(engine::kMaxJsonDepth));
    EXPECT_FALSE(engine::JsonTooDeep(bounded));
    // The bounded value sits exactly at the limit, so one more object around it is too deep.
    EXPECT_TRUE(engine::JsonTooDeep(nlohmann::json{{"wrapped", bounded}}));
    EXPECT_FALSE(engine::JsonTooDeep(nlohmann::json("text")));
}

}  // namespace
