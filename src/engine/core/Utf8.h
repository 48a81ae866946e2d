// Between UTF-8 texts and their characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A byte that belongs to no valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The longest start of `text` that has at most `maxBytes` bytes and ends on a whole character.
std::string_view truncateUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace engine
