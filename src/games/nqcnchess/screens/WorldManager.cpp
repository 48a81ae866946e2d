/*
 * Runs a game from turn to turn. beginTurn sets whose move it is and, for the computer, asks the
 * worker for one, which gameLoop collects. Human and computer moves alike go through play, which
 * changes pos_ at once and has the board show the move. When the state becomes MoveFinished, the
 * next gameLoop judges the position and either ends the game or begins the next turn.
 */
#include "games/nqcnchess/screens/WorldManager.h"

#include "engine/core/Errand.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/rules/PieceNames.h"
#include "games/nqcnchess/screens/ChessBoard.h"
#include "games/nqcnchess/screens/GameLayer.h"
#include "games/nqcnchess/screens/TieLayer.h"

namespace nqcnchess {
namespace {

std::string_view textOf(Verdict::Reason reason, GAME_RESULT result) {
    if (reason == Verdict::Reason::MoveLimit) return "超过自然限着作和！";
    if (reason == Verdict::Reason::Repetition) return "双方不变作和！";
    // Mate is shown elsewhere, so what remains is a loss by repeated attack, worded by who loses.
    return result == GAME_RESULT::Lose ? "长打作负！" : "电脑长打作负！";
}

}  // namespace

void WorldManager::setGameState(GameState state) {
    gameState_ = state;
    if (state == GameState::Start) {
        // Start does not last: starUp ends in beginTurn, which sets the state to the side to move.
        starUp();
    } else if (state == GameState::MoveFinished) {
        isShowingMove_ = false;
        GameLayer::getInstance()->setRetractEnable(true);
    }
}

void WorldManager::gameLoop() {
    if (gameState_ == GameState::MoveFinished) {
        checkGameOver();
    } else if (const std::optional<Move> move = worker_.takeMove()) {
        engine::logDebug("move: {}, {}", sourceOf(*move), destinationOf(*move));
        play(*move);
    }
}

void WorldManager::starUp() {
    const GameData* data = GameData::getInstance();
    // A search from the previous game could otherwise deliver its move into the new position.
    worker_.cancel();
    vsAI_ = data->getgetVSAI();
    isShowingMove_ = false;
    loadBook();
    pos_.Startup(data->getDiagram());
    beginTurn();
}

void WorldManager::loadBook() {
    book_ = std::make_shared<OpeningBook>(engine::Files::read("BOOK.DAT").value_or(""));
}

void WorldManager::giveFirst() {
    bottomSide_ = Black;
    GameData::getInstance()->startClock();
}

void WorldManager::beginTurn() {
    setGameState(pos_.sdPlayer() == Red ? GameState::RedToMove : GameState::BlackToMove);
    // A square picked in an earlier turn must not become the origin of the next move.
    selectedSquare_ = kNoSquare;

    const bool isComputersTurn = isComputer(pos_.sdPlayer());
    GameLayer::getInstance()->setRetractEnable(!isComputersTurn);
    if (isComputersTurn) {
        worker_.request({pos_, GameData::getInstance()->getLevel(), engine::randomSeed(), book_},
                        std::make_shared<engine::Errand>());
    }
}

bool WorldManager::isPlayerTurn() const {
    const bool isSomeonesTurn = gameState_ == GameState::RedToMove || gameState_ == GameState::BlackToMove;
    // While a move is being shown, the state still names the side that made it but pos_ has passed
    // to the other; the flag keeps taps out meanwhile.
    return isSomeonesTurn && !isShowingMove_ && !isComputer(pos_.sdPlayer());
}

bool WorldManager::pickAPiece(Square square) {
    // An empty square carries no side's tag, so it is refused like an opponent's piece.
    if (!(pos_.pieceAt(square) & tagOf(pos_.sdPlayer()))) return false;
    selectedSquare_ = square;
    return true;
}

bool WorldManager::moveAPiece(Square square) {
    const Move move = moveOf(selectedSquare_, square);
    if (!pos_.LegalMove(move)) return false;
    // A move that passes LegalMove can still be refused by MakeMove; the board then shows check.
    if (play(move)) return true;
    ChessBoard::getInstance()->showCheck();
    return false;
}

bool WorldManager::play(Move move) {
    // Read before MakeMove, which passes the turn to the other side.
    const bool isHuman = !isComputer(pos_.sdPlayer());
    if (!pos_.MakeMove(move)) return false;
    isShowingMove_ = true;
    ChessBoard::getInstance()->moveAPiece(move, isHuman);
    return true;
}

void WorldManager::checkGameOver() {
    // The verdict comes first, so that mate ends the game instead of being announced as a mere
    // check.
    if (const std::optional<Verdict> verdict = judge(pos_)) return endGame(*verdict);
    if (pos_.InCheck()) {
        playEffect("check");
        ChessBoard::getInstance()->showCheck();
    }
    nextPlayer();
}

void WorldManager::nextPlayer() {
    printChessBoard();
    beginTurn();
}

void WorldManager::endGame(const Verdict& verdict) {
    GAME_RESULT result = GAME_RESULT::Draw;
    // Seen from the bottom side: with black there, a loss for red is a Win. Without a loser it
    // stays a Draw.
    if (verdict.loser) result = verdict.loser == bottomSide_ ? GAME_RESULT::Lose : GAME_RESULT::Win;
    GameData::getInstance()->setLevelResult(result);
    setGameState(GameState::Over);

    if (verdict.reason == Verdict::Reason::Mate) {
        playEffect("check");
        ChessBoard::showKill();
    } else {
        openDialog<TieLayer>(textOf(verdict.reason, result));
        if (verdict.reason == Verdict::Reason::MoveLimit) engine::logDebug("超过自然限着作和，辛苦了！");
    }
}

bool WorldManager::canRetract() const {
    return vsAI_ && pos_.sdPlayer() == bottomSide_ && getMoveCount() > kRetractedPlies;
}

void WorldManager::retract() {
    if (!canRetract()) return;
    // This state is nobody's turn, so isPlayerTurn refuses taps while the pieces go back.
    setGameState(GameState::Retracting);
    GameLayer::getInstance()->setRetractEnable(false);
    for (int ply = 1; ply <= kRetractedPlies; ++ply) {
        const MoveStruct& last = pos_.lastMove();
        // The board gets the move before UndoMakeMove, because last refers to the position's own
        // record of it.
        ChessBoard::getInstance()->moveRetract(last.move, last.captured, ply == kRetractedPlies);
        pos_.UndoMakeMove();
    }
}

void WorldManager::printChessBoard() const {
    // The turn has already passed on, so after a move the opponent is the side that made it.
    std::string text = fmt::format("<-----------{}------------>\n", static_cast<int>(opponentOf(pos_.sdPlayer())));
    for (int row = kLastRow; row >= kFirstRow; --row) {
        text += fmt::format("->{:02}", row);
        for (int column = kFirstColumn; column <= kLastColumn + 1; ++column) {
            const PieceCode code = pos_.pieceAt(squareAt(row, column));
            text += code ? pieceNameCn[code] : "口";
        }
        text += '\n';
    }
    engine::logDebug("{}<------------------------>", text);
}

}  // namespace nqcnchess
