/*
 * Checks how pieces turn and enter, and how the factory deals them. A turn rearranges the cells
 * within a box that still starts at {0, 0}, while the position is kept apart from it. The factory
 * draws its random numbers from the function it is given, so a fixed seed makes every run of the
 * test the same.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "games/nqtetris/Sketch.h"
#include "games/nqtetris/rules/TetrisBlockFactory.h"

namespace nqtetris {
namespace {

using testing::ElementsAre;

TEST(Piece, TurnsClockwiseWithinItsBox) {
    Piece piece(Shape::LeftBulgeBlock, 0);
    piece.transform();
    // ElementsAre compares in order, so the test fixes the sequence of the list as well as the
    // cells.
    EXPECT_THAT(piece.getBlockList(), ElementsAre(Cell{0, 2}, Cell{0, 1}, Cell{0, 0}, Cell{1, 2}));
    EXPECT_EQ(piece.getXBlockCount(), 2);
    EXPECT_EQ(piece.getYBlockCount(), 3);
}

TEST(Piece, EveryShapeEntersInTheMiddleAndIsItselfAfterFourTurns) {
    for (int type = 0; type < kShapeCount; ++type) {
        const Piece fresh(static_cast<Shape>(type), 0);
        // In ten columns a strip of four entering at column 3 covers 3 to 6, and a box two wide
        // entering at 4 covers 4 and 5.
        EXPECT_EQ(fresh.getPosition(), (Cell{fresh.getXBlockCount() > 2 ? 3 : 4, 22})) << type;
        Piece turned = fresh;
        for (int turn = 0; turn < 4; ++turn) turned.transform();
        EXPECT_EQ(turned.getCoveredCells(), fresh.getCoveredCells()) << type;
    }
}

TEST(TetrisBlockFactory, DealsEachShapeOfTheModeOnceInEveryBag) {
    std::mt19937 generator(1);
    TetrisBlockFactory factory([&](int low, int high) { return std::uniform_int_distribution(low, high)(generator); });
    std::set<int> colors;
    std::set<std::vector<int>> orders;

    for (const auto& [mode, count] :
         {std::pair{GAME_MODE::Classic, 7}, {GAME_MODE::Expand, 18}, {GAME_MODE::Move, 7}}) {
        factory.resetFactoryCache();
        for (int bag = 0; bag < 4; ++bag) {
            std::vector<int> types;
            for (int i = 0; i < count; ++i) {
                const Piece piece = factory.createTetrisBlock(mode);
                types.push_back(static_cast<int>(piece.getShape()));
                colors.insert(piece.getColorIndex());
            }
            // Must come before the sort, which would make all bags of a mode look alike. Of the
            // twelve bags at least eleven have to differ.
            orders.insert(types);
            std::ranges::sort(types);
            // Sorted, a bag must read 0, 1, 2 and so on: a shape dealt twice would push another
            // one out.
            for (int type = 0; type < count; ++type) EXPECT_EQ(types[type], type);
        }
        factory.createTetrisBlock(mode);  // leaves a bag begun, for the reset to empty
    }
    EXPECT_GT(orders.size(), 10);
    EXPECT_THAT(colors, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

}  // namespace
}  // namespace nqtetris
