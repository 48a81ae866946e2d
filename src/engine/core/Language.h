// The interface language.
#pragma once

#include <string_view>

namespace engine {

enum class Language { English, Chinese, French, Russian, Korean, Japanese };

Language getLanguage();
void setLanguage(Language language);

/// "en", "zh", "fr", "ru", "ko" or "ja".
std::string_view languageCode(Language language);
/// The language of a code or a locale name such as "fr_CA.UTF-8"; English for any that is not spoken here.
Language parseLanguage(std::string_view locale);
/// The language that the environment's locale asks for.
Language systemLanguage();

}  // namespace engine
