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

}  // namespace nqhalma
