#pragma once
// The system language from the POSIX locale the host runs in.
#include <string>
#include <string_view>

namespace engine {

// The language, named as Application::systemLanguage names it ("English", "French", ...), of a
// locale value such as "fr_FR.UTF-8" or "de". "C", "POSIX" and an empty value give "English";
// a language without a name here gives "Unknown".
std::string LanguageOfLocale(std::string_view locale);

// The language of the locale messages follow: the first non-empty of LC_ALL, LC_MESSAGES, LANG.
std::string SystemLanguageFromEnvironment();

}  // namespace engine
