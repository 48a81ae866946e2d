/*
 * Picks a move by running a fixed chain of searches, each of which yields a move or passes on to
 * the next: strays come first, then a rut, then plain value, and last a search that takes whatever
 * does least harm. Moves are tried out on copies of the grid. Seat, limits and owed way out are
 * read once on construction, so an object serves for one position only and must not outlive its
 * referee.
 */
#include "games/nqhalma/rules/ComputerPlayer.h"

#include <climits>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace nqhalma {
namespace {

/// Along the axes of the array, which is not the number of steps on the lattice.
int distance(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

const Camp& campOf(Cell cell) {
    return *std::ranges::find_if(kCamps, [cell](const Camp& camp) { return isChessInArea(cell, camp); });
}

}  // namespace

ComputerPlayer::ComputerPlayer(const Referee& referee)
    : referee_(referee),
      grid_(referee.getGrid()),
      seat_(referee.getCurPlayerIndex()),
      color_(convertPlayerIndexToGameColor(seat_)),
      target_(targetCampOf(seat_)),
      marbles_(referee.getCurPlayer().cells),
      types_(referee.getRecord().getPlayerTypes()),
      owesWayOut_(referee.owesWayOut()),
      limits_(referee.getHomeLimits()) {}

Move ComputerPlayer::chooseMove() const {
    // A seat that stands in another's way, or that is stuck in a rut, heads home at whatever cost.
    const std::vector<int> strays = referee_.getStraysToBringOut();
    // Without strays these three searches find nothing, and an ordinary turn goes on to the rut
    // and then to the value of the moves.
    if (auto move = findHomewardMove(strays)) return *move;
    if (auto move = findMoveOutOfTheWay(strays)) return *move;
    if (auto move = findMoveToClearTheWayOut(strays)) return *move;
    if (referee_.isInARut()) {
        std::vector<int> outside;
        for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
            if (!isInside(marbles_[marble])) outside.push_back(marble);
        }
        if (auto move = findHomewardMove(outside)) return *move;
    }

    auto best = findBestMove(limits_.exit);
    // The exit cell is used only when every other landing lies in a camp that is kept out of.
    if (!best) best = findBestMove(std::nullopt);
    // The opening move steps in when nothing was found, and also when the best move would close a
    // way out that is owed. It weighs every landing, so it has an answer whenever any move exists.
    return best && (!owesWayOut_ || wayOutAfter(*best).isOpen()) ? *best : findOpeningMove();
}

std::optional<Move> ComputerPlayer::findBestMove(std::optional<Cell> avoided) const {
    std::optional<Move> best;
    for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
        Destinations destinations = grid_.getChessReachablePath(marbles_[marble]);
        if (avoided) destinations.erase(convertGridXYToIndex(*avoided));
        std::erase_if(destinations, [this](const auto& entry) { return limits_.isKeptOutOf(entry.second.back()); });
        if (destinations.empty()) continue;

        Move move{marble, findBestMovePath(destinations)};
        if (!best || compareTwoPath(*best, move) < 0) best = std::move(move);
    }
    return best;
}

const MovePath& ComputerPlayer::findBestMovePath(const Destinations& destinations) const {
    const auto isBetter = [this](Cell a, Cell b) {
        // `gain` is how much smaller the open-target sum is at `a`: sums of 12 for `a` and 15 for
        // `b` give 3, and `a` wins. When both cells lie in the camp, being nearer the tip is
        // enough even at a loss.
        const int gain = countStepAllOpenTargets(b) - countStepAllOpenTargets(a);
        const bool isNearerTheTip = distance(a, target_.front()) < distance(b, target_.front());
        return gain > 0 || (isNearerTheTip && (gain == 0 || (isInside(a) && isInside(b))));
    };
    const MovePath* best = &destinations.begin()->second;
    for (const auto& [key, path] : destinations) {
        if (isBetter(path.back(), best->back())) best = &path;
    }
    return *best;
}

int ComputerPlayer::valueOf(const Move& move) const {
    // Outside the camp a marble is drawn to the open targets; inside, it makes room for those still to come.
    const auto standing = [this](Cell cell) {
        return isInside(cell) ? countStepAllOutsideChess(cell) : -countStepAllOpenTargets(cell);
    };
    // Both standings are taken in the position before the move. Outside the camp, going from a sum
    // of 30 to 24 is worth -24 + 30 = 6. Entering from a sum of 12 to a cell with an outside sum
    // of 20 is worth 20 + 12 = 32.
    return standing(move.path.back()) - standing(marbles_[move.marble]);
}

int ComputerPlayer::countStepAllOpenTargets(Cell cell) const {
    int sum = 0;
    for (const Cell target : target_) {
        if (grid_.colorAt(target) != color_) sum += distance(target, cell);
    }
    return sum;
}

int ComputerPlayer::countStepAllOutsideChess(Cell cell) const {
    int sum = 0;
    // `marbles_` still has the moving marble at its start, so one that enters the camp counts its
    // own distance from there.
    for (const Cell marble : marbles_) {
        if (!isInside(marble)) sum += distance(marble, cell);
    }
    return sum;
}

Move ComputerPlayer::findOpeningMove() const {
    Move best;
    std::tuple<bool, WayOut, int> least;
    for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
        for (auto& [key, path] : grid_.getChessReachablePath(marbles_[marble])) {
            Move move{marble, std::move(path)};
            // Tuples compare from left to right, and false comes before true: the barred camps
            // count first, then the way out, and the value only between equals. It is negated so
            // that a value of 5 costs less than one of 3.
            const std::tuple cost(limits_.isKeptOutOf(move.path.back()), wayOutAfter(move), -valueOf(move));
            if (best.path.empty() || cost < least) {
                best = std::move(move);
                least = cost;
            }
        }
    }
    return best;
}

WayOut ComputerPlayer::wayOutAfter(const Move& move) const {
    Grid after = grid_;
    after.move(marbles_[move.marble], move.path.back());
    return measureWayOut(after, types_, seat_);
}

std::optional<Move> ComputerPlayer::findHomewardMove(const std::vector<int>& marbles) const {
    // The search keeps to the cells on which a move may end, so every step it finds starts a way that can be finished.
    std::optional<Move> best;
    int bestMovesHome = 0;
    for (const int marble : marbles) {
        const std::vector<int> movesHome = countMovesHome(grid_, seat_, marbles_[marble], limits_);
        const int movesNow = movesHome[convertGridXYToIndex(marbles_[marble])];
        // -1 means no way home, and 0 means home already. The first listed marble wins a tie: with
        // counts of 4, 2 and 2, the second one moves.
        if (movesNow <= 0 || (best && movesNow >= bestMovesHome)) continue;
        for (auto& [key, path] : grid_.getChessReachablePath(marbles_[marble])) {
            // Since `movesNow` is at least 1 here, the -1 of a cell that the search did not reach
            // never matches.
            if (movesHome[key] != movesNow - 1) continue;
            Move move{marble, std::move(path)};
            if (!best || movesNow < bestMovesHome || compareTwoPath(*best, move) < 0) {
                best = std::move(move);
                bestMovesHome = movesNow;
            }
        }
    }
    return best;
}

std::optional<Move> ComputerPlayer::findMoveOutOfTheWay(const std::vector<int>& marbles) const {
    // With no way home, nearness is counted in single steps to the target cells still to be filled.
    const auto stepsHome = [this](Cell cell) {
        int steps = INT_MAX;
        for (const Cell target : target_) {
            if (grid_.colorAt(target) != color_) steps = std::min(steps, stepsBetween(cell, target));
        }
        return steps;
    };
    std::optional<Move> best;
    int bestSteps = 0;
    for (const int marble : marbles) {
        for (auto& [key, path] : grid_.getChessReachablePath(marbles_[marble])) {
            const Cell end = path.back();
            if (!isOutOfTheWay(end)) continue;
            Move move{marble, std::move(path)};
            if (owesWayOut_ && !wayOutAfter(move).isOpen()) continue;
            const int steps = stepsHome(end);
            // Nearness goes before value, across all the given marbles: a landing 4 steps from
            // home beats one 5 steps away, whatever the two are worth.
            if (!best || steps < bestSteps || (steps == bestSteps && compareTwoPath(*best, move) < 0)) {
                best = std::move(move);
                bestSteps = steps;
            }
        }
    }
    return best;
}

std::optional<Move> ComputerPlayer::findMoveToClearTheWayOut(const std::vector<int>& marbles) const {
    const auto mayStop = [this](Cell cell) { return isOutOfTheWay(cell); };
    const auto countMovesOut = [&](const Grid& grid, const std::array<Cell, kMarblesPerSeat>& cells) {
        int least = INT_MAX;
        for (const int marble : marbles) {
            const Cell cell = cells[marble];
            least = std::min(least, countMovesOutOf(grid, seat_, cell, campOf(cell), mayStop).value_or(INT_MAX));
        }
        return least;
    };
    // Where even the seat's marbles stepping aside would not free them, the others have to.
    const int movesNow = countMovesOut(grid_, marbles_);
    if (movesNow == INT_MAX) return std::nullopt;

    std::optional<Move> best;
    int bestMovesOut = 0;
    for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
        const Cell from = marbles_[marble];
        const bool isLeaving = std::ranges::count(marbles, marble) > 0;
        for (auto& [key, path] : grid_.getChessReachablePath(from)) {
            const Cell end = path.back();
            // A marble that is to leave stays within its camp here, so `campOf` finds the same
            // camp for it in the count after the move.
            if (end == limits_.exit || (isLeaving ? !isChessInArea(end, campOf(from)) : limits_.isKeptOutOf(end)))
                continue;
            Grid after = grid_;
            after.move(from, end);
            std::array<Cell, kMarblesPerSeat> cells = marbles_;
            cells[marble] = end;
            const int movesOut = countMovesOut(after, cells);
            Move move{marble, std::move(path)};
            // Only a move that lowers the count helps. From 3, a move that leaves 2 is kept, and a
            // later one that leaves 1 replaces it.
            if (movesOut >= movesNow ||
                (best && (movesOut > bestMovesOut || (movesOut == bestMovesOut && compareTwoPath(*best, move) >= 0))))
                continue;
            if (owesWayOut_ && !wayOutAfter(move).isOpen()) continue;
            best = std::move(move);
            bestMovesOut = movesOut;
        }
    }
    return best;
}

}  // namespace nqhalma
