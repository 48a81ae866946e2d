// A game between two moves, as plain values: who plays, where each plane stands and whose turn it is.
#pragma once

#include <algorithm>
#include <array>

#include "games/nqludo/rules/GameTypes.h"

namespace nqludo {

struct PlaneState {
    bool reached = false;
    int routeIndex = kInHangar;

    bool isOnRoute() const { return routeIndex != kInHangar; }
    bool isWaitingForLaunch() const { return !reached && !isOnRoute(); }

    friend bool operator==(PlaneState, PlaneState) = default;
};

struct PlayerGameState {
    PlayerType playerType = PlayerType::None;
    std::array<PlaneState, kPlanesPerSeat> planeStates;
    bool isCurrentPlayer = false;

    bool isInPlay() const { return playerType != PlayerType::None; }
    bool hasWon() const { return std::ranges::all_of(planeStates, &PlaneState::reached); }

    friend bool operator==(const PlayerGameState&, const PlayerGameState&) = default;
};

/// Indexed by colour.
using GameStates = std::array<PlayerGameState, kSeatCount>;

}  // namespace nqludo
