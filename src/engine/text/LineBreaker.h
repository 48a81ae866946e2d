// Cuts a text into lines: at spaces in English, French, Russian and Korean, and between characters in Chinese and
// Japanese, never leaving closing punctuation at the start of a line or opening punctuation at its end.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// Line feeds always break. A word that does not fit on a line of its own is broken where it must be.
std::vector<std::u32string_view> breakLines(std::u32string_view text,
                                            const std::function<bool(std::u32string_view)>& fits);

}  // namespace engine
