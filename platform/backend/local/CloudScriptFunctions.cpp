#include "platform/backend/local/CloudScriptFunctions.h"

#include <fmt/format.h>

#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/CloudScriptContext.h"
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
        int64_t delta =
            amount.is_number_unsigned() && amount.get<uint64_t>() > INT64_MAX ? INT64_MAX : amount.get<int64_t>();
        int count = context.inventory().ChangeItemCount(itemId, delta);
        context.Log(fmt::format("{} {:+} -> {}", itemId, delta, count));
        counts[itemId] = count;
    }
    return Json{{"Message", fmt::format("Modified {} item(s)", counts.size())}, {"Items", std::move(counts)}};
}

std::map<std::string, CloudScriptFunction> BuiltInCloudScriptFunctions() { return {{"modifyItem", ModifyItem}}; }

}  // namespace platform::backend
