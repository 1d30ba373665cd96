#pragma once
// Choice variables: "{name|index}" tokens in script text, replaced by a form of what the player
// picked. A value is forms separated by "/"; a variable never stored reads "Ken". Values live in
// the settings store under bookId + "/ChoiceVar_" + name.
//
// Text whose braces do not form tokens (a "}" without "{", a token without "|", an index that
// is not an integer) is left as it is, with one error logged for that text; option values that
// name further tokens are followed at most kMaxOptionDepth deep. One text (a row's line or asset
// name) looks up at most kMaxLookups values: the tokens past that are left as written, with one error.
#include <string>
#include <vector>

#include "game/story/engine/dialogue/Choice.h"

class ChoiceVarFunction {
public:
    static constexpr int kMaxOptionDepth = 8;
    static constexpr int kMaxLookups = 256;

    static std::string ReturnPlotLine(const std::string& plotLine, const std::string& bookId);
    static std::string ReturnCharName(const std::string& name, const std::string& bookId);
    static std::vector<std::string> ReturnAllOptionsPlotLine(const std::string& plotLine, const std::string& bookId);
    // choiceVar is a whole token, braces included. Throws std::invalid_argument when it is not one.
    static std::string GetChoiceVarValue(const std::string& bookId, const std::string& choiceVar);
    static std::vector<std::string> GetChoiceVarAllOptionsValue(const std::string& bookId, const std::string& choiceVar);
    // choiceName is the menu's base name (the option's name without its last letter).
    static void SaveChoiceVar(const Tavrek::Story::Choice& choice, const std::string& bookId,
                              const std::string& choiceName);
};
