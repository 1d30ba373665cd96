#pragma once
// One row of a chapter script. Rows are owned by their Story and shared by pointer with every
// handler: a handler that rewrites Line changes the row itself.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tavrek::Story {

struct Plot {
    int id = 0;
    std::string Type;
    std::string Expression;
    std::string Actor;
    std::string Line;
    // The script names Type, Actor or Line (a missing member is a fault of the row).
    bool hasType = true;
    bool hasActor = true;
    bool hasLine = true;

    bool IsCommand() const;
    // Actor lower-cased.
    std::string Keyword() const;
};

// Members are matched without regard to letter case; other members are ignored and a missing
// one leaves its field empty (0 for id). Throws on a non-object row and on an id beyond an int.
void from_json(const nlohmann::json& j, Plot& plot);
// The rows of a chapter script (a JSON array, nested at most engine::kMaxJsonDepth deep); throws
// when the text holds no array.
std::vector<Plot> ParsePlots(const std::string& text);

}  // namespace Tavrek::Story
