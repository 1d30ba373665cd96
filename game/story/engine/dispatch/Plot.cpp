/*
 * Reads chapter scripts from JSON into rows and answers what kind of row one is. ParsePlots
 * converts the array element by element through from_json, and one row that throws fails the whole
 * script.
 */
#include "game/story/engine/dispatch/Plot.h"

#include <stdexcept>

#include "engine/json/JsonNumber.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Strings.h"

namespace Tavrek::Story {

bool Plot::IsCommand() const { return engine::ToLowerInvariant(Type) == "command"; }
std::string Plot::Keyword() const { return engine::ToLowerInvariant(Actor); }

void from_json(const nlohmann::json& j, Plot& plot) {
    if (!j.is_object()) throw std::invalid_argument("a row is not an object");
    plot = Plot{};
    // The marks default to true for rows built in code, so they are cleared here and set again per
    // member found.
    plot.hasType = plot.hasActor = plot.hasLine = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string key = engine::ToLowerInvariant(it.key());
        const auto& v = it.value();
        if (key == "id") {
            // An id that is not a number is passed over and leaves 0.
            if (!v.is_number()) continue;
            const auto id = engine::JsonInteger<int>(v);
            if (!id) throw std::out_of_range("a row id " + v.dump() + " is out of range");
            plot.id = *id;
            continue;
        }
        // A null member counts as missing. Other values that are not strings are kept as their
        // JSON text, so 5 becomes "5".
        if (v.is_null()) continue;
        const std::string text = v.is_string() ? v.get<std::string>() : v.dump();
        if (key == "type") plot.Type = text, plot.hasType = true;
        else if (key == "expression") plot.Expression = text;
        else if (key == "actor") plot.Actor = text, plot.hasActor = true;
        else if (key == "line") plot.Line = text, plot.hasLine = true;
    }
}

std::vector<Plot> ParsePlots(const std::string& text) {
    const auto json = engine::ParseJson(text);
    if (!json.is_array()) throw std::invalid_argument("a chapter script is a JSON array of rows");
    std::vector<Plot> plots;
    plots.reserve(json.size());
    for (const auto& row : json) plots.push_back(row.get<Plot>());
    return plots;
}

}  // namespace Tavrek::Story
