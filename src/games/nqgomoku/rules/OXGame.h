// The referee: who holds which point, the order of the stones, and whether and how the game has ended. Five or more in
// a line win, and a full board without them is a draw.
#pragma once

#include <array>
#include <span>

namespace nqgomoku {

inline constexpr int kBoardSize = 13;
inline constexpr int kWinningLine = 5;

/// What a point holds. Black moves first.
enum class OXPiece { Black, White, Empty, Outside };

constexpr OXPiece opponentOf(OXPiece side) {
    return side == OXPiece::Black ? OXPiece::White : OXPiece::Black;
}

/// An intersection, or a step from one to another.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator*(Point step, int count) { return {step.x * count, step.y * count}; }
};

inline constexpr Point kDirections[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

class OXGame {
public:
    /// A new game on `size` by `size` points, `kBoardSize` at most. Until the first, the referee counts as finished.
    void start(int size);
    /// Puts a stone of the side to move on an empty point, and answers whether the game is over. A finished game stays
    /// as it is.
    bool move(Point point);
    /// Takes back the last stone, of which there must be one, and tells where it stood. It reopens no finished game.
    Point undo();

    /// Whether the stone on `point` is one of five or more in a line.
    bool is5inRow(Point point) const;

    OXPiece at(Point point) const {
        const bool isInside = point.x >= 0 && point.x < size_ && point.y >= 0 && point.y < size_;
        return isInside ? cells_[point.x][point.y] : OXPiece::Outside;
    }
    int getSize() const { return size_; }
    OXPiece getSideToMove() const { return moveCount_ % 2 == 0 ? OXPiece::Black : OXPiece::White; }
    /// The stones on the board, the oldest first.
    std::span<const Point> getHistory() const { return std::span(history_).first(moveCount_); }
    bool isFinished() const { return isFinished_; }
    /// `Empty` while nobody has five.
    OXPiece getWinner() const { return winner_; }

private:
    std::array<std::array<OXPiece, kBoardSize>, kBoardSize> cells_{};
    std::array<Point, kBoardSize * kBoardSize> history_;
    int moveCount_ = 0;
    int size_ = 0;
    bool isFinished_ = true;
    OXPiece winner_ = OXPiece::Empty;
};

}  // namespace nqgomoku
