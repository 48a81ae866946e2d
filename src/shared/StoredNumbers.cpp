/*
 * Reads and writes integers as decimal text passed through the encoder of NqTools, and checks on
 * reading that the text is still a whole number in range.
 */
#include "shared/StoredNumbers.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "shared/NqTools.h"

int readEncoded(std::string_view key, int fallback) {
    return readEncoded(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int readEncoded(std::string_view key, int fallback, int min, int max) {
    const std::string stored = engine::Store::getInstance()->getString(key);
    if (stored.empty()) return fallback;

    const std::string digits = NqTools::nqDecodeData(stored);
    const char* last = digits.data() + digits.size();
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // The number must take up all of the text: "12x" stops before the end, and one too large for
    // an int sets the error. The fall-back itself is not held to the range.
    if (error == std::errc() && end == last && value >= min && value <= max) return value;

    engine::logError("the stored value {} is damaged: it is no number from {} to {}", key, min, max);
    return fallback;
}

void writeEncoded(std::string_view key, int value) {
    engine::Store::getInstance()->setString(key, NqTools::nqEncodeData(NqTools::nqIntToStr(value)));
}
