/*
 * Turns the choice tokens in script text into stored values, and writes a menu's result back once
 * the player has picked. Substitution runs from FindTokens, which cuts the tokens out of a text,
 * through ParseToken to a lookup in Prefs. AddAllOptions takes the other road and collects what a
 * token could read for the options of its menu. A Budget travels through one text's expansion so
 * that repeated or nested tokens cannot run on without end. SaveChoiceVar writes the "_choice01",
 * "_choice02" keys whose endings AddAllOptions strips off again, so the two must keep the same
 * naming.
 */
#include "game/story/engine/dispatch/ChoiceVarFunction.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace {

constexpr const char* kMissing = "Ken";

std::string VarKey(const std::string& bookId, const std::string& name) { return bookId + "/ChoiceVar_" + name; }

// Tokens in order of their closing braces; a later "{" moves the start, and a "{" left open
// at the end collects nothing.
std::vector<std::string> FindTokens(const std::string& text) {
    std::vector<std::string> tokens;
    size_t start = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            // In "{a{b|0}" the second brace moves the start, so the one token found is "{b|0}".
            start = i;
        } else if (text[i] == '}') {
            if (start == std::string::npos) throw std::invalid_argument("a \"}\" without \"{\"");
            tokens.push_back(text.substr(start, i - start + 1));
            // Forgetting the start makes a second "}" in a row a fault: "{a|0}}" throws on its
            // last character.
            start = std::string::npos;
        }
    }
    return tokens;
}

struct TokenParts {
    std::string name;
    int index = 0;
};

TokenParts ParseToken(const std::string& token) {
    if (token.size() < 2) throw std::invalid_argument("\"" + token + "\" is not a token");
    // Drops the first and last character unseen; the callers pass text that begins and ends with
    // the braces.
    const std::string inner = token.substr(1, token.size() - 2);
    const size_t bar = inner.find('|');
    if (bar == std::string::npos) throw std::invalid_argument("\"" + token + "\" has no \"|\"");
    // The index ends at a second bar if there is one, so "{hero|1|x}" reads as hero and 1. Without
    // a second bar the length wraps to a huge number, which substr cuts to the end of the text.
    return {inner.substr(0, bar), Tavrek::Story::StoryText::ParseInt(inner.substr(bar + 1, inner.find('|', bar + 1) - bar - 1))};
}

// Looks only for the three characters, in whatever order; ParseToken does the strict reading and
// throws on what does not fit.
bool IsToken(const std::string& s) {
    return s.find('|') != std::string::npos && s.find('{') != std::string::npos && s.find('}') != std::string::npos;
}

// One error per faulty text: the subscribers that substitute the same row one after the other
// report it once.
struct LastFault {
    std::string text;
};
void ReportFault(const std::string& text, const std::exception& e) {
    // The last text is kept with the running engine, so without one each call logs. Only one text
    // is remembered: two faulty texts taking turns are both logged each time.
    if (auto* run = engine::Engine::Current()) {
        auto& last = run->Service<LastFault>().text;
        if (last == text) return;
        last = text;
    }
    engine::Debug::LogError("Choice variable tokens left as written in \"" + text + "\": " + e.what());
}

// The lookups left to one text's expansion, and whether its stop was reported.
struct Budget {
    // A reference, so the text has to outlive the budget.
    const std::string& text;
    int lookups = ChoiceVarFunction::kMaxLookups;
    bool stopReported = false;
    bool depthReported = false;
    // Takes one lookup; false (reported once) when none is left.
    bool Take() {
        if (lookups > 0) return --lookups, true;
        if (!stopReported)
            engine::Debug::LogError("Choice variable tokens of \"" + text + "\" stop after " +
                                    std::to_string(ChoiceVarFunction::kMaxLookups) + " lookups; the rest is left as written");
        stopReported = true;
        return false;
    }
};

// Declared ahead because the public methods call it before its definition, which stands below
// them.
void AddAllOptions(const std::string& bookId, const std::string& choiceVar, int depth, std::vector<std::string>& out,
                   Budget& budget);

}  // namespace

std::string ChoiceVarFunction::GetChoiceVarValue(const std::string& bookId, const std::string& choiceVar) {
    const TokenParts parts = ParseToken(choiceVar);
    const std::string key = VarKey(bookId, parts.name);
    engine::Debug::Log("need var " + key + " |" + engine::Prefs::GetString(key) + "|");
    const std::string value = engine::Prefs::GetString(key, kMissing);
    engine::Debug::Log("GetChoiceVarValue : " + value);
    const auto forms = engine::Split(value, '/');
    // An index outside the forms yields the whole value, slashes included: for "he/him/his" index
    // 1 gives "him", while 3 or -1 gives "he/him/his".
    if (parts.index < 0 || static_cast<size_t>(parts.index) >= forms.size()) {
        engine::Debug::Log("(GetChoiceVarValue) index out of bounds ");
        return value;
    }
    return forms[static_cast<size_t>(parts.index)];
}

std::string ChoiceVarFunction::ReturnPlotLine(const std::string& plotLine, const std::string& bookId) {
    if (plotLine.find_first_of("{}") == std::string::npos) return plotLine;
    try {
        std::string result = plotLine;
        // The tokens are taken from the line as written, and a token the line repeats costs a
        // single lookup, since ReplaceAll has already changed each copy of it.
        Budget budget{plotLine};
        std::vector<std::string> done;
        for (const auto& token : FindTokens(plotLine)) {
            if (std::find(done.begin(), done.end(), token) != done.end()) continue;  // replaced with the first
            if (!budget.Take()) break;
            result = engine::ReplaceAll(result, token, GetChoiceVarValue(bookId, token));
            done.push_back(token);
        }
        return result;
    } catch (const std::exception& e) {
        // One faulty token gives up the whole line: replacements already made in result are
        // dropped and the original is returned.
        ReportFault(plotLine, e);
        return plotLine;
    }
}

std::string ChoiceVarFunction::ReturnCharName(const std::string& name, const std::string& bookId) {
    if (!IsToken(name)) return name;
    try {
        // The name as a whole is read as one token, so this needs a single lookup and no budget.
        return GetChoiceVarValue(bookId, name);
    } catch (const std::exception& e) {
        ReportFault(name, e);
        return name;
    }
}

std::vector<std::string> ChoiceVarFunction::ReturnAllOptionsPlotLine(const std::string& plotLine,
                                                                     const std::string& bookId) {
    std::vector<std::string> result;
    if (plotLine.find_first_of("{}") == std::string::npos) return result;
    try {
        Budget budget{plotLine};
        for (const auto& token : FindTokens(plotLine)) {
            std::vector<std::string> forms;
            AddAllOptions(bookId, token, 0, forms, budget);
            // Each result line has one token replaced and the others left as written. Two tokens
            // with three forms each give six lines, not the nine combinations.
            for (const auto& form : forms) result.push_back(engine::ReplaceAll(plotLine, token, form));
            if (budget.stopReported) break;
        }
    } catch (const std::exception& e) {
        ReportFault(plotLine, e);
        // Lines gathered before the fault are thrown away, so a faulty text yields an empty list.
        result.clear();
    }
    return result;
}

std::vector<std::string> ChoiceVarFunction::GetChoiceVarAllOptionsValue(const std::string& bookId,
                                                                        const std::string& choiceVar) {
    std::vector<std::string> result;
    Budget budget{choiceVar};
    // Nothing is caught here: a malformed token throws through to the caller.
    AddAllOptions(bookId, choiceVar, 0, result, budget);
    return result;
}

namespace {

void AddAllOptions(const std::string& bookId, const std::string& choiceVar, int depth, std::vector<std::string>& out,
                   Budget& budget) {
    const TokenParts parts = ParseToken(choiceVar);
    // Gets back from a saved result to the menu's options: "{hero_choice01|0}" loses "01" and then
    // "_choice", and the loop reads heroa to heroe. A name shorter than two characters leaves an
    // empty base.
    std::string base = parts.name.size() >= 2 ? parts.name.substr(0, parts.name.size() - 2) : std::string();
    base = engine::ReplaceAll(base, "_choice", "");
    for (char letter = 'a'; letter <= 'e'; ++letter) {
        if (!budget.Take()) return;
        const std::string key = VarKey(bookId, base + letter);
        const std::string value = engine::Prefs::GetString(key, kMissing);
        engine::Debug::Log("need var " + key + " " + value);
        engine::Debug::Log("GetChoiceVarValue : " + value);
        const auto forms = engine::Split(value, '/');
        if (parts.index < 0 || static_cast<size_t>(parts.index) >= forms.size()) {
            // The whole value stands in for the missing form and skips both the duplicate check
            // and the search for nested tokens.
            out.push_back(value);
            engine::Debug::Log("(GetChoiceVarValue) index out of bounds ");
            continue;
        }
        const std::string& form = forms[static_cast<size_t>(parts.index)];
        auto add = [&out](const std::string& s) {
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        };
        if (!IsToken(form)) {
            // Options never stored all read the same fallback, which the duplicate check adds
            // once.
            add(form);
        } else if (depth + 1 >= ChoiceVarFunction::kMaxOptionDepth) {
            // Depth counts from 0, so a token found at depth 7 is not followed. With five options
            // a level, the eighth level alone could ask for 390625 values, which is why the shared
            // budget is needed beside this limit.
            if (!budget.depthReported)
                engine::Debug::LogError("Choice variable options nest deeper than " +
                                        std::to_string(ChoiceVarFunction::kMaxOptionDepth) + " at " + form);
            budget.depthReported = true;
        } else {
            std::vector<std::string> nested;
            AddAllOptions(bookId, form, depth + 1, nested, budget);
            for (const auto& n : nested) add(n);
        }
    }
}

}  // namespace

void ChoiceVarFunction::SaveChoiceVar(const Tavrek::Story::Choice& choice, const std::string& bookId,
                                      const std::string& choiceName) {
    using Tavrek::Story::StoryPrefs::SetString;
    // Tokens inside the picked value are resolved now, so the saved result holds the text as it
    // reads at the time of the pick.
    const std::string picked = ReturnPlotLine(engine::Prefs::GetString(VarKey(bookId, choice.name), kMissing), bookId);
    SetString(VarKey(bookId, choiceName + "_choice01"), picked);
    const auto forms = engine::Split(picked, '/');
    if (forms.size() > 1) {
        const std::string& last = forms.back();
        // Story::LoadPlots reads this key to choose between the "_v1" and "_v2" scripts. It is
        // written only for a value of at least two forms whose last one matches exactly.
        if (last == "chapter version 1") SetString(bookId + "/StoryVersion", "v1");
        else if (last == "chapter version 2") SetString(bookId + "/StoryVersion", "v2");
        engine::Debug::Log("Save Story Version: " + engine::Prefs::GetString(bookId + "/StoryVersion"));
    }
    int n = 2;
    for (char letter = 'a'; letter <= 'j'; ++letter) {
        const std::string option = choiceName + letter;
        // Options are expected without gaps: the first letter not stored ends the search.
        if (!engine::Prefs::HasKey(VarKey(bookId, option))) break;
        if (option == choice.name) continue;
        // The options not picked are numbered from 2 in letter order. If herob is picked among
        // heroa, herob and heroc, _choice01 holds herob's value, _choice02 heroa's and _choice03
        // heroc's.
        SetString(engine::Format("{0}/ChoiceVar_{1}_choice0{2}", bookId, choiceName, n),
                  engine::Prefs::GetString(VarKey(bookId, option)));
        ++n;
    }
    engine::Prefs::Save();
}
