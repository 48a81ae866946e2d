/*
 * Turns moves in notation into touches on the running game, and reads the board back from the
 * nodes on screen. Moves are parsed against the controller's current position, so each has to wait
 * until the one before it has been played, which play does through awaitTurn. placeOf links
 * squares to screen points for the touches as well as for the check of the pieces.
 */
#include "ChessTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "cnchess_book/Notation.h"
#include "engine/io/Store.h"
#include "games/nqcnchess/rules/PieceNames.h"
#include "shared/StoredNumbers.h"

namespace nqcnchess {

using namespace engine;

ChessTest::ChessTest() {
    enterHall();
    writeEncoded(kLevelKey, 1);
}

void ChessTest::start(const Mode& mode) {
    tap("icon_cnchess.png");
    tap(mode.button);
}

void ChessTest::resume(const Mode& mode, std::string_view position) {
    // Stored before the mode is opened, so that the game finds it and offers to continue.
    Store::getInstance()->setString(mode.positionKey, position);
    start(mode);
    tap("str_continue.png");
}

void ChessTest::tapMove(std::string_view move) {
    PositionStruct position = game().getPosition();
    const Move parsed = parseMove(position, move);
    ASSERT_NE(parsed, kNoMove) << move;
    tap(placeOf(sourceOf(parsed)));
    down(placeOf(destinationOf(parsed)));
    up(placeOf(destinationOf(parsed)));
}

void ChessTest::play(const std::string& moves, int times) {
    for (; times > 0; --times) {
        std::istringstream words(moves);
        for (std::string word; words >> word;) {
            tapMove(word);
            awaitTurn();
        }
    }
}

void ChessTest::awaitTurn() {
    // The end of the game counts too, since no turn comes after a mate or a draw.
    ASSERT_TRUE(liveUntil([] { return game().isPlayerTurn() || game().getGameState() == GameState::Over; }));
}

Vec2 ChessTest::placeOf(Square square) const {
    // With the human on black the board is shown turned round, so the square is turned first.
    // Red's king at row 3, column 7 otherwise lies at 39 + 84 * 4 = 375 across and 203.18 up the
    // other axis.
    const Square seen = game().getgetOffensive() ? square : turned(square);
    return {39.f + 84 * (columnOf(seen) - 3), 203.18f + 73 * (rowOf(seen) - 3)};
}

testing::AssertionResult ChessTest::showsThePosition() const {
    const std::vector<ShownNode> nodes = dump();
    for (const Square point : kPoints) {
        std::string shown;
        for (const ShownNode& node : nodes) {
            const bool isFace = node.name.starts_with("piece_") && !node.name.starts_with("piece_selected");
            // Names are joined, so two pieces left on one square give a text that matches no
            // single piece, and an empty square has to give an empty text.
            if (isFace && (node.box.center() - placeOf(point)).length() < 1) shown += node.name;
        }
        const PieceCode code = game().getPosition().pieceAt(point);
        const std::string due =
            code ? fmt::format("piece_{}_{}.png", sideOf(code) == Red ? "red" : "black", pieceNameEn[code]) : "";
        if (shown != due) return testing::AssertionFailure() << point << " shows '" << shown << "' for '" << due << "'";
    }
    return testing::AssertionSuccess();
}

bool ChessTest::isEnabled(std::string_view caption) const {
    const Vec2 centre = find(caption).value_or(ShownNode{}).box.center();
    // A button counts as enabled when the normal plate is drawn under the centre of its caption.
    return std::ranges::any_of(dump(), [centre](const ShownNode& node) {
        return node.name == "btn_game_nor.png" && node.box.contains(centre);
    });
}

}  // namespace nqcnchess
