/*
 * Checks the route of a roll, cell by cell, and then the board's geometry and colours. A route is
 * given as the cells that are passed and the index where it ends, so jumps, the shortcut, bounces
 * and blocks each show in both. The second test walks every colour's full route and compares
 * neighbouring places with the picture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/nqludo/rules/Cells.h"
#include "games/nqludo/rules/MapData.h"

namespace nqludo {
namespace {

TEST(MapData, ARollTakesAPlaneOverTheseCells) {
    // On the ring, green's cell number is its route index less one.
    const struct {
        const char* what;
        GAME_COLOR color;
        int from;
        int die;
        // These are cell numbers, shared by all colours, while `from` and `to` are route indexes
        // of the moving colour. A block on cell 11 is thus green's index 12: from 10 with a 5 the
        // plane goes 11, 12, 11, 10, 9.
        std::vector<int> blocked;
        // There can be fewer cells than the die shows, as a walk back ends at the takeoff cell, or
        // more, as a jump adds its own. Green's 12 with a 2 reaches 14, jumps to 18 and takes the
        // shortcut to 30.
        std::vector<int> cells;
        int to;
    } cases[] = {
        {"launch", kBlue, -1, 5, {}, {103}, 0},
        {"entering the ring", kRed, 0, 1, {}, {13}, 1},
        {"jump", kGreen, 0, 2, {}, {0, 1, 5}, 6},
        {"jump onto the shortcut", kGreen, 12, 2, {}, {12, 13, 17, 29}, 30},
        {"shortcut and jump", kGreen, 14, 4, {}, {14, 15, 16, 17, 29, 33}, 34},
        {"shortcut across the seam", kYellow, 17, 1, {}, {43, 3, 7}, 34},
        {"steps across the seam", kBlue, 12, 3, {}, {51, 0, 1}, 15},
        {"last jump", kGreen, 45, 1, {}, {45, 49}, 50},
        {"no jump from the ring's end", kGreen, 48, 2, {}, {48, 49}, 50},
        {"no jump in the home column", kRed, 49, 3, {}, {10, 210, 211}, 52},
        {"arrival", kYellow, 50, 6, {}, {220, 221, 222, 223, 224, 225}, 56},
        {"bounce", kGreen, 53, 6, {}, {203, 204, 205, 204, 203, 202}, 53},
        {"longest bounce", kGreen, 55, 6, {}, {205, 204, 203, 202, 201, 200}, 51},
        {"block", kGreen, 10, 5, {11}, {10, 11, 10, 9, 8}, 9},
        {"no jump after a walk back", kGreen, 10, 4, {11}, {10, 11, 10, 9}, 10},
        {"walk back to the takeoff cell", kGreen, 1, 6, {1}, {1, 0, 100}, 0},
        {"block on the ring's end", kGreen, 49, 3, {49}, {49, 48, 47}, 48},
        {"block reached with the last step", kGreen, 10, 4, {13}, {10, 11, 12, 13, 17, 29}, 30},
        {"jump over one block and onto another", kGreen, 1, 1, {3, 5}, {1, 5}, 6},
    };
    for (const auto& test : cases) {
        const FlyRoute route = MapData::getInstance()->getFlyRoute(test.color, test.from, test.blocked, test.die);
        EXPECT_EQ(route.cellIds, test.cells) << test.what;
        EXPECT_EQ(route.routeIndex, test.to) << test.what;
    }
}

TEST(MapData, EveryRouteRunsOverNeighbouringPlacesOfThePicture) {
    const auto points = cellPoints();
    // The ring, the takeoff cells, six home cells for each colour and four hangar places for each
    // colour.
    EXPECT_EQ(points.size(), 52 + 4 + 24 + 16);
    for (const GAME_COLOR color : kColors) {
        for (int index = 1; index <= kGoalIndex; ++index) {
            const CellData cell = MapData::getInstance()->getCellDataAtIndex(color, index);
            const BoardPoint here = points.at(cell.cellId);
            const BoardPoint before = points.at(MapData::getInstance()->getCellDataAtIndex(color, index - 1).cellId);
            EXPECT_NEAR(std::hypot(here.x - before.x, here.y - before.y), 0.066, 0.011) << "to cell " << cell.cellId;
            // On the ring the own colour comes at 2, 6, 10 and so on up to 50; from 51 on the
            // whole home column has it.
            EXPECT_EQ(cell.color == color, index > 50 || index % 4 == 2) << "cell " << cell.cellId;
        }
    }
}

}  // namespace
}  // namespace nqludo
