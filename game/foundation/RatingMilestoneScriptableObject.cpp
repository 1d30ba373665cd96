#include "game/foundation/RatingMilestoneScriptableObject.h"

#include "game/foundation/RewardFormat.h"

RatingMilestoneScriptableObject::RatingMilestone RatingMilestoneScriptableObject::RatingMilestone::FromRow(
    const TitleDataTable::Row& row) {
    RatingMilestone data;
    data.starRequired = row.Integer("Star Required");
    data.reward = RewardSpec::ReadFixedList(row, "Reward", row.EmbeddedArray("Reward"));
    return data;
}
