/*
 * Reads the number ending a stage id, so "stage_story_main_005" gives 5 and "stage_x" gives none.
 */
#include "game/stages/StageNumber.h"

#include "engine/text/Numbers.h"

std::optional<int> StageNumber(std::string_view id) {
    const size_t cut = id.rfind('_');
    int number = 0;
    if (!engine::TryParseInt(cut == std::string_view::npos ? id : id.substr(cut + 1), number)) return std::nullopt;
    return number;
}
