#pragma once
// A command row a handler cannot read, in one shape: the book, chapter, row, keyword and what is
// wrong. SkipFaultyRow logs it and steps the story on once, so a faulty script never stalls the
// chapter; LogRowFault only logs, for a handler that steps on by itself.
#include <string>

#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

struct RowFault {
    std::string book;
    int chapter = 0;
    int row = 0;
    std::string keyword;
    std::string line;
    std::string fault;

    // The row playing now in the story handler's book and the system controller's chapter.
    static RowFault Of(const Plot& plot, std::string fault);
    // "Row 3 (@tips x): the icon index "x" is not a whole number; <outcome> (Offline1 chapter 1)"
    std::string Text(const std::string& outcome) const;
};

void LogRowFault(const Plot& plot, const std::string& fault, const std::string& outcome = "the story goes on");
void SkipFaultyRow(const Plot& plot, const std::string& fault);
// A row done: the story steps on once.
void NextRow();

}  // namespace Tavrek::Story
