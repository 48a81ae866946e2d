// Plays a human's seat in tests. It sees to it that all its marbles get home, which the computer does not.
#pragma once

#include <cstdlib>
#include <random>

#include "games/nqhalma/rules/Referee.h"
#include "games/nqhalma/rules/WayOut.h"

namespace nqhalma {

class StandIn {
public:
    /// Without `letsStrangersOut` it plays by chance and distance alone.
    explicit StandIn(unsigned seed, bool letsStrangersOut = true)
        : chance_(seed), letsStrangersOut_(letsStrangersOut) {}

    /// Brings a marble as much nearer the deepest open target as it can, with a whim that gets it out of ruts, and
    /// lets strangers out of its target camp.
    Move chooseMove(const Referee& referee) {
        const int seat = referee.getCurPlayerIndex();
        const auto& marbles = referee.getCurPlayer().cells;
        const Camp& camp = targetCampOf(seat);
        const auto goal = std::ranges::find_if(camp, [&](Cell cell) { return !isChessInArea(cell, marbles); });
        const auto remoteness = [&](Cell cell) {
            const int steps = stepsBetween(cell, *goal);
            return std::find(camp.begin(), goal, cell) != goal ? 0 : steps * (steps + 4);
        };

        Move best;
        std::pair<int, int> least;
        for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
            for (const auto& [key, path] : referee.getGrid().getChessReachablePath(marbles[marble])) {
                Grid after = referee.getGrid();
                after.move(marbles[marble], path.back());
                const int whim = chance_() % 8;
                const std::pair cost(
                    letsStrangersOut_ ? measureWayOut(after, referee.getRecord().getPlayerTypes(), seat).walls : 0,
                    remoteness(path.back()) - remoteness(marbles[marble]) + whim);
                if (best.path.empty() || cost < least) {
                    best = {marble, path};
                    least = cost;
                }
            }
        }
        return best;
    }

private:
    static int stepsBetween(Cell a, Cell b) {
        return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.x - b.x - a.y + b.y)});
    }

    std::mt19937 chance_;
    bool letsStrangersOut_;
};

}  // namespace nqhalma
