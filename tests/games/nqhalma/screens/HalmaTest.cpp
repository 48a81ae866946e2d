/*
 * Drives the halma screens as a player would and reads the state of the game back from the nodes
 * shown. Stored games enter through GameData and the hall's Continue, while cells and seats are
 * recognised by comparing node positions with the place of the board.
 */
#include "games/nqhalma/screens/HalmaTest.h"

#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/Resources.h"

using namespace engine;

namespace nqhalma {

HalmaTest::HalmaTest() {
    enterHall();
}

void HalmaTest::resume(const GameRecord& game) {
    // Keeps the help from opening by itself over the resumed game.
    GameData::getInstance()->setIsNeedGuid(false);
    GameData::getInstance()->saveLevelData(game);
    tap("icon_halma.png");
    tap("Continue");
    waitForTurn(game.curPlayerIndex);
}

void HalmaTest::waitForTurn(int seat) {
    // A failed ASSERT leaves only this helper; a caller goes on unless it checks for fatal
    // failures itself.
    ASSERT_TRUE(waitUntil([&] { return seatOnTurn() == seat; }, 20));
}

void HalmaTest::leaveThroughPause() {
    back();
    tap("btn_home.png");
    ASSERT_TRUE(isInHall());
}

Vec2 HalmaTest::screenPointOf(Cell cell) const {
    return find("game_board.png").value_or(ShownNode{}).box.origin + pointOf(cell);
}

std::vector<Cell> HalmaTest::cellsShowing(std::string_view frame) const {
    const Vec2 origin = screenPointOf({}) - pointOf({});
    const auto nodes = dump();
    std::vector<Cell> cells = allBoardCells();
    std::erase_if(cells, [&](Cell cell) {
        return std::ranges::none_of(nodes, [&](const ShownNode& node) {
            // A marble between two holes, 4 units or more from both centres, counts for neither.
            return node.name == frame && (node.box.center() - origin - pointOf(cell)).length() < 4;
        });
    });
    return cells;
}

std::optional<int> HalmaTest::seatOnTurn() const {
    const auto tag = find("cur_player_tag.png");
    if (!tag) return std::nullopt;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if ((screenPointOf(kCamps[seat][4]) - tag->box.center()).length() < 60) return seat;
    }
    return std::nullopt;
}

}  // namespace nqhalma
