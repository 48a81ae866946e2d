/*
 * Cuts up and converts the text of sources. Pieces are returned as copies, so they may outlive the
 * text they came from.
 */
#include "bake/Strings.h"

#include <glib.h>

#include <charconv>
#include <iterator>
#include <sstream>

#include "bake/Failure.h"

namespace bake {

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

Strings split(std::string_view text, char separator) {
    Strings pieces;
    // After the last piece `end + 1` wraps round to 0, so nothing is removed and the loop stops.
    // "a| b|" gives "a", "b" and "", and an empty text gives one empty piece.
    for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.push_back(trim(text.substr(0, end)));
    }
    return pieces;
}

Strings words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

double toNumber(std::string_view text) {
    // `from_chars` does not take a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Reading stops at the first character that does not fit, so "12px" is caught by the second
    // condition.
    if (error != std::errc() || end != text.end()) fail("\"{}\" is not a number", text);
    return number;
}

std::u32string codePoints(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) fail("the text is not UTF-8");
    std::u32string result;
    for (const char* at = text.c_str(); *at; at = g_utf8_find_next_char(at, nullptr)) {
        result += static_cast<char32_t>(g_utf8_get_char(at));
    }
    return result;
}

std::string toUtf8(char32_t codePoint) {
    char bytes[6];
    // The length is passed along because GLib writes no terminating null.
    return {bytes, static_cast<size_t>(g_unichar_to_utf8(codePoint, bytes))};
}

}  // namespace bake
