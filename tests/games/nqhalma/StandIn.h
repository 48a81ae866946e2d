// Plays a human's seat in tests. It sees to it that all its marbles get home, which the computer does not, unless it
// plays one who has stopped playing.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <utility>

#include "games/nqhalma/rules/ComputerPlayer.h"
#include "games/nqhalma/rules/Referee.h"
#include "games/nqhalma/rules/WayOut.h"

namespace nqhalma {

class StandIn {
public:
    /// The camps out of which it lets other colours' marbles that it walls in.
    enum class Courtesy { None, OwnCamp, EveryCamp };
    /// What a person who has stopped playing does with the moves that they still have to make.
    enum class Idling {
        Shuttling,      ///< Moves one marble back and forth.
        StayingAtHome,  ///< Steps out of their start camp and straight back in.
    };

    /// For the rounds of whims to last.
    static constexpr int kAlways = INT_MAX;
    static constexpr int kNoWhims = 0;
    static constexpr int kOpeningRounds = 5;

    /// After its whims it waits as a person does who waits for the others to move on: in the same position it always
    /// makes the same move.
    explicit StandIn(unsigned seed, Courtesy courtesy = Courtesy::EveryCamp, int whimsUntilRound = kAlways)
        : chance_(seed), courtesy_(courtesy), whimsUntilRound_(whimsUntilRound) {}

    /// From the given round on, the person in the seat plays no more, and only idles.
    StandIn& stopsPlaying(int seat, Idling idling, int fromRound) {
        idler_ = {seat, idling, fromRound};
        return *this;
    }

    /// Brings a marble as much nearer the deepest open target as it can, with a whim that gets it out of ruts, and
    /// lets strangers out.
    Move chooseMove(const Referee& referee) {
        const int seat = referee.getCurPlayerIndex();
        const bool isIdling = idler_ && referee.getRecord().gameStep >= idler_->fromRound;
        if (isIdling && idler_->seat == seat) {
            return idler_->idling == Idling::Shuttling ? shuttle(referee) : stayAtHome(referee);
        }
        // One who has stopped playing will not make room.
        PlayerTypes types = referee.getRecord().getPlayerTypes();
        if (isIdling) types[idler_->seat] = PlayerType::Computer;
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
                const std::pair cost(walls(after, types, seat),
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
    struct Idler {
        int seat;
        Idling idling;
        int fromRound;
    };

    /// Back where the marble came from if it can, or else a step of a marble taken by chance.
    Move shuttle(const Referee& referee) {
        const Grid& grid = referee.getGrid();
        if (shuttle_) {
            const auto [from, to] = *shuttle_;
            const auto marble = referee.getCurPlayer().findMarble(to);
            auto back = marble ? grid.getChessReachablePath(to) : Destinations();
            if (back.contains(convertGridXYToIndex(from))) {
                shuttle_ = {to, from};
                return {*marble, back[convertGridXYToIndex(from)]};
            }
        }
        Move move = pickStep(referee, [](Cell, Cell) { return true; });
        shuttle_ = {referee.getCurPlayer().cells[move.marble], move.path.back()};
        return move;
    }

    /// A marble out of the start camp comes back, or else one steps out, taken by chance.
    Move stayAtHome(const Referee& referee) {
        const Camp& home = kCamps[referee.getCurPlayerIndex()];
        const auto& marbles = referee.getCurPlayer().cells;
        for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
            if (isChessInArea(marbles[marble], home)) continue;
            for (const auto& [key, path] : referee.getGrid().getChessReachablePath(marbles[marble])) {
                if (isChessInArea(path.back(), home)) return {marble, path};
            }
        }
        return pickStep(referee,
                        [&home](Cell from, Cell to) { return isChessInArea(from, home) && !isChessInArea(to, home); });
    }

    /// One of the single steps that `isWanted` (from, to) allows, taken by chance; any move if there is none.
    template <typename Wanted>
    Move pickStep(const Referee& referee, Wanted isWanted) {
        const auto& marbles = referee.getCurPlayer().cells;
        std::vector<Move> steps;
        std::optional<Move> any;
        for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
            for (const auto& [key, path] : referee.getGrid().getChessReachablePath(marbles[marble])) {
                if (!any) any = Move{marble, path};
                if (stepsBetween(marbles[marble], path.back()) == 1 && isWanted(marbles[marble], path.back()))
                    steps.push_back({marble, path});
            }
        }
        return steps.empty() ? *any : steps[chance_() % steps.size()];
    }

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
    std::optional<Idler> idler_;
    /// Where the shuttling marble came from, and where it went.
    std::optional<std::pair<Cell, Cell>> shuttle_;
};

/// Plays the seat on turn, a computer by its choice and a human by the stand-in, if it can move, and passes the turn.
/// A computer's move must end outside every camp that it keeps out of, unless it moves on inside the camp that it
/// stands in.
inline void playTurn(Referee& referee, StandIn& human) {
    if (referee.canMove()) {
        if (referee.getCurPlayer().playerType == PlayerType::Human) {
            referee.moveChess(human.chooseMove(referee));
        } else {
            const Move move = ComputerPlayer(referee).chooseMove();
            const Cell from = referee.getCurPlayer().cells[move.marble];
            const bool isWithin = std::ranges::any_of(kCamps, [&](const Camp& camp) {
                return isChessInArea(from, camp) && isChessInArea(move.path.back(), camp);
            });
            EXPECT_FALSE(referee.getHomeLimits().isKeptOutOf(move.path.back()) && !isWithin)
                << "seat " << referee.getCurPlayerIndex() << " moves from " << from.x << ',' << from.y << " to "
                << move.path.back().x << ',' << move.path.back().y << " in round " << referee.getRecord().gameStep;
            referee.moveChess(move);
        }
    }
    referee.turnToNextPlayer();
}

}  // namespace nqhalma
