/*
 * Works out once, on construction, where the roll would take each plane and what that gains, then
 * ranks the planes by one measure after another. Each measure gives a number to best(), which
 * names a plane only for a number above 0, and firstOf() takes the first measure that named one.
 * The game passed in is not changed.
 */
#include "games/nqludo/rules/ComputerChoice.h"

#include "games/nqludo/rules/Referee.h"

namespace nqludo {
namespace {

using Plane = ComputerChoice::Plane;

/// A higher roll is better spent on a flight than on a launch.
constexpr int kHighestRollForLaunch = 3;

Plane firstOf(std::initializer_list<Plane> choices) {
    for (const Plane& choice : choices) {
        if (choice) return choice;
    }
    return std::nullopt;
}

}  // namespace

ComputerChoice::ComputerChoice(const GameStates& game, GAME_COLOR color, int die) : die_(die) {
    for (int number = 0; number < kPlanesPerSeat; ++number) {
        Prospect& prospect = prospects_[number];
        prospect.plane = game[color].planeStates[number];
        // Planes in the hangar or already home keep the default target of -1, so the measures
        // built on the target pass over them.
        if (!prospect.plane.isOnRoute()) continue;

        prospect.target = routeOf(game, {color, number}, die).routeIndex;
        const CellData end = MapData::getInstance()->getCellDataAtIndex(color, prospect.target);
        prospect.willHitOtherPlanes = !getOtherPlanesAtSamePos(game, color, end.cellId).empty();
        // The home column is all of the plane's colour, so a plane already in it would qualify
        // with every roll. Takeoff has its colour too, and a plane turned back by a block can end
        // there.
        prospect.gainsOwnColor =
            prospect.plane.routeIndex <= kLastRingIndex && prospect.target != kTakeoffIndex && end.color == color;
    }
}

Plane ComputerChoice::chooseFlyPlaneByComputer() const {
    return firstOf(
        {chooseBestMovePlaneByComputer(), chooseStraightForwardPlaneByComputer(), choosePlaneNearestTerminal()});
}

Plane ComputerChoice::chooseLaunchOrFlyPlaneByComputer() const {
    const Plane flight = chooseStraightForwardPlaneByComputer();
    const Plane launch = chooseLaunchPlane();
    // With 1 to 3 a launch comes before a flight, with 4 to 6 after it.
    return firstOf({chooseBestMovePlaneByComputer(),
                    die_ > kHighestRollForLaunch ? firstOf({flight, launch}) : firstOf({launch, flight}),
                    choosePlaneNearestTerminal()});
}

Plane ComputerChoice::chooseBestMovePlaneByComputer() const {
    return firstOf({best([](const Prospect& move) -> int { return move.willHitOtherPlanes; }),
                    best([](const Prospect& move) -> int { return MapData::isAtRouteTerminal(move.target); }),
                    best([](const Prospect& move) -> int { return move.gainsOwnColor; })});
}

Plane ComputerChoice::chooseStraightForwardPlaneByComputer() const {
    return best([](const Prospect& move) {
        // Subtracting -1 makes a plane on the takeoff cell count 1 and one in the hangar 0, so the
        // first can be chosen and the second cannot.
        return move.plane.routeIndex <= kLastRingIndex ? move.plane.routeIndex - kInHangar : 0;
    });
}

Plane ComputerChoice::choosePlaneNearestTerminal() const {
    // A target of 53 counts 3. Even after turning back at the goal, a plane from the column ends
    // at 51 or higher, so it still qualifies.
    return best([](const Prospect& move) { return move.target - kLastRingIndex; });
}

Plane ComputerChoice::chooseLaunchPlane() const {
    return best([](const Prospect& move) -> int { return move.plane.isWaitingForLaunch(); });
}

Plane ComputerChoice::best(int (*merit)(const Prospect&)) const {
    const auto found = std::ranges::max_element(prospects_, {}, merit);
    return merit(*found) > 0 ? Plane(found - prospects_.begin()) : std::nullopt;
}

}  // namespace nqludo
