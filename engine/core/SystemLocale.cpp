#include "engine/core/SystemLocale.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/text/Strings.h"

namespace engine {
namespace {

// ISO 639-1 codes and the names the engine gives their languages.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
    {"de", "German"},    {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"nb", "Norwegian"}, {"nl", "Dutch"},     {"no", "Norwegian"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},    {"zh", "Chinese"},
}};

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX") return "English";
    std::string code = ToLowerInvariant(language);
    for (const auto& [iso, name] : kLanguages)
        if (code == iso) return std::string(name);
    return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageOfLocale(value);
    }
    return LanguageOfLocale("");
}

}  // namespace engine
