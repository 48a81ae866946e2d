// Halma's seats, colours and states.
#pragma once

namespace nqhalma {

inline constexpr int kSeatCount = 6;
inline constexpr int kMarblesPerSeat = 10;

enum class GameColor { None = -1, Red = 1, Yellow, Orange, Green, Purple, Blue };

/// The numbers are stored.
enum class PlayerType { None = -1, Human, Computer };

enum class PlayerState { Waiting = -1, ToMove, Moving, MoveDone };

enum class GameState { Initial = -1, Dealing, Playing, Over };

/// The way a hop goes on the screen, anticlockwise.
enum class MoveDir { None, Right, UpRight, UpLeft, Left, DownLeft, DownRight };

constexpr bool isSeat(int index) {
    return index >= 0 && index < kSeatCount;
}

constexpr GameColor convertPlayerIndexToGameColor(int seat) {
    return isSeat(seat) ? static_cast<GameColor>(seat + 1) : GameColor::None;
}

constexpr int convertGameColorToPlayerIndex(GameColor color) {
    return static_cast<int>(color) - 1;
}

}  // namespace nqhalma
