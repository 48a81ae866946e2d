/*
 * Finds where a marble can go by a depth-first search over chains of jumps, to which the single
 * steps are then added.
 */
#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

void Grid::move(Cell from, Cell to) {
    const GameColor color = colorAt(from);
    put(from, GameColor::None);
    put(to, color);
}

Grid Grid::without(GameColor color) const {
    Grid rest = *this;
    std::ranges::replace(rest.colors_, color, GameColor::None);
    return rest;
}

Destinations Grid::getChessReachablePath(Cell start) const {
    Destinations found;
    MovePath path;
    findAllJumpPath(start, path, found);
    for (const Cell direction : kDirections) {
        const Cell neighbour = start + direction;
        // Steps are written after the jumps, so that a step replaces any chain that ends in the
        // same hole.
        if (isEmptyHole(neighbour)) found[convertGridXYToIndex(neighbour)] = {neighbour};
    }
    return found;
}

void Grid::findAllJumpPath(Cell start, MovePath& path, Destinations& found) const {
    const Cell from = path.empty() ? start : path.back();
    for (const Cell direction : kDirections) {
        const auto landing = findLanding(start, from, direction);
        if (!landing) continue;

        path.push_back(*landing);
        const auto [known, isNew] = found.try_emplace(convertGridXYToIndex(*landing), path);
        if (isNew) {
            // The search goes on from a landing only the first time it is reached, which ends the
            // recursion even where jumps lead in a circle.
            findAllJumpPath(start, path, found);
        } else if (path.size() < known->second.size()) {
            known->second = path;
        }
        path.pop_back();
    }
}

std::optional<Cell> Grid::findLanding(Cell start, Cell from, Cell direction) const {
    int distance = 1;
    while (isEmptyHole(from + direction * distance)) ++distance;
    const Cell pivot = from + direction * distance;
    // The moving marble still stands on its start in this grid, and it cannot jump over itself.
    if (!isBoardCell(pivot) || pivot == start) return std::nullopt;

    // With the pivot 3 holes away, the 3 holes beyond it must be empty, and the landing is 6 from
    // `from`.
    for (int beyond = 1; beyond <= distance; ++beyond) {
        if (!isEmptyHole(pivot + direction * beyond)) return std::nullopt;
    }
    return pivot + direction * distance;
}

}  // namespace nqhalma
