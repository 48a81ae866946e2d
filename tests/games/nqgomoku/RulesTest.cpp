/*
 * Checks the gomoku rules and the computer's choice of move without any screen. Positions are
 * built by playing a list of points from an empty board, black first, so the length of the list
 * also fixes who is on move. The game tests look at wins, draws and undo, and the computer's tests
 * compare its one chosen point with the expected one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/nqgomoku/rules/AISimple.h"

namespace nqgomoku {
namespace {

using Points = std::vector<Point>;

// Works for the game and the computer alike, as both have start and move. What move returns is
// ignored here.
template <class Game>
Game after(const Points& moves, int size = kBoardSize) {
    Game game;
    game.start(size);
    for (const Point point : moves) game.move(point);
    return game;
}

/// Black plays these points, and white answers far from them and never in a line.
Points withIdleWhite(const Points& black) {
    Points moves;
    for (int i = 0; i < std::ssize(black); ++i) {
        // White's stones stand on x 2, 4, 6 and so on of row 12, with gaps between them. Black's
        // lists must keep off those points. Black moves last, so five black points give nine
        // moves.
        if (i > 0) moves.push_back({2 * i, 12});
        moves.push_back(black[i]);
    }
    return moves;
}

TEST(OXGame, FiveOrMoreInALineWin) {
    const struct {
        const char* name;
        Points black;
        bool wins;
    } cases[] = {
        {"across, to the edge", {{8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}}, true},
        {"down, closed in the middle", {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 2}}, true},
        {"falling", {{4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}}, true},
        {"rising", {{12, 0}, {11, 1}, {10, 2}, {9, 3}, {8, 4}}, true},
        {"six", {{1, 5}, {2, 5}, {3, 5}, {5, 5}, {6, 5}, {4, 5}}, true},
        {"a gap", {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {6, 5}}, false},
        {"round the edge", {{0, 10}, {0, 11}, {0, 12}, {1, 0}, {1, 1}}, false},
    };
    // The last stone listed is the deciding one, and it may join two parts: (4,5) links three
    // stones and two into six. The points round the edge would be consecutive, 10 to 14, if
    // counted as x * 13 + y, yet they form no line.
    for (const auto& [name, black, wins] : cases) {
        const auto game = after<OXGame>(withIdleWhite(black));
        EXPECT_EQ(game.isFinished(), wins) << name;
        EXPECT_EQ(game.getWinner(), wins ? OXPiece::Black : OXPiece::Empty) << name;
    }
}

TEST(OXGame, TheLastPointDrawsUnlessItMakesFive) {
    for (const auto& [picture, winner] : {std::pair{"xxoxx ooxoo xxoxx ooxoo xxoox", OXPiece::Empty},
                                          std::pair{"xxooo ooxoo xxoxx ooxoo xxxxx", OXPiece::Black}}) {
        Points stones[2];
        for (int i = 0; picture[i] != 0; ++i) {
            // Each row takes six characters with its space, so i % 6 is the column and i / 6 the
            // row. Index 0 holds black's x stones and index 1 white's o stones.
            if (picture[i] != ' ') stones[picture[i] == 'o'].push_back({i % 6, i / 6});
        }
        auto game = after<OXGame>({}, 5);
        // Black has 13 stones and white 12, so they alternate to the end. Only move 24, black's on
        // (4,4), may report the game finished; in the second picture it also completes the bottom
        // row.
        for (int i = 0; i < 25; ++i) EXPECT_EQ(game.move(stones[i % 2].at(i / 2)), i == 24) << i;
        EXPECT_EQ(game.getWinner(), winner);
    }
}

TEST(OXGame, AFinishedGameTakesNoMoveEvenAfterAnUndo) {
    // A game that was never started takes no move either, and reports itself finished.
    EXPECT_TRUE(OXGame().move({0, 0}));

    auto game = after<OXGame>(withIdleWhite({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(game.undo(), (Point{4, 0}));
    // Undo removes the winning stone but not the result, so the move is refused and the history
    // stays at 8.
    EXPECT_TRUE(game.move({4, 0}));
    EXPECT_EQ(game.at({4, 0}), OXPiece::Empty);
    EXPECT_EQ(game.getHistory().size(), 8);
    EXPECT_EQ(game.getWinner(), OXPiece::Black);
}

TEST(AISimple, FollowsItsOrderOfPreference) {
    const struct {
        const char* name;
        Points moves;
        Point choice;
    } cases[] = {
        {"opens in the centre", {}, {6, 6}},
        {"takes the first of equal points", {{6, 6}}, {5, 5}},
        {"makes five rather than block one, at the lower end",
         {{5, 8}, {1, 1}, {6, 8}, {2, 1}, {7, 8}, {3, 1}, {8, 8}, {4, 1}},
         {4, 8}},
        {"blocks five rather than make an open four",
         {{0, 12}, {4, 4}, {1, 12}, {5, 4}, {2, 12}, {6, 4}, {3, 12}},
         {4, 12}},
        {"blocks five where that also makes an open four",
         {{6, 4},
          {5, 3},
          {5, 4},
          {4, 4},
          {6, 3},
          {6, 2},
          {3, 5},
          {4, 5},
          {4, 2},
          {4, 6},
          {4, 7},
          {3, 6},
          {6, 5},
          {5, 6},
          {6, 7}},
         {6, 6}},
        {"makes an open four rather than block one", {{5, 9}, {2, 2}, {6, 9}, {3, 2}, {7, 9}, {4, 2}}, {4, 9}},
        {"blocks an open three", {{5, 9}, {0, 0}, {6, 9}, {0, 1}, {7, 9}}, {4, 9}},
    };
    for (const auto& [name, moves, choice] : cases) {
        // An odd number of moves puts white on turn. After the 15 moves, black threatens five on x
        // 6 with stones at y 3, 4, 5 and 7, and white's block on (6,6) also extends its own three
        // on y 6.
        const Point point = after<AISimple>(moves).yourTurn();
        EXPECT_EQ(point, choice) << name << ": " << point.x << "," << point.y;
    }
}

}  // namespace
}  // namespace nqgomoku
