/*
 * Checks Format's numbered items, with their alignment and format parts, and what happens to items
 * it cannot fill. Such items stay in the text as written, and a warning goes through Debug, where
 * a listener counts them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"

namespace {

using engine::Format;

TEST(Format, CompositeItems) {
    const std::string text = "text";
    const struct {
        // Each row wraps its call in a function because the argument types differ from row to row.
        // A positive width pads on the left and a negative one on the right. Width counts
        // characters, not bytes: the two accented letters take four bytes but still get one space
        // to reach 3.
        std::function<std::string()> format;
        const char* expected;
    } cases[] = {
        {[] { return Format("{0}", 5); }, "5"},
        {[] { return Format("{0:00}:{1:00}", 5, 7); }, "05:07"},
        {[] { return Format("{0:D2}:{1:D2}", 125, 3); }, "125:03"},
        {[] { return Format("{1}{0}{1}", "a", 'b'); }, "bab"},
        {[] { return Format("{{{0}}} {{}}", 1); }, "{1} {}"},
        {[] { return Format("{0,5}|{1,-4}|", "ab", "cd"); }, "   ab|cd  |"},
        {[] { return Format("{0 , 3}", 7); }, "  7"},
        {[] { return Format("{0,3}|", "\u00E9\u00E9"); }, " \u00E9\u00E9|"},
        {[&] { return Format("{0} {1} {2} {3}", true, text, 1.5f, std::string_view("v")); }, "True text 1.5 v"},
        {[] { return Format("{0:F2} {0:P2} {0:0.#}", 0.5); }, "0.50 50.00 % 0.5"},
        {[] { return Format("{0}", 1e7f); }, "1E+07"},
        {[] { return Format("{0}", static_cast<const char*>(nullptr)); }, ""},
        {[] { return Format("no items"); }, "no items"},
        {[] { return std::to_string(Format("{0,-999999}", 1).size()); }, "999999"},  // the widest alignment
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].format(), cases[i].expected) << "case " << i;
}

TEST(Format, BadItemsStayAsWrittenWithOneWarningPerFormat) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"a {2} b", "a {2} b"},   {"a {1:D2} b", "a {1:D2} b"}, {"{x} {0}", "{x} 1"}, {"{ {0}", "{ 1"},
        {"{0} {1", "1 {1"},       {"{0} }", "1 }"},             {"{0:{}", "{0:{}"},   {"{0,}", "{0,}"},
        {"{0,1000000}", "{0,1000000}"}, {"{0,-1000000}", "{0,-1000000}"}, {"{1000000}", "{1000000}"},
    };
    // Warnings are remembered for the whole process: a fresh tail keeps each format new.
    static int run = 0;
    // The number changes if the test is repeated in one process; with the same texts again, no
    // warnings would arrive.
    const std::string tail = " #" + std::to_string(++run);
    std::vector<engine::LogEntry> warnings;
    const int id = engine::Debug::AddListener([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Warning) warnings.push_back(e);
    });
    // One bad item does not spoil the rest: "{x} {0}" still fills in its second item. "{1:D2}"
    // fails because argument 1 is 1.5, not an integer.
    for (const auto& c : cases) EXPECT_EQ(Format(c.format + tail, 1, 1.5), c.expected + tail) << c.format;
    const size_t afterFirstPass = warnings.size();
    for (const auto& c : cases) Format(c.format + tail, 1, 1.5);
    // The listener holds a reference to the local vector, so it has to go before the test ends.
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(afterFirstPass, std::size(cases));
    EXPECT_EQ(warnings.size(), afterFirstPass) << "a second use of the same format warns again";
}

}  // namespace
