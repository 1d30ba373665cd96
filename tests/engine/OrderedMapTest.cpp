#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/OrderedMap.h"

namespace {

using Map = engine::OrderedMap<std::string, int>;

std::vector<std::pair<std::string, int>> Items(const Map& map) {
    return {map.begin(), map.end()};
}

TEST(OrderedMap, KeepsFirstInsertPositionThroughAssignAndErase) {
    Map map;
    map.insert("c", 1);
    map.insert("a", 2);
    map["b"] = 3;
    map.insert_or_assign("a", 20);
    EXPECT_FALSE(map.insert("c", 99).second) << "insert leaves an existing key alone";
    map["c"] += 10;
    EXPECT_EQ(Items(map), (std::vector<std::pair<std::string, int>>{{"c", 11}, {"a", 20}, {"b", 3}}));

    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    map.insert("a", 5);
    EXPECT_EQ(Items(map), (std::vector<std::pair<std::string, int>>{{"c", 11}, {"b", 3}, {"a", 5}}));
    EXPECT_TRUE(map.contains("b"));
    EXPECT_EQ(map.find("zz"), map.end());
    EXPECT_EQ(map.at("b"), 3);
    EXPECT_THROW(map.at("zz"), std::out_of_range);

    map.erase(map.find("c"));
    EXPECT_EQ(map.size(), 2u);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains("b"));
}

TEST(OrderedMap, CopiesAreIndependent) {
    Map original{{"x", 1}, {"y", 2}};
    Map copy = original;
    copy["x"] = 100;
    copy.erase("y");
    copy["z"] = 3;
    EXPECT_EQ(Items(original), (std::vector<std::pair<std::string, int>>{{"x", 1}, {"y", 2}}));
    EXPECT_EQ(Items(copy), (std::vector<std::pair<std::string, int>>{{"x", 100}, {"z", 3}}));
    original = copy;
    EXPECT_TRUE(original == copy);
    Map moved = std::move(copy);
    moved["w"] = 4;
    EXPECT_EQ(moved.find("x")->second, 100);
    EXPECT_EQ(moved.size(), 3u);
}

}  // namespace
