#pragma once
// Texts of the in-story windows: the translation of a key, or the built-in English text when no
// translation manager exists.
#include <string>

#include "game/foundation/language/MultiLanguageManager.h"

namespace Tavrek::Story::UI {

inline std::string ReaderText(const std::string& key, const std::string& fallback) {
    return MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadContent(key) : fallback;
}

}  // namespace Tavrek::Story::UI
