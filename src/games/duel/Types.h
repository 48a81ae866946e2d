// The terms of a game between black and white, in which black moves first. Gomoku and reversi are both played in them.
#pragma once

#include <utility>

namespace duel {

enum class GameColor { White, Black };
enum class GameState { NotStarted, Running, Over };
enum class PlayerState { Waiting, OnMove, Done };
enum class GameResult { BlackWins, WhiteWins, Draw };

enum class GameLevel { Primary, Middle, Senior };
enum class OrderType { PlayerFirst, Random };

/// The colours by player index.
inline constexpr GameColor kSeatColors[] = {GameColor::Black, GameColor::White};

/// Where a piece can stand, counted from 0 at the board's top left.
struct Cell {
    int row = 0;
    int column = 0;

    friend constexpr bool operator<(Cell a, Cell b) { return std::pair(a.row, a.column) < std::pair(b.row, b.column); }
};

}  // namespace duel
