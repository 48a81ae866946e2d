/*
 * Cuts each paragraph greedily, taking the longest stretch that fits and ends at an allowed break.
 * Only the caller's `fits` knows widths; breaks are tried without trailing spaces, so a space at a
 * line's end costs no room. The lines are views into the given text, which must outlive them.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace engine {
namespace {

using Text = std::u32string_view;

// The space is in the list so that a break comes after a row of spaces and not inside it.
constexpr Text kNeverFirst = U" !?:;,.)»%…、。，．！？：；）」』》】”’・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ々";
constexpr Text kNeverLast = U"(«（「『《【“‘";

/// Chinese and Japanese, which are written without spaces.
bool isUnspaced(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

Text withoutTrailingSpaces(Text text) {
    // For nothing but spaces the search gives `npos`, and adding 1 wraps it to 0, an empty text.
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

bool mayBreakBefore(Text text, std::size_t index) {
    if (index == text.size()) return true;
    // French sets a space inside its punctuation, so the rules look past spaces.
    const Text before = withoutTrailingSpaces(text.substr(0, index));
    if (before.empty() || kNeverLast.find(before.back()) != Text::npos) return false;
    if (kNeverFirst.find(text[index]) != Text::npos) return false;
    return text[index - 1] == U' ' || isUnspaced(text[index - 1]) || isUnspaced(text[index]);
}

std::size_t firstLineLength(Text text, const std::function<bool(Text)>& fits) {
    std::size_t length = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        if (!mayBreakBefore(text, end)) continue;
        // Stops at the first misfit, which takes for granted that a longer stretch is no narrower.
        if (!fits(withoutTrailingSpaces(text.substr(0, end)))) break;
        length = end;
    }
    // If no allowed break fits, the word is cut between characters. One character is taken even if
    // it is too wide, since a length of 0 would keep `breakLines` looping for ever.
    if (length > 0) return length;
    while (length < text.size() && (length == 0 || fits(text.substr(0, length + 1)))) ++length;
    return length;
}

}  // namespace

std::vector<Text> breakLines(Text text, const std::function<bool(Text)>& fits) {
    std::vector<Text> lines;
    // `start` may equal the size, so a text ending in a line feed gives a last, empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        Text paragraph = text.substr(start, end - start);
        if (fits(paragraph)) {
            lines.push_back(paragraph);
        } else {
            while (!paragraph.empty()) {
                const std::size_t length = firstLineLength(paragraph, fits);
                lines.push_back(withoutTrailingSpaces(paragraph.substr(0, length)));
                paragraph.remove_prefix(length);
            }
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
