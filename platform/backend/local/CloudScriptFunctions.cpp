/*
 * Holds two functions that change a player's items from a JSON argument, and the table that finds
 * a built-in function by name. Both check the argument, change holdings through the context's
 * PlayerInventory and answer with the new counts. They refuse by throwing and undo nothing
 * themselves: the transaction around the call drops whatever was changed before the throw. The
 * card grant also asks the context for an earlier answer before it changes anything, and keeps its
 * own answer once the grant is done.
 */
#include "platform/backend/local/CloudScriptFunctions.h"

#include <fmt/format.h>

#include <set>

#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/CardGrowthFunctions.h"
#include "platform/backend/local/CloudScriptContext.h"
#include "platform/backend/local/LocalContent.h"
#include "platform/backend/local/PlayerInventory.h"

namespace platform::backend {

Json ModifyItem(CloudScriptContext& context, const Json& argument) {
    const Json* amounts =
        argument.is_object() && argument.contains("itemIdAmountDict") ? &argument["itemIdAmountDict"] : nullptr;
    if (!amounts || !amounts->is_object()) {
        throw BackendFailure(PlayFabErrorCode::InvalidParams,
                             "modifyItem needs an object \"itemIdAmountDict\" of item id to amount");
    }
    Json counts = Json::object();
    for (const auto& [itemId, amount] : amounts->items()) {
        if (!amount.is_number_integer()) {
            throw BackendFailure(PlayFabErrorCode::InvalidParams,
                                 fmt::format("modifyItem: the amount of {} must be an integer", itemId),
                                 {{itemId, {"amount " + amount.dump() + " is not an integer"}}});
        }
        // An unsigned value above INT64_MAX would turn negative when read as int64_t:
        // 18446744073709551615 would become -1, a grant turned into a removal. It is held at
        // INT64_MAX instead.
        int64_t delta =
            amount.is_number_unsigned() && amount.get<uint64_t>() > INT64_MAX ? INT64_MAX : amount.get<int64_t>();
        int count = context.inventory().ChangeItemCount(itemId, delta);
        context.Log(fmt::format("{} {:+} -> {}", itemId, delta, count));
        counts[itemId] = count;
    }
    return Json{{"Message", fmt::format("Modified {} item(s)", counts.size())}, {"Items", std::move(counts)}};
}

Json AddOrUpdateMultipleCardsInInventory(CloudScriptContext& context, const Json& argument) {
    constexpr const char* kName = "addOrUpdateMultipleCardsInInventory";
    // Declared to return Json although it only throws, so that each check can be written as one
    // return statement.
    auto refuse = [&](const std::string& field, const std::string& problem) -> Json {
        throw BackendFailure(PlayFabErrorCode::InvalidParams, fmt::format("{}: {}", kName, problem),
                             {{field, {problem}}});
    };
    if (!argument.is_object()) return refuse("items", "needs an object {\"items\", \"isGuaranteed\", \"pullId\"}");
    const Json* items = argument.contains("items") ? &argument["items"] : nullptr;
    if (!items || !items->is_array() || items->empty() || items->size() > kMaxCardsPerPull)
        return refuse("items", fmt::format("\"items\" must list 1 to {} card ids", kMaxCardsPerPull));
    const Json* pullId = argument.contains("pullId") ? &argument["pullId"] : nullptr;
    if (!pullId || !pullId->is_string() || pullId->get<std::string>().empty() ||
        pullId->get<std::string>().size() > kMaxPullIdBytes)
        return refuse("pullId", fmt::format("\"pullId\" must be a text of 1 to {} bytes", kMaxPullIdBytes));
    // The whole list is checked before the first card is granted or an earlier answer is looked
    // up.
    std::vector<std::string> ids;
    for (const auto& item : *items) {
        if (!item.is_string() || !context.content().IsCard(item.get<std::string>()))
            return refuse("items", "not a card id: " + item.dump());
        ids.push_back(item.get<std::string>());
    }
    const std::string id = pullId->get<std::string>();
    // Only the cards, in their order, identify the request: [a, b] and [b, a] under one pull id
    // count as different.
    const std::string body = Json{{"items", *items}}.dump();
    if (auto earlier = context.EarlierAnswer(id, body)) {
        context.Log("Pull " + id + " was granted before; its first answer is given again");
        (*earlier)["Repeated"] = true;
        return *earlier;
    }
    // New cards: the ids not owned before this grant, in draw order, each once.
    Json newCards = Json::array();
    // Must run before the counts change, or no card would look new. With b owned, the draw [a, b,
    // a] gives NewCards [a].
    std::set<std::string> seen;
    for (const auto& card : ids) {
        if (seen.insert(card).second && !context.inventory().FindItem(card)) newCards.push_back(card);
    }
    Json counts = Json::object();
    // A card drawn twice is raised twice and its entry keeps the last count: [a, a] with none
    // owned ends at 2.
    for (const auto& card : ids) counts[card] = context.inventory().ChangeItemCount(card, 1);
    context.Log(fmt::format("Granted {} card(s), {} new", ids.size(), newCards.size()));
    Json answer{{"NewCards", std::move(newCards)}, {"Items", std::move(counts)}};
    context.KeepAnswer(id, body, answer);
    return answer;
}

std::map<std::string, CloudScriptFunction> BuiltInCloudScriptFunctions() {
    std::map<std::string, CloudScriptFunction> functions{
        {"modifyItem", ModifyItem}, {"addOrUpdateMultipleCardsInInventory", AddOrUpdateMultipleCardsInInventory}};
    // merge leaves an entry in place when the name is already taken, so the functions listed above
    // win over a card growth function of the same name.
    functions.merge(CardGrowthFunctions());
    return functions;
}

}  // namespace platform::backend
