/*
 * Reads the translation table, keeps the current language index and pushes language changes to the
 * registered displays. Awake takes the index from the preferences or the system language, then
 * parses the table and falls back to 0 if the index has no column. Lookups go from key to language
 * index to text. ChangeLangIndex is the one route for a switch: it stores the index, saves it and
 * refreshes the four display lists and the selection marks. Displays register themselves and must
 * unregister through the matching method.
 */
#include "game/foundation/language/MultiLanguageManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Strings.h"
#include "game/catalogue/ui/UIBookBanner.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/catalogue/ui/UIBookshelf.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/foundation/startup/PersistentInstance.h"

MultiLanguageManager* MultiLanguageManager::instance = nullptr;

namespace {

// Splits a line at every comma followed by an even number of double quotes up to the line's
// end, that is at every comma outside quotes.
std::vector<std::string> SplitCells(const std::string& line) {
    // Scanning from the end collects the cuts right to left, so they are read in reverse below.
    // For k,"a,b",c the cuts are 7 and 1; the comma at 4 has one quote after it and is left alone,
    // which gives the cells k, "a,b" and c.
    std::vector<size_t> cuts;
    size_t quotesAfter = 0;
    for (size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') ++quotesAfter;
        else if (line[i] == ',' && quotesAfter % 2 == 0) cuts.push_back(i);
    }
    std::vector<std::string> cells;
    size_t start = 0;
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        cells.push_back(line.substr(start, *it - start));
        start = *it + 1;
    }
    // The rest after the last cut is always added, so even an empty line yields one cell and
    // cells[0] exists for the callers.
    cells.push_back(line.substr(start));
    return cells;
}

// A line is left out of the dictionary when its key cell is empty or has // anywhere in it, not
// just at the start.
bool IsSkipped(const std::vector<std::string>& cells) { return cells[0].empty() || engine::Contains(cells[0], "//"); }

void Unquote(std::string& cell) {
    // The size check keeps a single quote character from counting as both the opening and the
    // closing one. Quotes inside the cell stay as they are.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
}

// Null is ignored and a target already in the list is not added again, so registering twice still
// means one refresh per change.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* target) {
    if (!target) return;
    if (std::none_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == target; }))
        list.emplace_back(target);
}

// Removes the target and, in the same pass, entries whose object is gone, so the list does not
// grow with dead references.
template <class T>
void TakeOut(std::vector<engine::Ref<T>>& list, T* target) {
    std::erase_if(list, [&](const engine::Ref<T>& r) { return r.get() == target || !r; });
    list.shrink_to_fit();
}

// The live targets of a list, taken before any of them runs, so a refresh may register or
// unregister displays.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> out;
    for (auto& r : list)
        if (T* t = r.get()) out.push_back(t);
    return out;
}

}  // namespace

void MultiLanguageManager::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    // The index is loaded first but can be checked only after ReadCSV, which sets numOfLanguages
    // from the table.
    LoadLangPreference();
    ReadCSV();
    // An index the table has no column for (a table with fewer languages, an edited
    // setting) would leave every text empty.
    if (langIndex != 0 && (langIndex < 0 || langIndex >= numOfLanguages)) {
        engine::Debug::LogWarning("MultiLanguageManager: no language " + std::to_string(langIndex) +
                                  " in the table, English is used");
        // This also overwrites the saved preference, so the unusable index is not loaded again at
        // the next start.
        ChangeLangIndex(0, true);
    }
}

void MultiLanguageManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void MultiLanguageManager::LoadLangPreference() {
    // The default of -1 stands for no saved choice.
    int stored = engine::Prefs::GetInt("LanguageIndex", -1);
    if (stored != -1) {
        ChangeLangIndex(stored, false);
        return;
    }
    const std::string& system = engine::Application::systemLanguage();
    // System languages other than these three give 0. The result is saved by the call below, so
    // later starts take the stored branch and no longer ask the system while that preference
    // exists.
    int derived = system == "French" ? 3 : system == "German" ? 4 : system == "Spanish" ? 2 : 0;
    ChangeLangIndex(derived, true);
}

void MultiLanguageManager::ReadCSV() {
    std::vector<std::string> lines = engine::Split(dataCsv, '\n');
    // The first line sets the width for the whole table, even if its own key cell makes it a
    // skipped line.
    const int columns = static_cast<int>(SplitCells(lines[0]).size());
    // The key column and the trailing column are not languages: 26 columns give 24 languages. The
    // lower bound of 0 covers a first line with a single cell.
    numOfLanguages = std::max(0, columns - 2);
    translationDatabase.clear();
    displayrow.clear();
    for (size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::string> cells = SplitCells(lines[n]);
        if (!IsSkipped(cells)) {
            // Cells beyond the width of the first line keep their quotes, and so does the key,
            // since the loop starts at 1.
            const size_t unquoted = std::min(cells.size(), static_cast<size_t>(columns));
            for (size_t i = 1; i < unquoted; ++i) Unquote(cells[i]);
            const std::string& key = cells[0];
            const std::string where = "MultiLanguageManager: line " + std::to_string(n + 1) + " [ " + key + " ]";
            if (translationDatabase.contains(key)) {
                WarnOnce(where + " repeats a key, the first line of that key is kept");
            } else {
                // The trailing column may be absent: with 26 columns a line needs 25 cells, the
                // key and 24 texts.
                if (static_cast<int>(cells.size()) < columns - 1)
                    WarnOnce(where + " has " + std::to_string(cells.size()) + " cells of " + std::to_string(columns - 1) +
                             ", the missing languages read empty");
                query& entry = translationDatabase[key];
                // Language n sits in column n + 1. A short line ends the loop early and leaves no
                // content entry for the remaining languages, which ReadContentInLanguage answers
                // with an empty text.
                for (int lang = 0; lang < numOfLanguages && static_cast<size_t>(lang + 1) < cells.size(); ++lang)
                    entry.content[lang] = cells[static_cast<size_t>(lang + 1)];
            }
        }
        // Skipped and repeated lines are kept here too, so displayrow matches the table line by
        // line. The move comes last because the code above still reads the cells.
        displayrow.push_back(display{std::move(cells)});
    }
}

void MultiLanguageManager::WarnOnce(const std::string& message) {
    // The set is not cleared, so the same message stays silent for the life of this manager, even
    // if the table is read again.
    if (warned_.insert(message).second) engine::Debug::LogWarning(message);
}

std::string MultiLanguageManager::ReadContent(const std::string& key) { return ReadContentInLanguage(key, langIndex); }

std::string MultiLanguageManager::ReadContentInLanguage(const std::string& key, int langIndex) {
    auto it = translationDatabase.find(key);
    if (it == translationDatabase.end()) {
        engine::Debug::LogError("MultiLanguageManager: no queryKey [ " + key + " ] in the dict, pls fix");
        return "";
    }
    auto text = it->second.content.find(langIndex);
    if (text == it->second.content.end()) {
        // Only an index outside the table is reported here; a text missing from a short line was
        // already reported while reading the table.
        if (langIndex < 0 || langIndex >= numOfLanguages)
            WarnOnce("MultiLanguageManager: no language " + std::to_string(langIndex) + " in the table, texts read empty");
        return "";
    }
    // The table keeps the two characters backslash and n; they are converted on each read, so code
    // that goes to translationDatabase directly sees them unconverted.
    return engine::ReplaceAll(text->second, "\\n", "\n");
}

bool MultiLanguageManager::ReadIsRTL() const {
    return std::find(RTLLangIndex.begin(), RTLLangIndex.end(), langIndex) != RTLLangIndex.end();
}

int MultiLanguageManager::LanguageStringToIndex(const std::string& languageName) {
    auto row = translationDatabase.find("Login_DebugCurrentLang");
    if (row != translationDatabase.end()) {
        // The match is exact, including case, and the lowest matching index wins.
        for (int lang = 0; lang < numOfLanguages; ++lang) {
            auto text = row->second.content.find(lang);
            if (text != row->second.content.end() && text->second == languageName) return lang;
        }
    }
    engine::Debug::LogWarning("No language index found for language " + languageName + ". Returning 0 as default.");
    return 0;
}

void MultiLanguageManager::ChangeLangIndex(int value, bool isFirstTimeChange) {
    // The index must be set before ForceDisplay, because the refreshed displays read it back
    // through ReadContent and ReadIsRTL.
    langIndex = value;
    engine::Prefs::SetInt("LanguageIndex", value);
    ForceDisplay(isFirstTimeChange);
}

void MultiLanguageManager::ForceDisplay(bool isFirstTimeChange) {
    for (auto* target : Live(displayObjectList)) target->RefreshText();
    for (auto* target : Live(displayUIBookshelfObjectList)) target->LanguageDisplayForceUpdate();
    for (auto* target : Live(displayUIOfflineBookshelfObjectList)) target->RefreshLanguageDisplay();
    for (auto* target : Live(displayUIBookBannerObjectList)) target->RefreshMultiLanguageDisplay();
    UpdateIcon(langIndex, isFirstTimeChange);
}

void MultiLanguageManager::UpdateIcon(int langIndex, bool isFirstTimeChange) {
    // All marks are cleared first so that at most one is on afterwards. With isFirstTimeChange
    // set, none is turned on, so a language chosen by default does not look like the player's
    // choice.
    for (auto& mark : ImageContainer)
        if (mark) mark->SetActive(false);
    if (isFirstTimeChange || langIndex < 0 || static_cast<size_t>(langIndex) >= ImageContainer.size()) return;
    if (auto& mark = ImageContainer[static_cast<size_t>(langIndex)]) mark->SetActive(true);
}

void MultiLanguageManager::RegisterDisplayObject(LanguageDisplay* target) { AddOnce(displayObjectList, target); }
void MultiLanguageManager::RemoveDisplayObject(LanguageDisplay* target) { TakeOut(displayObjectList, target); }
void MultiLanguageManager::RegisterUIBookshelfObject(Tavrek::Story::UI::UIBookshelf* target) {
    AddOnce(displayUIBookshelfObjectList, target);
}
void MultiLanguageManager::RemoveUIBookshelfObject(Tavrek::Story::UI::UIBookshelf* target) {
    TakeOut(displayUIBookshelfObjectList, target);
}
void MultiLanguageManager::RegisterUIOfflineBookshelfObject(Tavrek::Story::UI::UIOfflineBookshelf* target) {
    AddOnce(displayUIOfflineBookshelfObjectList, target);
}
void MultiLanguageManager::RemoveUIOfflineBookshelfObject(Tavrek::Story::UI::UIOfflineBookshelf* target) {
    TakeOut(displayUIOfflineBookshelfObjectList, target);
}
void MultiLanguageManager::RegisterUIBookBannerObject(Tavrek::Story::UI::UIBookBanner* target) {
    AddOnce(displayUIBookBannerObjectList, target);
}
void MultiLanguageManager::RemoveUIBookBannerObject(Tavrek::Story::UI::UIBookBanner* target) {
    TakeOut(displayUIBookBannerObjectList, target);
}

void MultiLanguageManager::EnableLanguageSelectionPanel(bool stat) {
    if (langSettingCanvas) langSettingCanvas->SetActive(stat);
}

void MultiLanguageManager::ButtonSelectLanguage(int langIndex) {
    AudioManager::PlayClick();
    // The parameter hides the member of the same name, hence this->. Picking the current language
    // skips the save and the refresh but still closes the panel.
    if (langIndex != this->langIndex) ChangeLangIndex(langIndex, false);
    ButtonEnableLangSettingCanvas(false);
}

void MultiLanguageManager::ButtonEnableLangSettingCanvas(bool stat) {
    if (langSettingCanvas) langSettingCanvas->SetActive(stat);
    // Opening ends here. Closing goes on to store SelectedLanguage as 1, whether or not a language
    // was picked.
    if (stat) return;
    AudioManager::PlayClick();
    engine::Prefs::SetInt("SelectedLanguage", 1);
}
