#pragma once
// The translation of a key in the current language, or the given English text when no
// translation manager exists.
#include <string>

#include "game/foundation/language/MultiLanguageManager.h"

inline std::string TranslatedOr(const std::string& key, const std::string& english) {
    return MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadContent(key) : english;
}
