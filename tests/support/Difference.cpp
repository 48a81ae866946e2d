/*
 * Compares two bitmaps pixel by pixel and reports the count and bounds of the differences, or the
 * two sizes where these differ, since the pixels then cannot be paired.
 */
#include "support/Difference.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/window/FrameDamage.h"

using namespace engine;

std::string describeDifference(const Bitmap& one, const Bitmap& other) {
    if (one.getWidth() != other.getWidth() || one.getHeight() != other.getHeight()) {
        return fmt::format("{} x {} against {} x {}", one.getWidth(), one.getHeight(), other.getWidth(),
                           other.getHeight());
    }
    long count = 0;
    // Starts inside out, so that the first difference sets all four sides. Right and bottom lie
    // one past the last: differences at (2, 3) and (5, 4) give (2, 3) to (6, 5).
    PixelBox around{other.getWidth(), other.getHeight(), 0, 0};
    for (int row = 0; row < other.getHeight(); ++row) {
        for (int column = 0; column < other.getWidth(); ++column) {
            if (one.at(column, row) == other.at(column, row)) continue;
            ++count;
            around = {std::min(around.left, column), std::min(around.top, row), std::max(around.right, column + 1),
                      std::max(around.bottom, row + 1)};
        }
    }
    if (count == 0) return {};
    return fmt::format("{} pixels differ, from ({}, {}) to ({}, {})", count, around.left, around.top, around.right,
                       around.bottom);
}
