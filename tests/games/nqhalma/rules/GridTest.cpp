/*
 * Checks the star-shaped board and what a single marble can reach on it. The path cases go through
 * pathOf, which puts one red marble among blue ones on a fresh Grid and picks the target's entry
 * from the reachable paths. A path lists the cells landed on, without the start, so an empty one
 * means out of reach.
 */
#include <gmock/gmock.h>

#include "games/nqhalma/Positions.h"
#include "games/nqhalma/rules/CellPositions.h"
#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {
namespace {

/// The path of a marble among others to `to`; empty if it cannot get there.
MovePath pathOf(Cell marble, const std::vector<Cell>& others, Cell to) {
    Grid grid;
    grid.put(marble, GameColor::Red);
    for (const Cell other : others) grid.put(other, GameColor::Blue);
    return grid.getChessReachablePath(marble)[convertGridXYToIndex(to)];
}

TEST(Star, IsTheHexagonAndTheSixCamps) {
    EXPECT_EQ(allBoardCells().size(), 121u);
    for (const Cell cell : allBoardCells()) {
        // Lines run along x, along y and where both grow together, so x - y is the third distance:
        // (12,8) gives 4, 0, 4 and is inside, (12,4) gives 4, 4, 8 and must belong to a camp.
        const bool isInHexagon = std::max({std::abs(cell.x - 8), std::abs(cell.y - 8), std::abs(cell.x - cell.y)}) <= 4;
        const bool isCampCell =
            std::ranges::any_of(kCamps, [&](const Camp& camp) { return isChessInArea(cell, camp); });
        EXPECT_TRUE(isInHexagon || isCampCell) << cell;
    }
}

TEST(Star, ATouchFindsTheNearestHoleOrMissesTheStar) {
    for (const Cell cell : allBoardCells()) {
        EXPECT_EQ(findNearestHole({positionOf(cell).x + 9, positionOf(cell).y - 9}), cell);
    }
    EXPECT_EQ(findNearestHole({20, 313}), std::nullopt);
    EXPECT_EQ(findNearestHole({700, 900}), std::nullopt);
}

TEST(Grid, StepsJumpsAndChains) {
    // The chain that turns goes from (6,6) over (7,6) to (8,6), over (8,8) to (8,10), and over
    // (9,11) to (10,12); each jump lands as far beyond the marble as it began before it. In "not
    // over its own start" the marble can get round to (10,8), but the start it has left no longer
    // counts as a marble to jump, so (6,8) stays out of reach.
    const struct {
        const char* what;
        Cell marble;
        std::vector<Cell> others;
        Cell to;
        MovePath expected;
    } kCases[] = {
        {"a step along the diagonal", {8, 8}, {}, {9, 9}, {{9, 9}}},
        {"the other diagonal is no line", {8, 8}, {}, {9, 7}, {}},
        {"no step onto a marble", {8, 8}, {{9, 8}}, {9, 8}, {}},
        {"a short jump", {8, 8}, {{9, 8}}, {10, 8}, {{10, 8}}},
        {"a long jump", {5, 8}, {{8, 8}}, {11, 8}, {{11, 8}}},
        {"only as far beyond as before", {5, 8}, {{8, 8}}, {9, 8}, {}},
        {"not over two marbles", {5, 8}, {{8, 8}, {10, 8}}, {11, 8}, {}},
        {"not onto a marble", {5, 8}, {{8, 8}, {11, 8}}, {11, 8}, {}},
        {"not off the star", {9, 8}, {{11, 8}}, {13, 8}, {}},
        {"a chain that turns", {6, 6}, {{7, 6}, {8, 8}, {9, 11}}, {10, 12}, {{8, 6}, {8, 10}, {10, 12}}},
        {"no step after a jump", {8, 8}, {{9, 8}}, {11, 8}, {}},
        {"never back to the start", {8, 8}, {{9, 8}, {10, 9}, {9, 9}}, {8, 8}, {}},
        {"not over its own start", {8, 8}, {{8, 9}, {9, 10}, {10, 9}}, {6, 8}, {}},
        {"a later, shorter chain wins", {6, 6}, {{6, 7}, {7, 8}, {7, 7}}, {8, 8}, {{8, 8}}},
        {"of equal chains the first stays", {6, 6}, {{6, 7}, {7, 8}, {7, 6}, {8, 7}}, {8, 8}, {{6, 8}, {8, 8}}},
    };
    for (const auto& test : kCases) EXPECT_EQ(pathOf(test.marble, test.others, test.to), test.expected) << test.what;
}

}  // namespace
}  // namespace nqhalma
