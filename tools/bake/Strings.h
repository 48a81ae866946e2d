#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The small change of reading sources.
namespace bake {

using Strings = std::vector<std::string>;

std::string trim(std::string_view text);

/// The trimmed pieces between separators, empty ones included.
Strings split(std::string_view text, char separator);

Strings words(std::string_view text);

/// Fails unless the whole text is a number.
double toNumber(std::string_view text);

/// Fails unless the text is UTF-8.
std::u32string codePoints(const std::string& text);

std::string toUtf8(char32_t codePoint);

}  // namespace bake
