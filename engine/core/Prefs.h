#pragma once
// Key-value settings store: integer, float and text values by key, kept in the
// data folder as a document (prefs.json) and a journal of the saves since it was
// last written (prefs.journal). Each key holds one type; reading it as another
// type gives the default. Writes stay in memory until Save.
#include <string>

namespace engine {

class Prefs {
public:
    // Loads the store of the data folder, replacing the state in memory. An
    // unreadable file is logged, moved aside and the store starts empty.
    static void Open(const std::string& dataFolder);
    // Saves pending changes, folds the journal into the document and drops the
    // state; the store is memory-only until the next Open.
    static void Close();
    static bool IsOpen();
    // Path of the document and of the journal, empty when not open.
    static std::string FilePath();
    static std::string JournalPath();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Makes the changes since the last save durable as one: after a crash at any
    // moment the store reads as before this save or after it. The changes are
    // appended to the journal and synced once; past a size (and when there is no
    // journal) the whole document is written atomically and the journal emptied.
    // False when not open or the write fails.
    static bool Save();
    static bool IsDirty();
    // Wall time spent in Save since the store was opened (what durable saves cost the caller).
    static double SavingSeconds();
    static bool SaveIfDirty();
};

}  // namespace engine
