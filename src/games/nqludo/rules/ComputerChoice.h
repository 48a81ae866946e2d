// Which plane the computer moves with one roll. It follows a fixed order of preferences, and among planes that are
// equally good takes the one with the lowest number.
#pragma once

#include <optional>

#include "games/nqludo/rules/PlayerGameState.h"

namespace nqludo {

class ComputerChoice {
public:
    /// A plane's number, if any plane qualifies.
    using Plane = std::optional<int>;

    ComputerChoice(const GameStates& game, GAME_COLOR color, int die);

    /// For a roll that launches nothing. Empty only if no plane is on its route.
    Plane chooseFlyPlaneByComputer() const;
    /// For a launch number. Empty only if all planes have arrived.
    Plane chooseLaunchOrFlyPlaneByComputer() const;

private:
    /// What the roll would do for one plane.
    struct Prospect {
        PlaneState plane;
        int target = kInHangar;  ///< The route index at which a plane that is on its route would end.
        bool willHitOtherPlanes = false;
        bool gainsOwnColor = false;
    };

    /// A hit, else an arrival, else a move from the ring onto its own colour.
    Plane chooseBestMovePlaneByComputer() const;
    /// The most advanced plane short of the home column.
    Plane chooseStraightForwardPlaneByComputer() const;
    /// The plane that would end furthest up the home column.
    Plane choosePlaneNearestTerminal() const;
    Plane chooseLaunchPlane() const;

    /// The first plane with the highest merit, if that is above 0.
    Plane best(int (*merit)(const Prospect&)) const;

    std::array<Prospect, kPlanesPerSeat> prospects_;
    int die_;
};

}  // namespace nqludo
