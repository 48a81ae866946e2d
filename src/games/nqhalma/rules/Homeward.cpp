#include "games/nqhalma/rules/Homeward.h"

#include <climits>
#include <map>

#include "games/nqhalma/rules/WayOut.h"

namespace nqhalma {
namespace {

/// The tip and the row behind it.
constexpr int kInnerCells = 3;

}  // namespace

std::vector<Cell> getInnerChessByAreaIndex(const Grid& grid, int seat) {
    const Camp& target = targetCampOf(seat);
    const GameColor color = convertPlayerIndexToGameColor(seat);
    std::vector<Cell> blockers(target.begin(), target.begin() + kInnerCells);
    std::erase_if(blockers, [&](Cell cell) { return grid.isEmptyHole(cell) || grid.colorAt(cell) == color; });
    return blockers;
}

std::optional<Cell> findExitCell(const Grid& grid, int seat) {
    std::optional<Cell> exit;
    for (const Cell cell : getInnerChessByAreaIndex(grid, seat)) {
        for (const auto& [key, path] : grid.getChessReachablePath(cell)) {
            if (exit && *exit != path.front()) return std::nullopt;
            exit = path.front();
        }
    }
    return exit;
}

bool HomeLimits::isKeptOutOf(Cell cell) const {
    if (keptOutOf.none()) return false;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (keptOutOf[seat] && isChessInArea(cell, targetCampOf(seat))) return true;
    }
    return false;
}

bool mayEndOn(const Grid& grid, int seat, Cell cell, const HomeLimits& limits) {
    if (cell == limits.exit || limits.isKeptOutOf(cell)) return false;
    if (!limits.owesWayOut) return true;
    Grid after = grid;
    after.put(cell, convertPlayerIndexToGameColor(seat));
    return measureWayOut(after, limits.types, seat).isOpen();
}

namespace {

/// The empty target cells on which the marble on `start` may end a move; in the grid without it.
std::vector<Cell> findOpenTargets(const Grid& grid, int seat, const HomeLimits& limits) {
    std::vector<Cell> open;
    for (const Cell target : targetCampOf(seat)) {
        if (grid.isEmptyHole(target) && mayEndOn(grid, seat, target, limits)) open.push_back(target);
    }
    return open;
}

Grid without(const Grid& grid, Cell marble) {
    Grid rest = grid;
    rest.put(marble, GameColor::None);
    return rest;
}

}  // namespace

std::vector<int> countMovesHome(const Grid& board, int seat, Cell start, const HomeLimits& given) {
    const GameColor color = convertPlayerIndexToGameColor(seat);
    Grid grid = without(board, start);
    // A marble that already stands in a camp that the seat keeps out of may stop there on its way out.
    HomeLimits limits = given;
    for (int filler = 0; filler < kSeatCount; ++filler) {
        if (isChessInArea(start, targetCampOf(filler))) limits.keptOutOf[filler] = false;
    }

    // Moves can be made backwards as well, so the search spreads out from the open targets.
    std::vector<int> moves(kGridSize * kGridSize, -1);
    std::vector<bool> isBarred(kGridSize * kGridSize, false);
    std::vector<Cell> reached = findOpenTargets(grid, seat, limits);
    for (const Cell target : reached) moves[convertGridXYToIndex(target)] = 0;
    for (std::size_t next = 0; next < reached.size() && moves[convertGridXYToIndex(start)] < 0; ++next) {
        const Cell cell = reached[next];
        grid.put(cell, color);
        for (const auto& [key, path] : grid.getChessReachablePath(cell)) {
            if (moves[key] >= 0 || isBarred[key]) continue;
            grid.put(cell, GameColor::None);
            isBarred[key] = path.back() != start && !mayEndOn(grid, seat, path.back(), limits);
            grid.put(cell, color);
            if (isBarred[key]) continue;
            moves[key] = moves[convertGridXYToIndex(cell)] + 1;
            reached.push_back(path.back());
        }
        grid.put(cell, GameColor::None);
    }
    return moves;
}

std::optional<int> countMovesOutOf(const Grid& board, int seat, Cell start, const Camp& camp,
                                   const std::function<bool(Cell)>& mayStop) {
    const GameColor color = convertPlayerIndexToGameColor(seat);
    const Grid rest = without(board, start);
    const Grid others = board.without(color);
    const auto indexOf = [&camp](Cell cell) { return std::ranges::find(camp, cell) - camp.begin(); };

    // A marble that stands in the way moves aside in one move if it can, and otherwise once another has made room.
    std::map<int, int> makingRoom;
    const auto countMakingRoom = [&](Cell cell) {
        const auto [known, isNew] = makingRoom.try_emplace(convertGridXYToIndex(cell), 2);
        if (isNew) {
            for (const auto& [key, path] : board.getChessReachablePath(cell)) {
                if (!isChessInArea(path.back(), camp)) known->second = 1;
            }
        }
        return known->second;
    };
    const auto countInTheWay = [&](const Grid& grid, Cell from, const MovePath& path) {
        int moves = 0;
        for (const Cell landing : path) {
            const Cell direction{(landing.x > from.x) - (landing.x < from.x),
                                 (landing.y > from.y) - (landing.y < from.y)};
            for (Cell cell = from + direction;; cell = cell + direction) {
                if (grid.colorAt(cell) == color) moves += countMakingRoom(cell);
                if (cell == landing) break;
            }
            from = landing;
        }
        return moves;
    };

    // A camp has few cells, so the one that is fewest moves away is looked for afresh each time.
    std::array<int, kMarblesPerSeat> moves;
    moves.fill(INT_MAX);
    moves[indexOf(start)] = 0;
    std::bitset<kMarblesPerSeat> isSettled;
    std::optional<int> out;
    for (;;) {
        int next = -1;
        for (int cell = 0; cell < kMarblesPerSeat; ++cell) {
            if (!isSettled[cell] && moves[cell] < (next < 0 ? INT_MAX : moves[next])) next = cell;
        }
        if (next < 0 || (out && moves[next] >= *out)) return out;
        isSettled[next] = true;

        const Cell cell = camp[next];
        const auto reach = [&](Cell end, int cost) {
            if (isChessInArea(end, camp)) {
                moves[indexOf(end)] = std::min(moves[indexOf(end)], moves[next] + cost);
            } else if (mayStop(end)) {
                out = std::min(out.value_or(INT_MAX), moves[next] + cost);
            }
        };
        // The moves that it can make as things stand, and those for which the seat's marbles would make room.
        Grid mine = rest;
        mine.put(cell, color);
        for (const auto& [key, path] : mine.getChessReachablePath(cell)) reach(path.back(), 1);
        Grid alone = others;
        alone.put(cell, color);
        for (const auto& [key, path] : alone.getChessReachablePath(cell)) {
            reach(path.back(), 1 + countInTheWay(mine, cell, path));
        }
    }
}

int countStepsToGo(const Grid& grid, int seat, const std::array<Cell, kMarblesPerSeat>& marbles,
                   const HomeLimits& limits) {
    // Where a way out is owed, the cells that keep it open depend on which marble moves.
    std::optional<std::vector<Cell>> shared;
    if (!limits.owesWayOut) shared = findOpenTargets(grid, seat, limits);
    int steps = 0;
    for (const Cell marble : marbles) {
        if (isChessInArea(marble, targetCampOf(seat))) continue;
        const std::vector<Cell> open = shared ? *shared : findOpenTargets(without(grid, marble), seat, limits);
        int nearest = kNoWayHome;
        for (const Cell target : open) nearest = std::min(nearest, stepsBetween(marble, target));
        steps += nearest;
    }
    return steps;
}

}  // namespace nqhalma
