#include "promo/NqConfigUtils.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "engine/core/Language.h"
#include "engine/core/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"

namespace {

using namespace std::string_view_literals;

/// Not one that begins with a dot, which covers "." and "..", and the drafts that the folder is cleared of.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

int compareCounts(std::size_t lhs, std::size_t rhs) {
    return static_cast<int>(lhs > rhs) - static_cast<int>(lhs < rhs);
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

/// None if it does not fit.
std::optional<int> toInt(std::string_view digits) {
    int number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (result.ec == std::errc::result_out_of_range) return std::nullopt;
    return number;
}

/// The difference of two runs of digits; where they are too long for that, something of the same sign.
int compareNumbers(std::string_view lhs, std::string_view rhs) {
    const auto left = toInt(lhs);
    const auto right = toInt(rhs);
    if (left && right) return *left - *right;

    lhs = withoutLeadingZeros(lhs);
    rhs = withoutLeadingZeros(rhs);
    return lhs.size() == rhs.size() ? lhs.compare(rhs) : compareCounts(lhs.size(), rhs.size());
}

}  // namespace

std::string NqConfigUtils::parseFileNameFromUrl(std::string_view url) {
    const auto slash = url.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(url.substr(slash + 1));
}

std::string NqConfigUtils::getImgFolder() {
    return engine::Files::getWritablePath() + "nq_ad_imgs/";
}

std::optional<std::string> NqConfigUtils::getImgPath(std::string_view url) {
    const std::string name = parseFileNameFromUrl(url);
    if (!isPlainFileName(name)) return std::nullopt;
    return getImgFolder() + name;
}

bool NqConfigUtils::isImgDownloaded(std::string_view url) {
    if (url.empty()) return true;
    const auto path = getImgPath(url);
    if (!path || !engine::Files::isFile(*path)) return false;
    const std::string bytes = engine::Files::read(*path).value_or("");
    // Kept whole by an older version: loading it would hold up every start.
    if (const auto size = engine::Bitmap::claimedSize(bytes);
        size && (size->width > kPosterBound.width || size->height > kPosterBound.height)) {
        engine::logDebug("{} is larger than it is drawn, and is fetched again", *path);
        engine::Files::remove(*path);
        return false;
    }
    try {
        if (engine::Bitmap::isPicture(bytes)) return true;
    } catch (const std::bad_alloc&) {
        // Which says nothing of the file: it stays, and is fetched again to replace it.
        engine::logWarning("{} cannot be checked: short of memory for it", *path);
        return false;
    }
    // Kept by an older version, which took whatever the server sent, or damaged since.
    engine::logWarning("{} is no picture, and is removed", *path);
    engine::Files::remove(*path);
    return false;
}

std::string NqConfigUtils::converToLocalKey(std::string_view key) {
    switch (engine::getLanguage()) {
        case engine::Language::English: return std::string(key) + "_en";
        case engine::Language::Chinese: return std::string(key) + "_zh";
        default: return std::string(key);
    }
}

std::vector<std::string> NqConfigUtils::ffSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto end = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

bool NqConfigUtils::ffIsAllNum(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

int NqConfigUtils::compareVersions(std::string_view lhs, std::string_view rhs) {
    if (lhs.empty()) return 1;
    if (rhs.empty()) return -1;

    const auto left = ffSplit(lhs, ".");
    const auto right = ffSplit(rhs, ".");
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (!ffIsAllNum(left[i]) || !ffIsAllNum(right[i])) continue;
        if (const int difference = compareNumbers(left[i], right[i])) return difference;
    }
    return compareCounts(left.size(), right.size());
}
