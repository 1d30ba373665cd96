#pragma once
// The cloud-script functions of the local backend, written in C++.
#include <functional>
#include <map>
#include <string>

#include "platform/backend/ClientModels.h"

namespace platform::backend {

class CloudScriptContext;

using CloudScriptFunction = std::function<Json(CloudScriptContext&, const Json& argument)>;

// "modifyItem" {"itemIdAmountDict": {itemId: signed amount}}: changes each holding by
// its amount, all or nothing. Returns {"Message": ..., "Items": {itemId: new count}}.
Json ModifyItem(CloudScriptContext& context, const Json& argument);

// "addOrUpdateMultipleCardsInInventory" {"items": [card id...], "isGuaranteed": bool, "pullId":
// text}: grants one copy of each listed card (draw order, duplicates kept) and returns
// {"NewCards": [ids not owned before, in draw order, each once], "Items": {id: new count}}. The
// answer is kept under the pull id: the same id with the same cards gets it again with
// "Repeated" true and grants nothing; the id with other cards refuses (InvalidParams), as do
// more than kMaxCardsPerPull ids, an id that is not a card and a missing pull id.
inline constexpr size_t kMaxCardsPerPull = 10;
inline constexpr size_t kMaxPullIdBytes = 64;
Json AddOrUpdateMultipleCardsInInventory(CloudScriptContext& context, const Json& argument);

// Every built-in function by name. The card growth functions ("updateCardLevelAndInventory",
// "evolveCard") join this table when card growth is built.
std::map<std::string, CloudScriptFunction> BuiltInCloudScriptFunctions();

}  // namespace platform::backend
