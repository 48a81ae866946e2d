// How far a game has come, what earns points, and how the pace follows the level.
#pragma once

namespace nqtetris {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 99;
/// Where the score and the counts stop, well short of overflowing.
inline constexpr int kLargestFigure = 999'999'999;

struct Progress {
    int level = kFirstLevel;
    int score = 0;
    int clearedRows = 0;
    int pieces = 0;

    /// A piece has entered the well.
    void countPiece();
    /// One or more rows were cleared at once.
    void countRows(int rows);

    friend bool operator==(const Progress&, const Progress&) = default;
};

/// The seconds that a piece takes to fall one row.
float getFallInterval(int level);
/// The seconds between two rising rows.
float getRowInterval(int level);

}  // namespace nqtetris
