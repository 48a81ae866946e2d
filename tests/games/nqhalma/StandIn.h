// Plays a human's seat in tests. It sees to it that all its marbles get home, which the computer does not.
#pragma once

#include <climits>
#include <random>

#include "games/nqhalma/rules/ComputerPlayer.h"
#include "games/nqhalma/rules/Referee.h"
#include "games/nqhalma/rules/WayOut.h"

namespace nqhalma {

class StandIn {
public:
    /// The camps out of which it lets other colours' marbles that it walls in.
    enum class Courtesy { None, OwnCamp, EveryCamp };

    /// For the rounds of whims to last.
    static constexpr int kAlways = INT_MAX;
    static constexpr int kNoWhims = 0;
    static constexpr int kOpeningRounds = 5;

    /// After its whims it waits as a person does who waits for the others to move on: in the same position it always
    /// makes the same move.
    explicit StandIn(unsigned seed, Courtesy courtesy = Courtesy::EveryCamp, int whimsUntilRound = kAlways)
        : chance_(seed), courtesy_(courtesy), whimsUntilRound_(whimsUntilRound) {}

    /// Brings a marble as much nearer the deepest open target as it can, with a whim that gets it out of ruts, and
    /// lets strangers out.
    Move chooseMove(const Referee& referee) {
        const int seat = referee.getCurPlayerIndex();
        const auto& marbles = referee.getCurPlayer().cells;
        const Camp& camp = targetCampOf(seat);
        const auto goal = std::ranges::find_if(camp, [&](Cell cell) { return !isChessInArea(cell, marbles); });
        const auto remoteness = [&](Cell cell) {
            const int steps = stepsBetween(cell, *goal);
            return std::find(camp.begin(), goal, cell) != goal ? 0 : steps * (steps + 4);
        };

        const bool hasWhims = referee.getRecord().gameStep < whimsUntilRound_;
        Move best;
        std::pair<int, int> least;
        for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
            for (const auto& [key, path] : referee.getGrid().getChessReachablePath(marbles[marble])) {
                Grid after = referee.getGrid();
                after.move(marbles[marble], path.back());
                const int whim = hasWhims ? static_cast<int>(chance_() % 8) : 0;
                const std::pair cost(walls(after, referee.getRecord().getPlayerTypes(), seat),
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
    int walls(const Grid& grid, const PlayerTypes& types, int seat) const {
        switch (courtesy_) {
            case Courtesy::None: return 0;
            case Courtesy::OwnCamp: return measureWaysOut(grid, types, seat)[seat].walls;
            case Courtesy::EveryCamp: return measureWayOut(grid, types, seat).walls;
        }
        return 0;
    }

    std::mt19937 chance_;
    Courtesy courtesy_;
    int whimsUntilRound_;
};

/// Plays the seat on turn, a computer by its choice and a human by the stand-in, if it can move, and passes the turn.
inline void playTurn(Referee& referee, StandIn& human) {
    if (referee.canMove()) {
        const bool isHuman = referee.getCurPlayer().playerType == PlayerType::Human;
        referee.moveChess(isHuman ? human.chooseMove(referee) : ComputerPlayer(referee).chooseMove());
    }
    referee.turnToNextPlayer();
}

}  // namespace nqhalma
