#include "games/nqtetris/rules/Progress.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nqtetris {
namespace {

constexpr int kPiecePoints = 10;
/// For one to four rows, times the level.
constexpr std::array kRowPoints{40, 100, 300, 1200};
constexpr int kRowsPerLevel = 10;

constexpr float kFallFactorPerLevel = 0.9652f;
constexpr float kShortestFall = 0.03f;

constexpr int kLongestRowInterval = 15;
constexpr int kShortestRowInterval = 5;
constexpr int kLevelsPerSecondLess = 9;

void raise(int& figure, int amount) {
    figure = std::min(figure + amount, kLargestFigure);
}

}  // namespace

void Progress::countPiece() {
    raise(pieces, 1);
    raise(score, kPiecePoints);
}

void Progress::countRows(int rows) {
    // Only a well that was loaded with full rows can clear more than four.
    raise(score, level * kRowPoints[std::min<std::size_t>(rows, kRowPoints.size()) - 1]);
    raise(clearedRows, rows);
    level = std::min(kFirstLevel + clearedRows / kRowsPerLevel, kLastLevel);
}

float getFallInterval(int level) {
    return std::max(static_cast<float>(std::pow(kFallFactorPerLevel, level)), kShortestFall);
}

float getRowInterval(int level) {
    return std::max(kLongestRowInterval - (level - kFirstLevel) / kLevelsPerSecondLess, kShortestRowInterval);
}

}  // namespace nqtetris
