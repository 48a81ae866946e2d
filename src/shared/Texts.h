// Texts and picture names in the interface language.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

std::string localText(std::string_view key);
std::string localImage(std::string_view name);

/// The text of `key` with its placeholders ("%d", or "%02d" for two digits at least) filled with `values` in order;
/// "%%" is a percent sign. A text that does not fit the values logs an error, and is filled as far as it goes.
std::string formatText(std::string_view key, std::initializer_list<int> values);

std::string formatText(std::string_view key, std::integral auto... values) {
    return formatText(key, {static_cast<int>(values)...});
}
