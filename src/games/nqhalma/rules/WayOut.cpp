/*
 * Measures, camp by camp, how hard it is for marbles of other colours to leave, and how much of
 * that is down to one seat. Each such marble is first tried on the board as it is, then on one
 * with only the marbles that are taken to stay. If it is still shut in, the walls around it are
 * counted with and without the seat's own marbles. The results are summed by camp, and
 * measureWayOut adds up the camps.
 */
#include "games/nqhalma/rules/WayOut.h"

#include <deque>
#include <numeric>
#include <set>
#include <utility>

namespace nqhalma {
namespace {

/// The fewest moves that take the marble on `start` out of the camp while all others stand still.
std::optional<int> countMovesOut(const Grid& board, Cell start, const Camp& camp) {
    // Most can step straight out, which spares the search.
    const auto isStepOut = [&](Cell direction) {
        return board.isEmptyHole(start + direction) && !isChessInArea(start + direction, camp);
    };
    if (std::ranges::any_of(kDirections, isStepOut)) return 1;

    Grid grid = board;
    const GameColor color = grid.colorAt(start);
    grid.put(start, GameColor::None);

    std::vector<std::pair<Cell, int>> reached{{start, 0}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // Copied rather than referenced, because emplace_back below may move the vector's
        // contents. The vector serves as the queue of a breadth-first search, so the first way out
        // found takes the fewest moves.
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
    // Entering an empty cell costs nothing and goes to the front of the queue, while an occupied
    // one costs 1 and goes to the back, so cells come off in order of cost. A cell's cost of entry
    // is the same from every side, so its first visit is already the cheapest and it can be marked
    // at once. The first cell taken outside the camp ends the walk.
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

/// A copy with only the marbles that stand in the way of `stranger`, and `stranger` itself.
Grid keepStanding(const Grid& grid, const PlayerTypes& types, int seat, Cell stranger) {
    Grid standing;
    for (const Cell cell : allBoardCells()) {
        const GameColor color = grid.colorAt(cell);
        // Marbles of the stranger's own colour are dropped even if a computer plays them. A colour
        // that still fills its home camp therefore does not count as walling itself in.
        if (color == GameColor::None || color == grid.colorAt(stranger)) continue;
        const int owner = convertGameColorToPlayerIndex(color);
        if (owner == seat || types[owner] == PlayerType::Computer) standing.put(cell, color);
    }
    standing.put(stranger, grid.colorAt(stranger));
    return standing;
}

}  // namespace

std::array<WayOut, kSeatCount> measureWaysOut(const Grid& grid, const PlayerTypes& types, int seat) {
    const GameColor own = convertPlayerIndexToGameColor(seat);

    std::array<WayOut, kSeatCount> ways;
    for (int filler = 0; filler < kSeatCount; ++filler) {
        if (types[filler] == PlayerType::None) continue;
        const Camp& camp = targetCampOf(filler);
        WayOut& way = ways[filler];
        for (const Cell stranger : camp) {
            const GameColor color = grid.colorAt(stranger);
            if (color == GameColor::None || color == own || color == convertPlayerIndexToGameColor(filler)) continue;
            auto moves = countMovesOut(grid, stranger, camp);
            if (!moves) {
                const Grid standing = keepStanding(grid, types, seat, stranger);
                moves = countMovesOut(standing, stranger, camp);
                // What the seat's own marbles add to the wall, beyond what the others' make.
                if (!moves) {
                    // If the cheapest walk passes 3 marbles, and 1 once the seat's own are gone,
                    // the share is 2. A share of 0 means that others alone shut the marble in,
                    // which goes to held instead.
                    const int share =
                        countWalls(standing, stranger, camp) - countWalls(standing.without(own), stranger, camp);
                    way.walls += share;
                    way.held += share == 0 ? 1 : 0;
                }
            }
            way.moves += moves.value_or(0);
        }
    }
    return ways;
}

WayOut measureWayOut(const Grid& grid, const PlayerTypes& types, int seat) {
    const auto ways = measureWaysOut(grid, types, seat);
    return std::accumulate(ways.begin(), ways.end(), WayOut{});
}

}  // namespace nqhalma
