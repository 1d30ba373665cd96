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

// Every built-in function by name. The card functions of the collection
// ("addOrUpdateMultipleCardsInInventory", "updateCardLevelAndInventory", "evolveCard")
// join this table when the card collection is built.
std::map<std::string, CloudScriptFunction> BuiltInCloudScriptFunctions();

}  // namespace platform::backend
