/*
 * Reads one milestone row: the star total as an integer, and the reward cell as an embedded array
 * that RewardSpec turns into a list.
 */
#include "game/foundation/titledata/stages/RatingMilestoneScriptableObject.h"

#include "game/foundation/titledata/RewardFormat.h"

RatingMilestoneScriptableObject::RatingMilestone RatingMilestoneScriptableObject::RatingMilestone::FromRow(
    const TitleDataTable::Row& row) {
    RatingMilestone data;
    data.starRequired = row.Integer("Star Required");
    data.reward = RewardSpec::ReadFixedList(row, "Reward", row.EmbeddedArray("Reward"));
    return data;
}
