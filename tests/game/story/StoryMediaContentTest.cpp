// Every background, music track, sound effect, prop and icon that a chapter of the built-in book
// names (every option of a choice token included) is listed in the content catalogue with its kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene/Resources.h"
#include "engine/io/FileUtil.h"
#include "game/story/engine/dispatch/Plot.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace storymedia_test {
namespace {

using Tavrek::Story::Plot;
using Tavrek::Story::StoryText::Words;

// "{Name_choiceNN|i}" read with the options of the chapter's "createsvar" rows whose variable
// begins with Name.
std::vector<std::string> Expand(const std::string& name, const std::vector<Plot>& rows) {
    const size_t open = name.find('{'), bar = name.find('|'), close = name.find('}');
    // A name without a brace is already a media name and comes back alone. The positions found
    // above may then be npos, so nothing may use them before this return.
    if (open == std::string::npos) return {name};
    // For "{who_choice01|0}" this takes the three letters between the brace and "_choice", "who".
    const std::string variable = name.substr(open + 1, name.find("_choice") - open - 1);
    const size_t index = std::stoul(name.substr(bar + 1, close - bar - 1));
    std::vector<std::string> names;
    for (const auto& row : rows) {
        const auto words = Words(row.Line);
        // The variable is matched by its beginning, so several rows can match and each can add a
        // name. The third word is not looked at, and the value starts at the fourth.
        if (words.size() < 4 || words[0] != "createsvar" || words[1].rfind(variable, 0) != 0) continue;
        std::string value;
        for (size_t i = 3; i < words.size(); ++i) value += (i > 3 ? " " : "") + words[i];
        std::vector<std::string> options;
        for (size_t from = 0;;) {
            const size_t slash = value.find('/', from);
            // On the last part slash is npos, and substr cuts the oversized count at the end of
            // the text. "Aizen/him" gives "Aizen" and "him".
            options.push_back(value.substr(from, slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        if (index < options.size()) names.push_back(name.substr(0, open) + options[index] + name.substr(close + 1));
    }
    return names;
}

TEST(StoryMediaContent, EveryMediaNameOfTheBuiltInChaptersIsInTheCatalogue) {
    const auto catalogue = nlohmann::json::parse(
        *engine::FileUtil::ReadAllText(engine::Resources::ContentRoot() + "/addressables/catalogue.json"));
    std::map<std::string, std::string> kinds;
    for (const auto& entry : catalogue.at("entries")) kinds[entry.at("key")] = entry.at("kind");
    const std::map<std::string, std::string> kindOf = {
        {"@bg", "sprite"}, {"@req", "sprite"}, {"@icon", "sprite"}, {"@bgm", "audio"}, {"@sfx", "audio"}};

    std::set<std::string> named;
    for (const auto& language : {"0", "1"}) {
        const std::string folder = engine::Resources::ContentRoot() + "/resources/Offline1/" + language;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().filename() == "SoundTable.json") continue;
            const auto rows = Tavrek::Story::ParsePlots(*engine::FileUtil::ReadAllText(file.path().string()));
            for (const auto& row : rows) {
                const auto kind = kindOf.find(row.Keyword());
                if (!row.IsCommand() || kind == kindOf.end()) continue;
                const auto words = Words(row.Line);
                // An icon row names its icon first; the other keywords name their media last, as
                // "castle" in "fades in castle".
                const std::string word = kind->first == "@icon" ? words.front() : words.back();
                if (word == "out" || word == "hides" || word == "stops") continue;
                // Only rows of the same file are searched, so a variable must be created in the
                // chapter that uses it.
                const auto names = Expand(word, rows);
                // An empty list would skip the loop below and let an unresolved variable pass
                // unnoticed.
                EXPECT_FALSE(names.empty()) << file.path() << ": " << row.Line;
                for (const auto& name : names) {
                    named.insert(name);
                    // A name not in the catalogue makes operator[] add an empty kind, which
                    // differs from both "sprite" and "audio", so the check fails and prints the
                    // name.
                    EXPECT_EQ(kinds[name], kind->second) << file.path() << ": " << name;
                }
            }
        }
    }
    // Guards against a run that passes because it expanded only one option or found no rows.
    EXPECT_TRUE(named.contains("bg_inn") && named.contains("bg_lighthouse")) << "both options of the home choice";
}

}  // namespace
}  // namespace storymedia_test
