/*
 * Connects the duel board with gomoku's referee. A cell chosen by either side goes through play
 * into referee_, which then tells getResult how the game stands, while forEachPlayer passes the
 * same stone on to the computers' own games. Undo has to go the same way, so that pieces, referee
 * and computers agree.
 */
#include "games/nqgomoku/screens/GameBoard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "games/duel/Sounds.h"
#include "games/nqgomoku/screens/GameOverLayer.h"
#include "shell/GameLogic.h"

using namespace engine;

namespace nqgomoku {
namespace {

// As fractions of the container's size.
constexpr Vec2 kStoneOrigin{0.034f, 0.975f};  ///< One pitch left of and above the first point.
constexpr Vec2 kTouchOrigin{0.03f, 0.03f};    ///< Half a pitch left of and below the lowest, leftmost touch square.

}  // namespace

void GameBoard::undoGame() {
    if (!isOpenToHuman()) return;
    if (referee_.getHistory().size() < 2) {
        NqSoundEngine::playGameEffect(duel::kWrongSound);
        return;
    }
    // On a human's turn the last two stones are the opponent's reply and the human's own move. The
    // computers drop both, and the two calls below take them from the referee, newest first.
    forEachPlayer(&Player::undoGame);
    removeChess(toCell(referee_.undo()));
    removeChess(toCell(referee_.undo()));
    if (!referee_.getHistory().empty()) highlightChess(toCell(referee_.getHistory().back()));
    notifyPlayerState();
}

void GameBoard::tieGame() {
    if (!isOpenToHuman()) return;
    // The referee knows nothing of an agreed draw and still counts its game as open, so this state
    // alone keeps further requests out.
    setGameState(GameState::Over);
    showResult(GameResult::Draw);
    GameLogic::getInstance()->gameOverHandler();
}

void GameBoard::loseGame() {
    if (!isOpenToHuman()) return;
    setGameState(GameState::Over);
    const bool isBlack = getCurrentPlayer().getPlayerColor() == GameColor::Black;
    showResult(isBlack ? GameResult::WhiteWins : GameResult::BlackWins);
}

// The state covers games ended by draw or resignation, and the referee those ended by a stone.
bool GameBoard::isOpenToHuman() const {
    return getGameState() == GameState::Running && !referee_.isFinished() && !getCurrentPlayer().getIsAi();
}

int GameBoard::getChessCount(GameColor color) const {
    return std::count_if(getPieces().begin(), getPieces().end(),
                         [color](const auto& piece) { return piece.second->getChessColor() == color; });
}

duel::Player* GameBoard::createPlayer(GameColor color, bool isAi) {
    return create<Player>(*this, color, isAi);
}

void GameBoard::forEachPlayer(const std::function<void(Player&)>& action) const {
    // The cast relies on createPlayer, which makes nothing but this game's own Player.
    for (duel::Player* player : getPlayers()) action(static_cast<Player&>(*player));
}

void GameBoard::setUpPosition() {
    forEachPlayer(&Player::startNewGame);
    referee_.start(kBoardSize);
}

bool GameBoard::play(Cell cell, GameColor) {
    const Point point = toPoint(cell);
    // Points off the board are `Outside`, not `Empty`, so a touch beyond the grid is refused here
    // as well.
    if (referee_.at(point) != OXPiece::Empty) {
        logDebug("该位置不能放旗子");
        return false;
    }
    referee_.move(point);
    // The side that moved is told too: a computer chooses on a copy, and its own game learns of
    // the stone only here.
    forEachPlayer([point](Player& player) { player.noticeMoveChess(point); });
    return true;
}

std::optional<GameResult> GameBoard::getResult() const {
    if (!referee_.isFinished()) return std::nullopt;
    switch (referee_.getWinner()) {
        case OXPiece::Black: return GameResult::BlackWins;
        case OXPiece::White: return GameResult::WhiteWins;
        // A finished game without a winner is a full board.
        default: return GameResult::Draw;
    }
}

Chess* GameBoard::createChess(Cell cell, GameColor color) const {
    auto* stone = create<Chess>(color);
    const Vec2 origin = getContainer()->getContentSize().at(kStoneOrigin);
    // The origin lies one pitch outside the grid, hence the added ones. Rows count downward while
    // y grows upward, hence the minus.
    stone->setPosition(origin + Vec2{kPitch * (cell.column + 1), -kPitch * (cell.row + 1)});
    return stone;
}

Cell GameBoard::getCellAt(Vec2 point) const {
    // Cutting toward zero gives the first column and the last row the margin beside them too.
    const auto pitches = [](float distance) {
        // A distance of 1.7 pitches gives 1.2 and so 1, and one of 0.2 gives -0.3 and so 0.
        return static_cast<int>(static_cast<int>(distance - kPitch / 2) / kPitch);
    };
    const Vec2 offset = point - getContainer()->getContentSize().at(kTouchOrigin);
    // Touches are measured from the bottom, but row 0 is at the top: no pitches up is row 12.
    return {.row = kBoardSize - 1 - pitches(offset.y), .column = pitches(offset.x)};
}

void GameBoard::gameOverHandler(GameResult result) {
    logDebug("游戏结束了");
    duel::GameBoard::gameOverHandler(result);
}

void GameBoard::openResultDialog(GameResult result, bool hasHumanWon) const {
    openDialog<GameOverLayer>(result, hasHumanWon);
}

}  // namespace nqgomoku
