/*
 * Makes labels from texts of any length and content, first cutting them by bytes and then dropping
 * the characters that the font cannot draw.
 */
#include "host/desktop/HostLook.h"

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "shared/Layout.h"

using namespace engine;

namespace {

constexpr std::size_t kMaxBytes = 2000;

}  // namespace

Label* foreignLabel(std::string_view text, const TextStyle& style) {
    std::u32string characters = decodeUtf8(truncateUtf8(text, kMaxBytes));
    if (text.size() > kMaxBytes) characters += U'…';

    const auto font = Font::open(style);
    // Line breaks stay even without a glyph, and if the font cannot be opened nothing is dropped.
    // The ellipsis goes through the same filter.
    std::erase_if(characters,
                  [&font](char32_t character) { return character != U'\n' && font && !font->hasGlyph(character); });
    return label(encodeUtf8(characters), style);
}
