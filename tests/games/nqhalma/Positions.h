// Halma positions for tests.
#pragma once

#include <ostream>

#include "games/nqhalma/rules/GameRecord.h"

namespace nqhalma {

inline constexpr PlayerType kEmpty = PlayerType::None;
inline constexpr PlayerType kHuman = PlayerType::Human;
inline constexpr PlayerType kComputer = PlayerType::Computer;

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << '(' << cell.x << ',' << cell.y << ')';
}

/// Red and green have both filled their target camps but for one step: (8,12) to (9,13), and (8,4) to (7,3).
inline GameRecord lastSteps(PlayerType red, PlayerType green) {
    GameRecord game = GameRecord::newGame({red, kEmpty, kEmpty, green, kEmpty, kEmpty});
    std::swap(game.seats[0].cells, game.seats[3].cells);
    game.seats[0].cells[6] = {8, 12};
    game.seats[3].cells[9] = {8, 4};
    game.gameStep = 40;
    return game;
}

/// Yellow, a computer and on turn, has walled red's marble 2 into its target camp, on (5,12).
inline GameRecord walledIn() {
    GameRecord game = GameRecord::newGame({kHuman, kComputer, kEmpty, kEmpty, kEmpty, kEmpty});
    game.seats[0].cells = {
        {{12, 16}, {12, 14}, {5, 12}, {11, 13}, {12, 13}, {10, 14}, {12, 15}, {11, 15}, {11, 14}, {9, 13}}};
    game.seats[1].cells = {{{4, 10}, {5, 11}, {4, 11}, {6, 12}, {7, 12}, {4, 12}, {5, 10}, {4, 9}, {6, 10}, {6, 11}}};
    game.gameStep = 60;
    game.curPlayerIndex = 1;
    return game;
}

/// Red is on turn and at home, and yellow and orange fill the two rows before it, so that it cannot move.
inline GameRecord shutIn(PlayerType red) {
    GameRecord game = GameRecord::newGame({red, kHuman, kHuman, kEmpty, kEmpty, kEmpty});
    for (int i = 0; i < 5; ++i) game.seats[1].cells[i] = {4 + i, 4};
    for (int i = 0; i < 6; ++i) game.seats[2].cells[i] = {4 + i, 5};
    game.gameStep = 20;
    return game;
}

/// Puts a seat's marbles on its target camp, with the given place.
inline void finish(GameRecord& game, int seat, int place) {
    game.seats[seat].cells = targetCampOf(seat);
    game.seats[seat].completeOrder = place;
    game.seats[seat].completeStep = 50 + place;
}

/// Red, a human, has one marble left in green's target camp, on (4,1), which can only step to (5,1) and back. Orange's
/// last marble stands on (4,3) in the same camp and shuts it in with green's. Orange and green are computers.
inline GameRecord shutInByTwo() {
    GameRecord game = GameRecord::newGame({kHuman, kHuman, kComputer, kComputer, kComputer, kComputer});
    finish(game, 5, 1);
    finish(game, 4, 2);
    finish(game, 1, 3);
    game.seats[0].cells = targetCampOf(0);
    game.seats[0].cells[9] = {4, 1};
    game.seats[2].cells = targetCampOf(2);
    game.seats[2].cells[3] = {4, 3};
    game.seats[3].cells = {{{4, 0}, {4, 2}, {5, 2}, {6, 2}, {5, 3}, {6, 3}, {7, 3}, {4, 4}, {5, 4}, {5, 5}}};
    game.gameStep = 120;
    game.curPlayerIndex = 0;
    return game;
}

/// Yellow, a human, has one marble left in purple's target camp, on (12,5), with no move at all. Blue's last marble
/// stands beside it on (11,5). Within two rounds purple and blue, both computers, shuffle in step and it never leaves.
inline GameRecord heldByAStranger() {
    GameRecord game = GameRecord::newGame({kComputer, kHuman, kHuman, kComputer, kComputer, kComputer});
    finish(game, 0, 1);
    finish(game, 2, 2);
    finish(game, 3, 3);
    game.seats[1].cells = {{{4, 10}, {6, 12}, {12, 5}, {5, 10}, {5, 12}, {4, 12}, {6, 11}, {4, 11}, {5, 11}, {4, 9}}};
    game.seats[4].cells = {{{12, 4}, {12, 7}, {11, 6}, {10, 4}, {10, 6}, {12, 6}, {10, 7}, {11, 4}, {10, 5}, {9, 4}}};
    game.seats[5].cells = {
        {{14, 10}, {13, 10}, {15, 11}, {14, 12}, {14, 11}, {16, 12}, {13, 12}, {11, 5}, {15, 12}, {13, 11}}};
    game.gameStep = 120;
    game.curPlayerIndex = 1;
    return game;
}

/// Round 70 of a game of yellow, green and blue, humans, against red and orange, computers. Orange's last two marbles
/// stand on (4,12) and (5,12), the back of yellow's target camp, and yellow keeps (7,12) free for them; orange
/// shuffles at home instead, as every move of theirs is worth less.
inline GameRecord strayAtTheBack() {
    GameRecord game = GameRecord::newGame({kComputer, kHuman, kComputer, kHuman, kEmpty, kHuman});
    finish(game, 3, 1);
    finish(game, 0, 2);
    finish(game, 5, 3);
    game.seats[1].cells = {{{5, 9}, {5, 10}, {4, 9}, {4, 10}, {4, 8}, {6, 12}, {6, 10}, {6, 11}, {5, 11}, {4, 11}}};
    game.seats[2].cells = {{{2, 4}, {0, 4}, {1, 4}, {3, 6}, {2, 5}, {4, 12}, {1, 5}, {3, 4}, {2, 6}, {5, 12}}};
    game.gameStep = 70;
    game.curPlayerIndex = 1;
    return game;
}

/// Round 60 of a game of red, yellow and purple, humans, against green, a computer. Green's last marble stands on
/// (12,4), the tip of purple's target camp, and purple leaves the way open; green shuffles at home instead.
inline GameRecord strayByTheTip() {
    GameRecord game = GameRecord::newGame({kHuman, kHuman, kEmpty, kComputer, kHuman, kEmpty});
    finish(game, 1, 1);
    finish(game, 0, 2);
    game.seats[3].cells = {{{4, 0}, {5, 3}, {12, 4}, {7, 3}, {5, 2}, {4, 2}, {5, 1}, {4, 1}, {6, 2}, {4, 3}}};
    game.seats[4].cells = {{{12, 5}, {9, 5}, {9, 4}, {10, 4}, {11, 5}, {8, 4}, {12, 7}, {11, 4}, {10, 5}, {11, 6}}};
    game.gameStep = 60;
    game.curPlayerIndex = 3;
    return game;
}

/// Yellow and orange, humans, against green, purple and blue, computers; purple and blue have finished. Green's marble
/// on (3,4) stands in orange's target camp, and the one target cell left to green, its tip (4,0), is sealed behind the
/// humans' marbles on (4,1), (5,1) and (5,2).
inline GameRecord sealedStray() {
    GameRecord game = GameRecord::newGame({kEmpty, kHuman, kHuman, kComputer, kComputer, kComputer});
    finish(game, 4, 1);
    finish(game, 5, 2);
    game.seats[1].cells = {{{6, 11}, {4, 9}, {6, 12}, {4, 10}, {5, 1}, {4, 12}, {5, 12}, {4, 11}, {5, 10}, {5, 11}}};
    game.seats[2].cells = {{{0, 4}, {2, 6}, {4, 6}, {4, 1}, {2, 5}, {2, 4}, {3, 5}, {1, 4}, {1, 5}, {5, 2}}};
    game.seats[3].cells = {{{4, 2}, {4, 5}, {3, 4}, {6, 2}, {5, 4}, {4, 4}, {7, 3}, {6, 3}, {5, 3}, {4, 3}}};
    game.gameStep = 100;
    game.curPlayerIndex = 3;
    return game;
}

/// The same, but that green's marbles on (4,5) and (5,4) stand on (8,8) and (8,9), so that green's marble on (3,4) can
/// step out to (4,5) or jump out to (5,4), which is nearer green's target camp.
inline GameRecord strayWithTwoWaysOut() {
    GameRecord game = sealedStray();
    game.seats[3].cells[1] = {8, 8};
    game.seats[3].cells[4] = {8, 9};
    return game;
}

/// Red, a computer, has seven marbles home, and green's last marble stands on the tip of red's target camp, with
/// (12,15) for its only way out. Two target cells are free: that one and (11,14). Red's three other marbles stand on
/// (8,11), (8,4) and (5,5); green's others fill its own target camp but for (7,3).
inline GameRecord besideTheExit() {
    GameRecord game = GameRecord::newGame({kComputer, kEmpty, kEmpty, kHuman, kEmpty, kEmpty});
    game.seats[0].cells = {
        {{11, 15}, {10, 14}, {12, 14}, {9, 13}, {10, 13}, {11, 13}, {12, 13}, {8, 11}, {8, 4}, {5, 5}}};
    game.seats[3].cells = targetCampOf(3);
    game.seats[3].cells[9] = {12, 16};
    game.gameStep = 60;
    return game;
}

/// Round 300 of a game of red and orange, humans, against green, a computer. Red has stopped playing and moves one
/// marble back and forth, with the others at home, so green's marbles crowd round green's home; green's marble on (3,4)
/// stands in orange's target camp, and every way out of it, (4,4), (4,5), (5,4) and (5,6), is held by green's own
/// marbles.
inline GameRecord strayWalledInByItsOwn() {
    GameRecord game = GameRecord::newGame({kHuman, kEmpty, kHuman, kComputer, kEmpty, kEmpty});
    game.seats[0].cells = {{{4, 0}, {4, 1}, {5, 1}, {4, 2}, {5, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 5}}};
    game.seats[2].cells = {{{0, 4}, {4, 6}, {2, 6}, {2, 4}, {2, 5}, {4, 7}, {1, 5}, {3, 6}, {3, 5}, {1, 4}}};
    game.seats[3].cells = {{{4, 4}, {4, 5}, {7, 4}, {6, 6}, {5, 4}, {3, 4}, {6, 4}, {5, 6}, {5, 5}, {6, 5}}};
    game.gameStep = 300;
    game.curPlayerIndex = 3;
    return game;
}

/// Red, a computer, has seven marbles home and three out. Its marble on purple's tip (12,4) is walled in by purple's;
/// the one on (11,7) is two moves from (12,13), by a step into purple's target camp, to (12,7), and a jump over
/// purple's marble on (12,10); the one on (6,6) is far from home.
inline GameRecord twoMovesByPurplesCamp() {
    GameRecord game = GameRecord::newGame({kComputer, kEmpty, kEmpty, kEmpty, kHuman, kEmpty});
    game.seats[0].cells = {
        {{12, 16}, {11, 15}, {12, 15}, {10, 14}, {11, 14}, {12, 14}, {9, 13}, {12, 4}, {11, 7}, {6, 6}}};
    game.seats[4].cells = {{{11, 4}, {12, 5}, {12, 6}, {10, 4}, {12, 10}, {4, 12}, {4, 11}, {5, 12}, {4, 10}, {5, 11}}};
    game.gameStep = 60;
    return game;
}

/// Round 18 of a game of red, yellow, green and purple, humans, against orange and blue, computers. Orange's marbles on
/// (9,4) and (12,7) stand in purple's target camp and the one on (5,3) in green's, and orange's marbles on (2,4) and
/// (2,6) hold green's on (0,4) in orange's target camp.
inline GameRecord strayingAndHoldingAStranger() {
    GameRecord game = GameRecord::newGame({kHuman, kHuman, kComputer, kHuman, kHuman, kComputer});
    game.seats[0].cells = {
        {{10, 12}, {10, 11}, {5, 1}, {10, 14}, {5, 8}, {12, 14}, {12, 13}, {7, 11}, {10, 13}, {9, 13}}};
    game.seats[1].cells = {{{4, 12}, {3, 6}, {6, 12}, {4, 10}, {5, 11}, {6, 10}, {9, 8}, {4, 5}, {11, 14}, {4, 11}}};
    game.seats[2].cells = {{{2, 6}, {3, 7}, {9, 4}, {6, 6}, {12, 7}, {2, 4}, {7, 5}, {7, 4}, {5, 3}, {1, 4}}};
    game.seats[3].cells = {{{0, 4}, {7, 9}, {4, 1}, {4, 6}, {5, 2}, {4, 0}, {9, 5}, {8, 5}, {7, 3}, {10, 7}}};
    game.seats[4].cells = {{{10, 9}, {12, 11}, {9, 6}, {16, 12}, {11, 7}, {8, 4}, {12, 9}, {11, 6}, {10, 5}, {9, 7}}};
    game.seats[5].cells = {
        {{14, 12}, {13, 12}, {1, 5}, {13, 10}, {6, 5}, {14, 10}, {9, 12}, {11, 11}, {15, 12}, {13, 11}}};
    game.gameStep = 18;
    game.curPlayerIndex = 2;
    return game;
}

}  // namespace nqhalma
