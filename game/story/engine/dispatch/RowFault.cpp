/*
 * Builds the log text for a command row that cannot be read and, where asked, moves the story past
 * it.
 */
#include "game/story/engine/dispatch/RowFault.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/engine/dispatch/StoryHandler.h"

namespace Tavrek::Story {

RowFault RowFault::Of(const Plot& plot, std::string fault) {
    RowFault f;
    // Book and chapter are filled only if their owners exist, so a fault can be reported without a
    // story scene; they stay empty and 0 otherwise.
    if (StoryHandler::HasInstance()) f.book = StoryHandler::Instance()->bookId();
    if (SystemController::instance) f.chapter = SystemController::instance->GetChapterID();
    f.row = plot.id;
    f.keyword = plot.Actor;
    f.line = plot.Line;
    f.fault = std::move(fault);
    return f;
}

std::string RowFault::Text(const std::string& outcome) const {
    // Avoids a trailing space after the keyword when the row has no line.
    const std::string written = line.empty() ? keyword : keyword + " " + line;
    return engine::Format("Row {0} ({1}): {2}; {3} ({4} chapter {5})", row, written, fault, outcome, book, chapter);
}

void LogRowFault(const Plot& plot, const std::string& fault, const std::string& outcome) {
    engine::Debug::LogError(RowFault::Of(plot, fault).Text(outcome));
}

void SkipFaultyRow(const Plot& plot, const std::string& fault) {
    LogRowFault(plot, fault, "the row is skipped");
    NextRow();
}

void NextRow() { StoryHandler::Instance()->NextPlot(1); }

}  // namespace Tavrek::Story
