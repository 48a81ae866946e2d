/*
 * Carries out the steps shared by the tetris tests: starting, continuing and losing a game, and
 * reading the drawn blocks back as cells. A wanted first piece is had by searching for a random
 * seed that deals it.
 */
#include "games/nqtetris/screens/TetrisTest.h"

#include <cmath>

using namespace engine;

namespace nqtetris {
namespace {

// Tries the seeds from 0 upwards and never returns if the mode doesn't deal the shape. The search
// uses up random numbers, so the caller has to seed again with the result.
unsigned findSeedThatDeals(Shape shape, GAME_MODE mode) {
    for (unsigned seed = 0;; ++seed) {
        seedRandom(seed);
        if (TetrisBlockFactory(randomInt).createTetrisBlock(mode).getShape() == shape) return seed;
    }
}

}  // namespace

void TetrisTest::start(GAME_MODE mode) {
    tap("icon_tetris.png");
    wait(0.4);
    std::vector<ShownNode> buttons = dump();
    // The buttons must appear in the order of the enum, because the mode's value is the index.
    std::erase_if(buttons, [](const ShownNode& node) { return node.name != "btn_choose_circle_bg.png"; });
    tap(buttons.at(static_cast<int>(mode)).box.center());
}

void TetrisTest::resume(GAME_MODE mode, const Sketch& well, Shape first, Progress progress) {
    SavedGame{mode, progress, gridOf(well)}.write();
    tap("icon_tetris.png");
    seedRandom(findSeedThatDeals(first, mode));
    tap("str_choose_continue_game_en.png");
    ASSERT_EQ(piece().getShape(), first);
}

void TetrisTest::lose() {
    for (int drops = 0; drops < kRows && state() == GAME_STATE::Playing; ++drops) tap("icon_down.png");
    ASSERT_EQ(state(), GAME_STATE::Ending);
}

std::multimap<Cell, int> TetrisTest::getDrawnCells() const {
    const std::vector<std::string> colors{"green", "orange",     "purple",     "red",        "skyblue",
                                          "pink",  "new_orange", "new_purple", "new_skyblue"};
    const Vec2 corner = board().toWorld({45, 85});
    std::multimap<Cell, int> cells;
    for (const auto& [name, box] : dump()) {
        if (!name.ends_with("_block.png") || box.size.width < 47) continue;
        // Cells are 46 apart, so a block 138 to the right of the corner is in column 3.
        const Vec2 exact = (box.origin - corner) * (1.0f / 46);
        const Vec2 whole{std::round(exact.x), std::round(exact.y)};
        EXPECT_LT((exact - whole).length(), 0.001) << "a block lies between cells";
        const Cell cell{static_cast<int>(whole.x), static_cast<int>(whole.y)};
        // The colour is the place in the list above: "new_orange_block.png" is cut at its last
        // underscore and gives 6.
        cells.emplace(cell, std::ranges::find(colors, name.substr(0, name.rfind('_'))) - colors.begin());
    }
    return cells;
}

}  // namespace nqtetris
