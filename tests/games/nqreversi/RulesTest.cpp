/*
 * Checks the Reversi board and its search against slower but simpler versions of the same rules.
 * Positions are written as text, turned into boards and back into text for comparison. The search
 * runs on clocks made by the tests, so how deep it gets depends on how often it reads the time and
 * not on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "games/nqreversi/RandomGame.h"
#include "games/nqreversi/rules/Search.h"

namespace nqreversi {
namespace {

/// Rows from the top, with x for black and o for white; what is left out is empty.
Board boardOf(std::initializer_list<std::string_view> rows) {
    Squares black = 0;
    Squares white = 0;
    int row = 0;
    for (const std::string_view text : rows) {
        ++row;
        for (int i = 0; i < std::ssize(text); ++i) {
            // Text counts from 0 and squares from 1, so the x in "..x" lands in column 3.
            if (text[i] != '.') (text[i] == 'x' ? black : white) |= squareAt(row, i + 1);
        }
    }
    return {black, white};
}

std::string textOf(const Board& board) {
    std::string text;
    for (Squares all = ~Squares{0}; all != 0;) {
        const auto [row, column] = takeFirst(all);
        // The board gives -1, 0 or 1 for a square, which becomes o, a dot or x.
        text += "o.x"[board.at(row, column) + 1];
    }
    return text;
}

/// Every move and where it leads, found by trying all squares.
std::vector<std::pair<Square, Board>> tryAll(const Board& board, int side) {
    // Legality is judged by play_square() alone, without valid_moves(). Each try needs a copy of
    // its own because a legal move changes the board.
    std::vector<std::pair<Square, Board>> moves;
    for (Squares all = ~Squares{0}; all != 0;) {
        const Square square = takeFirst(all);
        if (Board next = board; next.play_square(square.row, square.column, side)) moves.emplace_back(square, next);
    }
    return moves;
}

// Counts the lines of play that are `depth` moves long, for a depth of at least 1. The last move
// is counted and not played: at depth 2, four openings with three replies each give 12. A side
// without a move adds nothing, as passes are not followed.
long perft(const Board& board, int side, int depth) {
    Squares moves = board.valid_moves(side);
    if (depth == 1) return std::popcount(moves);
    long leaves = 0;
    while (moves != 0) {
        const auto [row, column] = takeFirst(moves);
        Board next = board;
        next.play_square(row, column, side);
        leaves += perft(next, -side, depth - 1);
    }
    return leaves;
}

/// The value for `side` by a search of everything, with no bounds.
int plainValue(const Board& board, int side, int depth) {
    // The end of the game is looked at first, so a finished board gets its true result at any
    // depth. A pass uses up no depth and only changes the side, which would go on forever if a
    // board without moves for both were not caught here.
    if (board.is_final()) return std::clamp(board.count(side) - board.count(-side), -1, 1) * kWinValue;
    if (depth == 0) return board.eval(side);
    if (!board.has_valid_move(side)) return -plainValue(board, -side, depth);
    int best = -kWinValue;
    for (const auto& [move, next] : tryAll(board, side)) best = std::max(best, -plainValue(next, -side, depth - 1));
    return best;
}

/// A clock that moves on each time that it is read.
std::function<double()> tickingClock(double& time, double tick) {
    // The caller's variable is moved on, not a copy, so it must outlive the clock and can be read
    // afterwards for the time spent.
    return [&time, tick] { return time += tick; };
}

TEST(Board, CountsTheKnownNumberOfOpenings) {
    int depth = 0;
    for (const long leaves : {4, 12, 56, 244, 1'396, 8'200, 55'092, 390'216}) {
        EXPECT_EQ(perft(Board(), kBlackSide, ++depth), leaves);
    }
}

TEST(Board, AMoveTurnsEveryClosedLineAndNothingElse) {
    Board board = boardOf({"x.o.x", ".ooo", "oo.ooxox", ".oxo", "x.o", "..x"});
    ASSERT_TRUE(board.play_square(3, 3, kBlackSide));
    // Both diagonals upward, the one down to the left and the row to the right are closed by an x
    // and turn. The lines up and left run into the edge, and the one down to the right into an
    // empty square. The o in column 7 lies behind the closing x and stays.
    EXPECT_EQ(textOf(board), textOf(boardOf({"x.o.x", ".xox", "ooxxxxox", ".xxo", "x.o", "..x"})));
}

TEST(Board, AnIllegalMoveChangesNothing) {
    Board board = boardOf({"......oo", "x", "xoo"});
    const std::string before = textOf(board);
    // Occupied, a line into the edge, a line into an empty square, no neighbour, and off the board.
    for (const auto [row, column] : {Square{3, 3}, {1, 6}, {4, 2}, {8, 8}, {0, 4}, {9, 4}, {2, 12}, {4, -4}}) {
        EXPECT_FALSE(board.move_is_valid(row, column, kBlackSide)) << row << "," << column;
        EXPECT_FALSE(board.play_square(row, column, kBlackSide)) << row << "," << column;
    }
    EXPECT_EQ(textOf(board), before);
    EXPECT_EQ(board.valid_moves(kBlackSide), squareAt(3, 4) | squareAt(4, 3));
}

TEST(Board, WeighsCornersMovesAndFrontier) {
    EXPECT_EQ(Board().eval(kBlackSide), 0);

    // Black has a corner, one move against none, and two free neighbours against white's seven.
    const Board board = boardOf({"xoo"});
    EXPECT_EQ(board.free_neighbors(1, 1), 2);
    // An empty square counts once for each disc that it touches. The two white discs share two of
    // theirs, so five different squares add up to 7.
    EXPECT_EQ(board.free_neighbors(1, 2) + board.free_neighbors(1, 3), 3 + 4);
    EXPECT_EQ(board.eval(kBlackSide), 200 + 20 - 10 * (2 - 7));
    EXPECT_EQ(board.eval(kWhiteSide), -board.eval(kBlackSide));
}

TEST(Search, ChoosesWhatAPlainSearchOfItsLastFullDepthWould) {
    const auto game = RandomGame::firstWhere([](const RandomGame& each) { return each.passes >= 3; });
    for (const auto& [board, side, played] : game.turns) {
        double time = 0;
        const Decision decision = minimax_decision(board, side, tickingClock(time, 0.01));

        Square best;
        int bestValue = -kWinValue;
        for (const auto& [move, next] : tryAll(board, side)) {
            const int value = -plainValue(next, -side, decision.depth - 1);
            // Of equally good moves the last one wins, and the search has to settle ties the same
            // way. It also means that a move is found when all of them lose.
            if (value >= bestValue) std::tie(best, bestValue) = std::pair(move, value);
        }
        EXPECT_EQ(decision.square, best) << textOf(board) << " at depth " << decision.depth;
    }
}

TEST(Search, ASideWithoutAMovePasses) {
    // White cannot move. Black then has to, and loses with 4 discs against 5.
    const Board board = boardOf({"xoo", "", "", "", "", "", "", "...ooooo"});
    const Deadline never{[] { return 0.0; }, 1};
    EXPECT_EQ(min_value(board, kBlackSide, kWinValue, -kWinValue, 0, 4, never), -kWinValue);
    EXPECT_EQ(max_value(board, kWhiteSide, kWinValue, -kWinValue, 0, 4, never), kWinValue);

    // A pass is answered with {1, 1}, which is occupied on this board.
    EXPECT_EQ(minimax_decision(board, kWhiteSide, never.now).square, (Square{1, 1}));
}

TEST(Search, UsesAllOfItsTimeToLookDeeper) {
    int depth = 0;
    for (const int seconds : {1, 3, 10}) {
        Board board;
        board.setMaxThinkTime(seconds);
        double time = 0;
        const int reached = minimax_decision(board, kBlackSide, tickingClock(time, 0.001)).depth;
        // exchange() hands back the depth of the shorter time and keeps the new one for the next
        // round.
        EXPECT_GT(reached, std::exchange(depth, reached));
        EXPECT_NEAR(time, seconds + 0.05, 0.05);
    }
}

TEST(Search, EndsWithALegalMoveWhenStoppedThoughTimeStandsStill) {
    const std::stop_source source;
    int readings = 0;
    const auto frozen = [&] {
        // The clock stays at 0, so the time limit is never reached and the stop request has to end
        // the search.
        if (++readings == 1000) source.request_stop();
        return 0.0;
    };
    const auto [row, column] = minimax_decision(Board(), kBlackSide, frozen, source.get_token()).square;
    EXPECT_TRUE(Board().move_is_valid(row, column, kBlackSide));
}

}  // namespace
}  // namespace nqreversi
