/*
 * Applies a roll to plain values, so the computer's choice and the board can both ask what would
 * happen without altering the game. outcomeOf() ties the rules together: routeOf() finds the
 * flight with the other colours' stacks as blocks, the planes on its last cell are hit, and
 * afterRoll() passes the turn. No state is kept between calls.
 */
#include "games/nqludo/rules/Referee.h"

#include <map>

namespace nqludo {
namespace {

/// The planes of all colours but one that are on their routes, by cell.
std::map<int, std::vector<PlaneId>> otherPlanesByCell(const GameStates& game, GAME_COLOR own) {
    std::map<int, std::vector<PlaneId>> planes;
    for (const GAME_COLOR color : kColors) {
        if (color == own) continue;
        for (int number = 0; number < kPlanesPerSeat; ++number) {
            const PlaneState plane = game[color].planeStates[number];
            if (!plane.isOnRoute()) continue;
            // Route indexes mean different cells for different colours, so planes are compared by
            // cell: green at index 14 and red at index 1 both stand on cell 13.
            const int cellId = MapData::getInstance()->getCellDataAtIndex(color, plane.routeIndex).cellId;
            planes[cellId].push_back({color, number});
        }
    }
    return planes;
}

}  // namespace

bool isCanLaunchPlane(FlyNumber option, int die) {
    switch (option) {
        case FlyNumber::Odd: return die % 2 == 1;
        case FlyNumber::Even: return die % 2 == 0;
        case FlyNumber::FiveOrSix: return die >= 5;
        case FlyNumber::Six: return die == kSix;
    }
    return false;
}

bool hasEnoughPlayers(const GameStates& game) {
    return std::ranges::count_if(game, &PlayerGameState::isInPlay) >= 2;
}

GAME_COLOR currentSeat(const GameStates& game) {
    for (const GAME_COLOR color : kColors) {
        if (game[color].isCurrentPlayer) return color;
    }
    return kGreen;
}

std::vector<int> getOtherOverlayPlanePositions(const GameStates& game, GAME_COLOR color) {
    std::vector<int> cells;
    for (const auto& [cellId, planes] : otherPlanesByCell(game, color)) {
        if (planes.size() >= 2) cells.push_back(cellId);
    }
    return cells;
}

std::vector<PlaneId> getOtherPlanesAtSamePos(const GameStates& game, GAME_COLOR color, int cellId) {
    // For a cell that no other plane holds, operator[] adds an empty list to the temporary map,
    // where at() would throw.
    return otherPlanesByCell(game, color)[cellId];
}

FlyRoute routeOf(const GameStates& game, PlaneId plane, int die) {
    const int routeIndex = game[plane.color].planeStates[plane.number].routeIndex;
    return MapData::getInstance()->getFlyRoute(plane.color, routeIndex,
                                               getOtherOverlayPlanePositions(game, plane.color), die);
}

GameStates afterRoll(GameStates game, int die) {
    if (die == kSix) return game;
    const GAME_COLOR seat = currentSeat(game);
    game[seat].isCurrentPlayer = false;
    // From blue, step 1 gives (3 + 1) % 4 = 0, which is green. The last step comes back to the
    // seat itself, so a lone player keeps the turn.
    for (int step = 1; step <= kSeatCount; ++step) {
        PlayerGameState& next = game[(seat + step) % kSeatCount];
        if (next.isInPlay()) {
            next.isCurrentPlayer = true;
            break;
        }
    }
    return game;
}

MoveOutcome outcomeOf(const GameStates& game, PlaneId plane, int die) {
    MoveOutcome move{.route = routeOf(game, plane, die)};
    // Only the last cell counts. With no block in the way, green at index 12 rolling a 2 passes 13
    // and 14, jumps to 18 and takes the shortcut to 30, and hits only what stands there, on cell
    // 29.
    move.hits = getOtherPlanesAtSamePos(game, plane.color, move.route.cellIds.back());
    move.arrives = MapData::isAtRouteTerminal(move.route.routeIndex);

    GameStates after = game;
    for (const PlaneId hit : move.hits) after[hit.color].planeStates[hit.number] = {};
    // An arrived plane is kept as reached with the hangar's index, the same state that
    // AirPlane::reachTarget() leaves.
    after[plane.color].planeStates[plane.number] = {move.arrives, move.arrives ? kInHangar : move.route.routeIndex};
    move.wins = after[plane.color].hasWon();
    move.after = afterRoll(after, die);
    return move;
}

}  // namespace nqludo
