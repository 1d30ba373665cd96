/*
 * Reads one story stage row into StoryStagesData. Name and description are read as plain text
 * here, not as localised lists, and the unlock requirement and affection reward are stored
 * unparsed.
 */
#include "game/foundation/titledata/stages/StoryStagesScriptableObject.h"

#include "game/foundation/titledata/RewardFormat.h"

StoryStagesScriptableObject::StoryStagesData StoryStagesScriptableObject::StoryStagesData::FromRow(
    const TitleDataTable::Row& row) {
    StoryStagesData data;
    data.stageID = row.Text("Stage ID");
    data.oldChapterID = row.Integer("Old Chapter ID");
    data.imageInMap = row.Text("Image in Map");
    data.name = row.Text("Name");
    data.desc = row.Text("Description");
    data.energyRequired = row.Integer("Energy Required");
    data.unlockRequirement = row.Text("Unlock Requirement");
    // May be missing or empty here, unlike a battle stage's first-clear reward.
    if (auto rewards = row.NullableText("First Clear Reward"); rewards && !rewards->empty()) {
        // The text already fetched is handed on to EmbeddedArray. A stage that skips this branch
        // keeps an empty reward list.
        data.firstClearReward =
            RewardSpec::ReadFixedList(row, "First Clear Reward", row.EmbeddedArray("First Clear Reward", rewards));
    }
    data.affectionReward = row.Text("Affection Reward");
    return data;
}
