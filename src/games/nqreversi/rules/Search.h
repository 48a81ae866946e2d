// The computer's choice: a minimax search with alpha-beta bounds, one move deeper each time until its time is up. It
// shares nothing, so it may run on any thread.
#pragma once

#include <functional>
#include <stop_token>

#include "games/nqreversi/rules/Board.h"

namespace nqreversi {

/// The value of a game that is won. A lost one has its negative, and a drawn one 0.
inline constexpr int kWinValue = 9000;

/// When a search has to end.
struct Deadline {
    std::function<double()> now;  ///< Seconds on a clock that never goes back.
    double end = 0;
    std::stop_token stop;

    bool hasPassed() const { return stop.stop_requested() || now() >= end; }
};

struct Decision {
    Square square{1, 1};  ///< For a side without a move it stays (1, 1), where that side then cannot play.
    int depth = 0;        ///< How many moves ahead the search had looked in full.
};

/// Looks deeper until the board's think time is up, it is stopped, or it sees to the end of the game. The last search
/// that it completed decides, and of equal moves the last in reading order.
Decision minimax_decision(const Board& board, int side, const std::function<double()>& now, std::stop_token stop = {});

// What a position is worth to `side`, held within `alpha` and `beta`: with `side` to move, and with its opponent. A
// mover that has no move passes, which uses up no depth.
int max_value(const Board& board, int side, int beta, int alpha, int depth, int depthLimit, const Deadline& deadline);
int min_value(const Board& board, int side, int beta, int alpha, int depth, int depthLimit, const Deadline& deadline);

}  // namespace nqreversi
