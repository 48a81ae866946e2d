// What a level is worth, and when it is lost.
#pragma once

#include <algorithm>

namespace nqsudoku {

/// This many errors lose the level.
inline constexpr int kErrorLimit = 5;

/// A digit counts twenty times at first, and once less for every half minute on the clock.
constexpr int scoreForDigit(int digit, int seconds) {
    constexpr int kFirstMultiplier = 20;
    constexpr int kSecondsPerStep = 30;
    return digit * std::max(kFirstMultiplier - seconds / kSecondsPerStep, 1);
}

constexpr int bonusForWin(int errors) {
    constexpr int kPointsPerErrorLeft = 20;
    return (kErrorLimit - errors) * kPointsPerErrorLeft;
}

}  // namespace nqsudoku
