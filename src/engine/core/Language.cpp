/*
 * Keeps the current language in one variable, and turns languages into codes and back by their
 * place in a table.
 */
#include "engine/core/Language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {
namespace {

// In the order of `Language`, as both conversions cast between a language and its index here.
constexpr std::array<std::string_view, 6> kCodes{"en", "zh", "fr", "ru", "ko", "ja"};

Language current = Language::English;

}  // namespace

Language getLanguage() {
    return current;
}

void setLanguage(Language language) {
    current = language;
}

std::string_view languageCode(Language language) {
    return kCodes[static_cast<std::size_t>(language == Language::Other ? Language::English : language)];
}

Language parseLanguage(std::string_view locale) {
    if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") return Language::English;
    // "fr_CA.UTF-8" is cut to "fr", index 2, which is French; of a list such as "fr:en" only the
    // first entry counts.
    const auto* found = std::find(kCodes.begin(), kCodes.end(), locale.substr(0, locale.find_first_of("_-.@:")));
    return found == kCodes.end() ? Language::Other : static_cast<Language>(found - kCodes.begin());
}

Language systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset.
        if (locale && *locale) return parseLanguage(locale);
    }
    return Language::English;
}

}  // namespace engine
