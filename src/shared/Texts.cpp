/*
 * Looks up texts and picture names through NqTextManager and fills numbers into a text's
 * placeholders. formatText() walks the pattern from the front, and at each step either replaces a
 * placeholder or copies one character.
 */
#include "shared/Texts.h"

#include <optional>

#include "engine/core/Log.h"
#include "shared/NqTextManager.h"

namespace {

struct Placeholder {
    // Characters taken up in the pattern: 2 for "%d", 4 for "%02d".
    std::size_t length;
    int digits;
};

/// The placeholder that `text` starts with.
std::optional<Placeholder> matchPlaceholder(std::string_view text) {
    if (text.starts_with("%d")) return Placeholder{.length = 2, .digits = 1};
    // Only a single digit from 1 to 9 may give the width, so "%010d" is no placeholder and is
    // copied as it stands.
    const bool isPadded = text.size() >= 4 && text.starts_with("%0") && text[2] >= '1' && text[2] <= '9';
    if (isPadded && text[3] == 'd') return Placeholder{.length = 4, .digits = text[2] - '0'};
    return std::nullopt;
}

}  // namespace

std::string localText(std::string_view key) {
    return NqTextManager::getInstance()->getStringByName(key);
}

std::string localImage(std::string_view name) {
    return NqTextManager::getLocalImg(name);
}

std::string formatText(std::string_view key, std::initializer_list<int> values) {
    const std::string pattern = localText(key);
    std::string text;
    const int* value = values.begin();
    bool hasStrayMark = false;
    for (std::string_view rest = pattern; !rest.empty();) {
        const auto placeholder = matchPlaceholder(rest);
        if (placeholder && value != values.end()) {
            // The width is itself an argument: 5 with two digits gives "05", while 123 is written
            // in full.
            text += fmt::format("{:0{}}", *value++, placeholder->digits);
            rest.remove_prefix(placeholder->length);
        } else {
            const bool isPercentSign = rest.starts_with("%%");
            // A placeholder that is left when the values have run out also comes here, and counts
            // as a stray mark.
            hasStrayMark |= rest.front() == '%' && !isPercentSign;
            text += rest.front();
            rest.remove_prefix(isPercentSign ? 2 : 1);
        }
    }
    if (hasStrayMark || value != values.end()) {
        engine::logError("the text {} does not take {} number(s)", key, values.size());
    }
    return text;
}
