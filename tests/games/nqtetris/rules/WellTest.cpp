/*
 * Checks the well on its own, by sketches before and after a change. Clearing takes two calls:
 * cleanUpFullRows empties the full rows and names them, and updateBlocksInBoard then closes the
 * gaps. The other changes, by a rising row, a shift or a gun, take one call each.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "games/nqtetris/Sketch.h"

namespace nqtetris {
namespace {

using testing::ElementsAre;

TEST(Well, FullRowsClearAndTheRestSinkWhole) {
    Well well = wellOf({"1.2", "##########", ".3", "##########", "#########"});
    EXPECT_THAT(well.cleanUpFullRows(), ElementsAre(1, 3));
    // The emptied rows stay as gaps until the next call, and the result names them from the bottom
    // up.
    EXPECT_THAT(sketchOf(well), ElementsAre("1.2", "", ".3", "", "#########"));
    well.updateBlocksInBoard();
    // Rows sink as a whole: the 3 keeps its column and does not drop into a hole of its own.
    EXPECT_THAT(sketchOf(well), ElementsAre("1.2", ".3", "#########"));
}

TEST(Well, CellsAboveTheTopRowSinkWithTheRest) {
    for (const int clearedRows : {1, 2}) {
        Sketch sketch(20, "#");
        sketch.insert(sketch.begin(), {clearedRows == 2 ? "#########" : "#", "#########"});
        Well well = wellOf(sketch);
        // Column 9 is filled from row 20 to 23, which completes row 20 and, in the second round,
        // row 21 as well. After one cleared row the column still reaches row 22 and the game is
        // over; after two it ends at 21.
        for (int y = 20; y <= 23; ++y) well.addABlock({9, y}, 1);

        EXPECT_EQ(well.cleanUpFullRows().size(), clearedRows);
        well.updateBlocksInBoard();
        EXPECT_TRUE(well.isRowEmpty(23));
        EXPECT_TRUE(well.isLocked({9, 21}));
        EXPECT_EQ(well.isGameOver(), clearedRows == 1);
    }
}

TEST(Well, NoCellEntersOutsideItOrOnAnother) {
    Well well = wellOf({"1"});
    // One cell is taken already, the others lie beyond the left wall, the right wall and the
    // floor.
    for (const Cell cell : {Cell{0, 0}, Cell{-1, 1}, Cell{10, 0}, Cell{3, -1}}) well.addABlock(cell, 2);
    EXPECT_THAT(sketchOf(well), ElementsAre("1"));
    EXPECT_FALSE(well.isLocked({3, -1}));
}

TEST(Well, ARisingRowLiftsTheStackAndHasTwoToFourHoles) {
    std::mt19937 generator(1);
    std::set<int> holeCounts;
    std::set<int> holeColumns;
    // Forty rows from a fixed seed are enough to show all three hole counts and a hole in each
    // column.
    for (int round = 0; round < 40; ++round) {
        Well well = wellOf({".1", "23"});
        well.addARandomRowAtBottom(
            [&](int low, int high) { return std::uniform_int_distribution(low, high)(generator); });
        EXPECT_THAT(sketchOf(well), ElementsAre(".1", "23", testing::_));
        holeCounts.insert(std::ranges::count(well.getColors()[0], kNoColor));
        for (int x = 0; x < kColumns; ++x) {
            if (!well.isLocked({x, 0})) holeColumns.insert(x);
        }
    }
    EXPECT_THAT(holeCounts, ElementsAre(2, 3, 4));
    EXPECT_EQ(holeColumns.size(), kColumns);
}

TEST(Well, RowsTurnLeftAndWrapAround) {
    Well well = wellOf({"1", ".2.......3", "45.......6"});
    well.translateToLeftOneLine();
    // The cell in column 0 comes back in column 9: the lowest row 45.......6 becomes 5.......64.
    EXPECT_THAT(sketchOf(well), ElementsAre(".........1", "2.......3", "5.......64"));
}

TEST(Well, GunsActWhereTheyWouldLand) {
    const struct {
        const char* what;
        Shape gun;
        int row;
        Sketch before;
        Sketch after;
    } cases[] = {
        {"adds on the stack", Shape::GunPlusBlock, 9, {"#", ".#"}, {"7", "#", ".#"}},
        {"adds on the floor", Shape::GunPlusBlock, 1, {}, {"7"}},
        {"adds nothing while it rests", Shape::GunPlusBlock, 1, {"#"}, {"#"}},
        {"adds nothing while it is buried", Shape::GunPlusBlock, 0, {"#", ".#"}, {"#", ".#"}},
        {"removes the top cell", Shape::GunReduceBlock, 9, {"11", "2"}, {".1", "2"}},
        {"removes the cell that it rests on", Shape::GunReduceBlock, 1, {"11"}, {".1"}},
        {"removes nothing from the floor", Shape::GunReduceBlock, 9, {".#"}, {".#"}},
        {"removes nothing while it is buried", Shape::GunReduceBlock, 1, {"#", "#"}, {"#", "#"}},
    };
    for (const auto& [what, gun, row, before, after] : cases) {
        Well well = wellOf(before);
        well.releaseSkill(Piece(gun, 7).movedTo({0, row}));
        EXPECT_EQ(sketchOf(well), after) << what;
        // A gun over an empty column must not reach through the floor.
        EXPECT_TRUE(well.isRowEmpty(-1)) << what;
    }
}

TEST(Grid, TheSpiralVisitsEveryCellOnce) {
    const auto order = spiralOrder();
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 230);
    // The path runs along the floor to column 9, up 22 rows to index 31, left to 40 and down to
    // {0, 1} at 61, then starts the next ring inwards. It ends at 229, the last of 10 * 23 cells.
    const std::pair<int, Cell> corners[] = {{0, {0, 0}},  {9, {9, 0}},  {31, {9, 22}}, {40, {0, 22}},
                                            {61, {0, 1}}, {69, {8, 1}}, {229, {4, 5}}};
    for (const auto& [index, cell] : corners) EXPECT_EQ(order[index], cell);
}

}  // namespace
}  // namespace nqtetris
