/*
 * Pins down where a piece may be, where a turn puts it and where it lands, on small wells drawn as
 * text. A position is the lower left corner of the piece's box, with row 0 at the floor. The
 * functions under test return a new position or piece, so the tests compare results without a
 * board or a clock.
 */
#include <gtest/gtest.h>

#include "games/nqtetris/Sketch.h"
#include "games/nqtetris/rules/Movement.h"

namespace nqtetris {
namespace {

// Turns the piece first and then sets its box at the position, so the position given holds for the
// turned piece.
Piece pieceAt(Shape shape, Cell position, int turns = 0) {
    Piece piece(shape, 0);
    while (turns-- > 0) piece.transform();
    return piece.movedTo(position);
}

TEST(Movement, WallsFloorAndCellsStopAPiece) {
    const Well well = wellOf({"....#"});
    // The strip is four cells wide: at column 6 it covers 6 to 9 and fits, at 7 it would need
    // column 10. At column 1 it meets the cell in column 4. There is no wall overhead, so row 24
    // is allowed.
    const std::pair<Cell, bool> cases[] = {{{0, 0}, true},   {{-1, 0}, false}, {{6, 0}, true}, {{7, 0}, false},
                                           {{0, -1}, false}, {{1, 0}, false},  {{1, 1}, true}, {{1, 24}, true}};
    for (const auto& [position, fits] : cases) {
        EXPECT_EQ(isCanMoveToGrid(well, pieceAt(Shape::StripBlock, position)), fits) << position;
    }
}

TEST(Movement, ATurnIsCentredOrElseNudgedSideways) {
    // No piece that fits has its box at column -1 here, so the number can stand for a refused
    // turn.
    constexpr int kRefused = -1;
    const struct {
        const char* what;
        Sketch well;
        Piece piece;
        int column;
    } cases[] = {
        {"a lying strip stands up near its middle", {}, pieceAt(Shape::StripBlock, {6, 0}), 7},
        {"a standing strip lies down about its place", {}, pieceAt(Shape::StripBlock, {5, 0}, 1), 4},
        {"off the right wall", {}, pieceAt(Shape::StripBlock, {8, 0}, 1), 6},
        {"off the left wall", {}, pieceAt(Shape::StripBlock, {0, 0}, 1), 0},
        {"away from a cell", {"......#"}, pieceAt(Shape::StripBlock, {5, 0}, 1), 2},
        {"right before left", {"....#", ""}, pieceAt(Shape::StripBlock, {3, 0}), 5},
        {"a pit exactly as wide", {"##....####"}, pieceAt(Shape::StripBlock, {3, 0}, 1), kRefused},
        {"a pit one wider", {"##.....###"}, pieceAt(Shape::StripBlock, {3, 0}, 1), 2},
        {"a cell over its first column", {"...#", ""}, pieceAt(Shape::StripBlock, {3, 0}), kRefused},
        {"a gun", {}, pieceAt(Shape::GunPlusBlock, {4, 5}), kRefused},
    };
    for (const auto& [what, well, piece, column] : cases) {
        const std::optional<Piece> turned = turnPiece(wellOf(well), piece);
        EXPECT_EQ(turned ? turned->getPosition().x : kRefused, column) << what;
        if (!turned) continue;
        EXPECT_EQ(turned->getPosition().y, piece.getPosition().y) << what;
        // A quarter turn swaps the sides of the box, so a piece that was moved but not turned
        // would fail here.
        EXPECT_EQ(turned->getXBlockCount(), piece.getYBlockCount()) << what;
    }
}

TEST(Movement, APieceLandsOnTheFirstThingBeneathIt) {
    const Well well = wellOf({"#", "", "", "..#"});
    EXPECT_EQ(getDropPosition(well, pieceAt(Shape::RectBlock, {0, 20})), (Cell{0, 4}));
    // The search goes down from the piece's own row: it starts beneath the cell in row 3 and is
    // not stopped by it.
    EXPECT_EQ(getDropPosition(well, pieceAt(Shape::RectBlock, {0, 1})), (Cell{0, 0}));
    // Its box covers the cell at {2, 0}, but the piece has a gap in that corner and so reaches the
    // floor.
    EXPECT_EQ(getDropPosition(well, pieceAt(Shape::LeftInclineBlock, {2, 20})), (Cell{2, 0}));
}

TEST(Movement, ThePassThroughPieceSinksToTheLowestHole) {
    const Well well = wellOf({"##", ".#", "##", ".#", "##"});
    // Column 0 has holes in rows 3 and 1. The piece passes the upper one and the filled cells, and
    // stops in the lower.
    EXPECT_EQ(getDropPosition(well, pieceAt(Shape::PassBlock, {0, 9})), (Cell{0, 1}));
    for (int y = 5; y >= 1; --y) EXPECT_TRUE(isCanMoveToGrid(well, pieceAt(Shape::PassBlock, {0, y}))) << y;
    // Row 0 is filled and has no hole beneath it, so there is nothing left to sink to.
    EXPECT_FALSE(isCanMoveToGrid(well, pieceAt(Shape::PassBlock, {0, 0})));
    EXPECT_FALSE(isCanMoveToGrid(well, pieceAt(Shape::DotBlock, {0, 4})));

    // A solid column bears it like any other piece.
    EXPECT_FALSE(isCanMoveToGrid(well, pieceAt(Shape::PassBlock, {1, 4})));
    EXPECT_EQ(getDropPosition(well, pieceAt(Shape::PassBlock, {1, 5})), (Cell{1, 5}));
}

}  // namespace
}  // namespace nqtetris
