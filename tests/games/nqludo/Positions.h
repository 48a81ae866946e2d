// Games of ludo, written briefly.
#pragma once

#include <initializer_list>
#include <vector>

#include "games/nqludo/rules/PlayerGameState.h"

namespace nqludo {

/// In place of a route index, for a plane that has arrived.
inline constexpr int kHome = 99;

struct Seat {
    GAME_COLOR color;
    std::vector<int> planes;  ///< Route indexes; the planes that are not listed wait in the hangar.
    PlayerType type = PlayerType::Human;
};

/// The first seat listed has the turn.
inline GameStates gameOf(std::initializer_list<Seat> seats) {
    GameStates game;
    for (const Seat& seat : seats) {
        game[seat.color].playerType = seat.type;
        std::ranges::transform(seat.planes, game[seat.color].planeStates.begin(), [](int index) {
            return index == kHome ? PlaneState{.reached = true} : PlaneState{.routeIndex = index};
        });
    }
    game[seats.begin()->color].isCurrentPlayer = true;
    return game;
}

}  // namespace nqludo
