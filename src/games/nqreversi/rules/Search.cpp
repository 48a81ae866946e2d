/*
 * Tries the moves at the root on copies of the board, and repeats this with a growing depth limit
 * under one shared deadline. The two value functions call each other: `min_value` has no loop of
 * its own, but asks `max_value` for the opponent with signs and bounds turned round.
 */
#include "games/nqreversi/rules/Search.h"

#include <algorithm>

namespace nqreversi {
namespace {

int endValue(const Board& board, int side) {
    const int lead = board.count(side) - board.count(-side);
    // Only the winner matters, not the margin: leads of 2 and of 40 discs both give 9000.
    return std::clamp(lead, -1, 1) * kWinValue;
}

Board after(Board board, Square move, int side) {
    board.play_square(move.row, move.column, side);
    return board;
}

Square findBestMove(const Board& board, int side, int depthLimit, const Deadline& deadline) {
    Square best;
    int bestValue = -kWinValue;
    for (Squares moves = board.valid_moves(side); moves != 0;) {
        const Square move = takeFirst(moves);
        // Each root move gets the full window. With `bestValue` as alpha, a worse move would come
        // back as exactly `bestValue`, and the `>=` below would take it.
        const int value = min_value(after(board, move, side), side, kWinValue, -kWinValue, 1, depthLimit, deadline);
        if (value >= bestValue) {
            bestValue = value;
            best = move;
        }
    }
    return best;
}

}  // namespace

Decision minimax_decision(const Board& board, int side, const std::function<double()>& now, std::stop_token stop) {
    if (!board.has_valid_move(side)) return {};

    const Deadline deadline{now, now() + board.getMaxThinkTime(), std::move(stop)};
    const int movesLeft = kBoardSize * kBoardSize - board.count(side) - board.count(-side);

    Decision decision{findBestMove(board, side, 1, deadline), 1};
    for (int depth = 2; depth <= movesLeft; ++depth) {
        const Square move = findBestMove(board, side, depth, deadline);
        // A search cut short mixes values from different depths, so its move is dropped and the
        // previous one stands.
        if (deadline.hasPassed()) break;
        decision = {move, depth};
    }
    return decision;
}

int max_value(const Board& board, int side, int beta, int alpha, int depth, int depthLimit, const Deadline& deadline) {
    Squares moves = board.valid_moves(side);
    // Checked before the depth limit, so that a finished game gets its end value and not an
    // estimate.
    if (moves == 0 && board.is_final()) return endValue(board, side);
    if (depth == depthLimit || deadline.hasPassed()) return board.eval(side);
    // The game is not over here, so the opponent has a move and two passes cannot follow each
    // other.
    if (moves == 0) return min_value(board, side, beta, alpha, depth, depthLimit, deadline);

    while (moves != 0) {
        const Board next = after(board, takeFirst(moves), side);
        alpha = std::max(alpha, min_value(next, side, beta, alpha, depth + 1, depthLimit, deadline));
        if (alpha >= beta) return beta;
    }
    return alpha;
}

int min_value(const Board& board, int side, int beta, int alpha, int depth, int depthLimit, const Deadline& deadline) {
    // One side's gain is the other's loss, in the end value and in `eval` alike.
    return -max_value(board, -side, -alpha, -beta, depth, depthLimit, deadline);
}

}  // namespace nqreversi
