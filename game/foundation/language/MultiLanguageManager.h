#pragma once
// The translation table, the current language and the refresh of every registered text display.
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"

class LanguageDisplay;
namespace Tavrek::Story::UI {
class UIBookshelf;
class UIOfflineBookshelf;
class UIBookBanner;
}  // namespace Tavrek::Story::UI

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object. It reads its table once, when it is created.
class MultiLanguageManager : public engine::Component {
public:
    struct query {
        std::map<int, std::string> content;  // language index -> text
    };
    struct display {
        std::vector<std::string> row;  // the cells of one line
    };

    int numOfLanguages = 24;
    // The translation table: one line per key; column 0 the key, then one column per
    // language, then a trailing column that is never read.
    std::string dataCsv;
    std::unordered_map<std::string, query> translationDatabase;
    engine::Ref<engine::GameObject> langSettingCanvas;
    std::vector<engine::Ref<engine::Image>> SelectedIcon;  // configured, not used
    // One selection mark per language index, in index order.
    std::vector<engine::Ref<engine::GameObject>> ImageContainer;
    int langIndex = 0;
    std::vector<int> RTLLangIndex{14};
    static MultiLanguageManager* instance;
    std::vector<engine::Ref<LanguageDisplay>> displayObjectList;
    std::vector<engine::Ref<Tavrek::Story::UI::UIBookshelf>> displayUIBookshelfObjectList;
    std::vector<engine::Ref<Tavrek::Story::UI::UIOfflineBookshelf>> displayUIOfflineBookshelfObjectList;
    std::vector<engine::Ref<Tavrek::Story::UI::UIBookBanner>> displayUIBookBannerObjectList;
    std::vector<display> displayrow;

    // The key's text in the current language, with each backslash-n turned into a line feed;
    // empty (and logged) when the key is missing.
    std::string ReadContent(const std::string& key);
    std::string ReadContentInLanguage(const std::string& key, int langIndex);
    int ReadLangIndex() const { return langIndex; }
    bool ReadIsRTL() const;
    // The index whose language name (the "Login_DebugCurrentLang" row) equals the name; 0 if none.
    int LanguageStringToIndex(const std::string& languageName);

    void ChangeLangIndex(int value, bool isFirstTimeChange);
    void ForceDisplay(bool isFirstTimeChange);
    void UpdateIcon(int langIndex, bool isFirstTimeChange);

    void RegisterDisplayObject(LanguageDisplay* target);
    void RemoveDisplayObject(LanguageDisplay* target);
    void RegisterUIBookshelfObject(Tavrek::Story::UI::UIBookshelf* target);
    void RemoveUIBookshelfObject(Tavrek::Story::UI::UIBookshelf* target);
    void RegisterUIOfflineBookshelfObject(Tavrek::Story::UI::UIOfflineBookshelf* target);
    void RemoveUIOfflineBookshelfObject(Tavrek::Story::UI::UIOfflineBookshelf* target);
    void RegisterUIBookBannerObject(Tavrek::Story::UI::UIBookBanner* target);
    void RemoveUIBookBannerObject(Tavrek::Story::UI::UIBookBanner* target);

    void EnableLanguageSelectionPanel(bool stat);
    // Language buttons of the selection panel, and its open and close buttons.
    void ButtonSelectLanguage(int langIndex);
    void ButtonEnableLangSettingCanvas(bool stat);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadLangPreference();
    void ReadCSV();
    // Logs a problem of the table or of a lookup the first time it is seen.
    void WarnOnce(const std::string& message);

    std::set<std::string> warned_;
};
