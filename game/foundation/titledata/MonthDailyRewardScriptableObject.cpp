/*
 * Turns one title-data row into a day number and its reward text, leaving the text unparsed.
 */
#include "game/foundation/titledata/MonthDailyRewardScriptableObject.h"

MonthDailyRewardScriptableObject::MonthDailyRewardData MonthDailyRewardScriptableObject::MonthDailyRewardData::FromRow(
    const TitleDataTable::Row& row) {
    MonthDailyRewardData data;
    data.day = row.Integer("Day");
    data.reward = row.Text("Reward(For prgrammer)");
    return data;
}
