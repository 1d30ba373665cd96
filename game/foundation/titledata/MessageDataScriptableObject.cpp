/*
 * Turns one title-data row into a mail message, with a second parser for the reward list packed as
 * JSON inside a single cell. FromRow copies the plain columns, maps the type text to an enum
 * value, then lets ReadRewards append to the message's own list. Failures in the reward JSON end
 * there, while those in other columns reach the caller.
 */
#include "game/foundation/titledata/MessageDataScriptableObject.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonParse.h"

namespace {

using Json = TitleDataTable::Json;
using Row = TitleDataTable::Row;

constexpr std::string_view kRewardColumn = "RewardData(List String)";

// Each property of each object is one reward: name, then amount.
void ReadRewards(const Row& row, std::vector<MessageDataScriptableObject::RewardData>& rewards) {
    if (row.Cell(kRewardColumn) == nullptr) return;
    std::string text = row.JsonText(kRewardColumn);
    if (text.empty()) return;
    try {
        Json list;
        try {
            list = engine::ParseJson<Json>(text);
        } catch (const Json::parse_error& e) {
            // Turned into a row failure so the outer catch treats it like the other reward errors;
            // that catch does not name the JSON library's exception type.
            row.Fail(kRewardColumn, std::string("is not valid JSON: ") + e.what());
        }
        if (!list.is_array()) row.Fail(kRewardColumn, "is not a JSON array");
        // For [{"diamonds":50},7] the first pass stores diamonds 50, then element 2 is logged as
        // not an object and the message keeps that one reward.
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_object()) row.Fail(kRewardColumn, "element " + std::to_string(i + 1) + " is not an object");
            for (auto it = list[i].begin(); it != list[i].end(); ++it) {
                auto amount = TitleDataTable::ValueInteger(*it);
                if (!amount) row.Fail(kRewardColumn, "amount of " + it.key() + " " + it->dump() + " is not an integer");
                rewards.push_back({it.key(), *amount});
            }
        }
    } catch (const TitleDataTable::Failure& e) {
        engine::Debug::LogError(std::string("Error parsing reward data: ") + e.what() + " 😓");
    }
}

}  // namespace

MessageDataScriptableObject::MessageData MessageDataScriptableObject::MessageData::FromRow(const Row& row) {
    MessageData data;
    data.MessageID = row.JsonText("Id");
    data.Title = row.Localised("Title");
    data.DescripitionShort = row.Localised("DescripitionShort");
    data.Description = row.Localised("Description");
    data.StartDate = row.JsonText("StartDate");
    data.EndDate = row.JsonText("EndDate");
    data.IsDestory = row.Boolean("IsDestory");
    std::string type = row.JsonText("Type");
    if (type == "Notice") {
        // The leading :: is needed because the MessageType member hides the global class here.
        // Matching is exact, so "gift" only warns.
        data.MessageType = ::MessageType::Type::Notice;
    } else if (type == "Gift") {
        data.MessageType = ::MessageType::Type::Gift;
    } else if (type == "Popup") {
        data.MessageType = ::MessageType::Type::Popup;
    } else {
        engine::Debug::LogWarning("Unknown message type: " + type);
    }
    ReadRewards(row, data.RewardDatas);
    return data;
}
