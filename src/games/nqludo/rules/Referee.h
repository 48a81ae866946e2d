// The rules between the colours: launching, blocking, hitting and the order of turns.
#pragma once

#include <vector>

#include "games/nqludo/rules/MapData.h"
#include "games/nqludo/rules/PlayerGameState.h"

namespace nqludo {

struct PlaneId {
    GAME_COLOR color;
    int number;
};

bool isCanLaunchPlane(FlyNumber option, int die);
/// A game needs two.
bool hasEnoughPlayers(const GameStates& game);

/// The first seat that is flagged, or green if none is.
GAME_COLOR currentSeat(const GameStates& game);

/// The cells on which two or more planes of other colours stand, in increasing order.
std::vector<int> getOtherOverlayPlanePositions(const GameStates& game, GAME_COLOR color);
/// The planes that `color` hits by ending a move on that cell.
std::vector<PlaneId> getOtherPlanesAtSamePos(const GameStates& game, GAME_COLOR color, int cellId);
FlyRoute routeOf(const GameStates& game, PlaneId plane, int die);

/// What one move does, for the board to show and for the game to go on from.
struct MoveOutcome {
    FlyRoute route;
    std::vector<PlaneId> hits;  ///< Sent back to their hangars.
    bool arrives = false;
    bool wins = false;  ///< It brings home the mover's last plane.
    GameStates after;   ///< With the change of turn.
};

/// The game once a roll has been dealt with: the next player's turn, unless it was a six.
GameStates afterRoll(GameStates game, int die);
MoveOutcome outcomeOf(const GameStates& game, PlaneId plane, int die);
/// The game after a whole move: the flight, its hits or its arrival, and the change of turn.
inline GameStates afterMove(const GameStates& game, PlaneId plane, int die) {
    return outcomeOf(game, plane, die).after;
}

}  // namespace nqludo
