// The board-wide numbers of the cells, and where each lies on the board's picture. The ring's cells are 0 to 51, in the
// direction of travel.
#pragma once

#include <map>

#include "games/nqludo/rules/GameTypes.h"

namespace nqludo {

inline constexpr int kRingLength = 52;
inline constexpr int kHomeLength = kGoalIndex - kLastRingIndex;

constexpr GAME_COLOR ringColor(int cellId) {
    return kColors[(cellId + kBlue) % kSeatCount];
}

constexpr int takeoffCell(GAME_COLOR color) {
    return 100 + color;
}

/// The last step is the goal.
constexpr int homeCell(GAME_COLOR color, int step) {
    return 200 + 10 * color + step;
}

constexpr int hangarCell(GAME_COLOR color, int plane) {
    return 300 + 10 * color + plane;
}

/// Fractions of the picture's width and height, from its lower-left corner.
struct BoardPoint {
    float x = 0;
    float y = 0;
};

/// Every cell's centre, by its number.
std::map<int, BoardPoint> cellPoints();

}  // namespace nqludo
