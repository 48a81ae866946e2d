#include "games/nqhalma/rules/WayOut.h"

#include <deque>
#include <set>
#include <utility>

namespace nqhalma {
namespace {

/// The fewest moves that take the marble on `start` out of the camp while all others stand still.
std::optional<int> countMovesOut(Grid grid, Cell start, const Camp& camp) {
    const GameColor color = grid.colorAt(start);
    grid.put(start, GameColor::None);

    std::vector<std::pair<Cell, int>> reached{{start, 0}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const auto [cell, moves] = reached[next];
        grid.put(cell, color);
        for (const auto& [key, path] : grid.getChessReachablePath(cell)) {
            const Cell end = path.back();
            if (!isChessInArea(end, camp)) return moves + 1;
            if (std::ranges::count(reached, end, &std::pair<Cell, int>::first) == 0)
                reached.emplace_back(end, moves + 1);
        }
        grid.put(cell, GameColor::None);
    }
    return std::nullopt;
}

/// The fewest marbles that stand on a walk from `start` out of the camp.
int countWalls(const Grid& grid, Cell start, const Camp& camp) {
    std::set<int> visited;
    std::deque<std::pair<Cell, int>> open{{start, 0}};
    while (isChessInArea(open.front().first, camp)) {
        const auto [cell, walls] = open.front();
        open.pop_front();
        for (const Cell direction : kDirections) {
            const Cell next = cell + direction;
            if (!isBoardCell(next) || !visited.insert(convertGridXYToIndex(next)).second) continue;
            if (grid.isEmptyHole(next)) {
                open.emplace_front(next, walls);
            } else {
                open.emplace_back(next, walls + 1);
            }
        }
    }
    return open.front().second;
}

}  // namespace

WayOut measureWayOut(const Grid& grid, int seat) {
    const GameColor own = convertPlayerIndexToGameColor(seat);
    const Camp& camp = targetCampOf(seat);

    WayOut way;
    for (const Cell stranger : camp) {
        if (grid.isEmptyHole(stranger) || grid.colorAt(stranger) == own) continue;
        auto moves = countMovesOut(grid, stranger, camp);
        if (!moves) {
            // Other colours, its own above all, will move on by themselves.
            Grid cleared = grid.keepOnly(own);
            cleared.put(stranger, grid.colorAt(stranger));
            moves = countMovesOut(cleared, stranger, camp);
            if (!moves) way.walls += countWalls(cleared, stranger, camp);
        }
        way.moves += moves.value_or(0);
    }
    return way;
}

}  // namespace nqhalma
