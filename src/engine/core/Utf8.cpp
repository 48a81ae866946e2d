/*
 * Converts between UTF-8 and code points, and shortens texts at character boundaries. Decoding
 * takes at least one byte at each step, so it ends on any input.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int encodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: 0xE2 is 11100010, so three bytes. None means ASCII,
    // and a single one marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, as it may start the next character.
        if (text.empty() || !isContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // A character spelt with more bytes than it needs is refused: 0xC0 0x80 decodes to 0, whose
    // length is 1 and not 2.
    return encodedLength(character) != length || isSurrogate || character > 0x10FFFF ? kReplacement : character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    static constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int tail = encodedLength(character) - 1;
        // U+20AC has a tail of 2: the lead is 0xE0 | 0x2 = 0xE2, and 0x82 and 0xAC follow.
        text += static_cast<char>(kLeadMarks[tail] | character >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

std::string_view truncateUtf8(std::string_view text, std::size_t maxBytes) {
    // A cut before a continuation byte would split a character, so it moves back to the lead: a
    // two-byte character cut to one byte leaves nothing.
    std::size_t length = std::min(maxBytes, text.size());
    while (length > 0 && length < text.size() && isContinuation(text[length])) --length;
    return text.substr(0, length);
}

}  // namespace engine
