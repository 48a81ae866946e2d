// The interface language.
#pragma once

#include <string_view>

namespace engine {

/// `Other` is any that is not spoken here. It is shown English, but a remote configuration can tell the two apart.
enum class Language { English, Chinese, French, Russian, Korean, Japanese, Other };

Language getLanguage();
void setLanguage(Language language);

/// "en", "zh", "fr", "ru", "ko" or "ja".
std::string_view languageCode(Language language);
/// The language of a code or a locale name such as "fr_CA.UTF-8".
Language parseLanguage(std::string_view locale);
/// The language that the environment's locale asks for.
Language systemLanguage();

}  // namespace engine
