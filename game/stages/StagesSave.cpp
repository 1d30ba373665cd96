/*
 * Turns the player's stage progress into JSON text and back. Reading fills a separate record and
 * hands it over only once each key it holds has passed its checks, so a caller gets either a whole
 * record or an empty one. Keys outside the five known ones travel as raw JSON text from reading to
 * the next writing.
 */
#include "game/stages/StagesSave.h"

#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/json/JsonParse.h"

namespace stages {

namespace {

// FromJson picks names from here by position for its error texts, so the order must stay as it is.
constexpr const char* kKeys[] = {"finishedStages", "ratings", "firstTimeRewardClaimedStages",
                                 "affectionRewardClaimedStages", "ratingMilestoneClaimed"};

std::vector<std::string> Ids(const nlohmann::json& value, const char* key) {
    if (!value.is_array()) throw std::runtime_error(std::string(key) + " is not a list");
    std::vector<std::string> ids;
    for (const auto& id : value) {
        if (!id.is_string()) throw std::runtime_error(std::string(key) + " holds a value that is not a text");
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

}  // namespace

std::string StagesSave::ToJson() const {
    // The ordered type keeps keys in insertion order; plain nlohmann::json would sort them by
    // name.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["finishedStages"] = finishedStages;
    // Created up front so that a save without ratings holds {} and not null.
    json["ratings"] = nlohmann::ordered_json::object();
    for (const auto& [id, rating] : ratings) json["ratings"][id] = rating;
    json["firstTimeRewardClaimedStages"] = firstTimeRewardClaimedStages;
    json["affectionRewardClaimedStages"] = affectionRewardClaimedStages;
    json["ratingMilestoneClaimed"] = nlohmann::ordered_json::array();
    for (bool claimed : ratingMilestoneClaimed) json["ratingMilestoneClaimed"].push_back(claimed);
    // The kept text is parsed back first, since assigning it directly would write a quoted string.
    for (const auto& [key, value] : otherKeys) json[key] = nlohmann::ordered_json::parse(value);
    return json.dump();
}

StagesSave::ReadResult StagesSave::FromJson(std::string_view text, StagesSave& out, std::string& error) {
    // Emptied before anything can fail, so every Malformed return leaves it empty.
    out = {};
    const auto json = engine::TryParseJson<nlohmann::ordered_json>(text, &error);
    if (json.is_discarded()) return ReadResult::Malformed;
    if (!json.is_object()) {
        error = "not a JSON object";
        return ReadResult::Malformed;
    }
    StagesSave read;
    try {
        for (const auto& [key, value] : json.items()) {
            if (key == "finishedStages") {
                read.finishedStages = Ids(value, kKeys[0]);
            } else if (key == "ratings") {
                if (!value.is_object()) throw std::runtime_error("ratings is not an object");
                for (const auto& [id, rating] : value.items()) {
                    // Parsing stores non-negative integers as unsigned, so -1 reaches the signed
                    // test and fails there, while 3.0 is neither kind and is refused. The range is
                    // checked before get<int>() because 4294967297 would narrow to 1 and pass for
                    // a rating.
                    const bool fits = rating.is_number_unsigned()  ? rating.get<std::uint64_t>() <= 3
                                      : rating.is_number_integer() ? rating.get<std::int64_t>() >= 0 &&
                                                                         rating.get<std::int64_t>() <= 3
                                                                   : false;
                    if (!fits) throw std::runtime_error("rating of " + id + " is not a star count from 0 to 3");
                    read.ratings.insert_or_assign(id, rating.get<int>());
                }
            } else if (key == "firstTimeRewardClaimedStages") {
                read.firstTimeRewardClaimedStages = Ids(value, kKeys[2]);
            } else if (key == "affectionRewardClaimedStages") {
                read.affectionRewardClaimedStages = Ids(value, kKeys[3]);
            } else if (key == "ratingMilestoneClaimed") {
                if (!value.is_array()) throw std::runtime_error("ratingMilestoneClaimed is not a list");
                for (const auto& flag : value) {
                    if (!flag.is_boolean()) throw std::runtime_error("ratingMilestoneClaimed holds a value that is not true or false");
                    read.ratingMilestoneClaimed.push_back(flag.get<bool>());
                }
            } else {
                read.otherKeys.emplace_back(key, value.dump());
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
        return ReadResult::Malformed;
    }
    out = std::move(read);
    // The result is still Read here, so callers must judge success by the return value and not by
    // an empty error.
    if (!out.otherKeys.empty()) error = "unknown key \"" + out.otherKeys.front().first + "\"";
    return ReadResult::Read;
}

}  // namespace stages
