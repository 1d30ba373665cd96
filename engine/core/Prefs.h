#pragma once
// Key-value settings store: integer, float and text values by key, kept in one
// file in the data folder. Each key holds one type; reading it as another type
// gives the default. Writes stay in memory until Save.
#include <string>

namespace engine {

class Prefs {
public:
    // Loads the store of the data folder, replacing the state in memory. An
    // unreadable file is logged, moved aside and the store starts empty.
    static void Open(const std::string& dataFolder);
    // Saves pending changes and drops the state; the store is memory-only until
    // the next Open.
    static void Close();
    static bool IsOpen();
    // Path of the backing file, empty when not open.
    static std::string FilePath();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the whole store atomically: after a crash at any moment the file holds
    // either the previous save or this one. False when not open or the write fails.
    static bool Save();
    static bool IsDirty();
    static bool SaveIfDirty();
};

}  // namespace engine
