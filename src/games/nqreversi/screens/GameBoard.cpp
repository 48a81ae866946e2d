/*
 * Joins the shared duel board to a reversi position. A move is tried on `position_` first, and the
 * discs on screen then take their colours from it. Cells count from 0 and the position counts from
 * 1, so 1 is added to row and column wherever a cell is looked up there. The markers are made once
 * in `init`, and afterwards only shown or hidden.
 */
#include "games/nqreversi/screens/GameBoard.h"

#include <cmath>

#include "games/nqreversi/data/GameData.h"
#include "games/nqreversi/screens/Chess.h"
#include "games/nqreversi/screens/ChessTip.h"
#include "games/nqreversi/screens/GameOverLayer.h"
#include "games/nqreversi/screens/Player.h"

using namespace engine;

namespace nqreversi {
namespace {

// Indexed by the level's number, so it needs an entry for each level that the settings can hold.
constexpr int kThinkSecondsByLevel[] = {1, 3, 10};
/// The top left of the first square, as fractions of the container's size.
constexpr Vec2 kGridOrigin{0.026f, 0.976f};
constexpr Cell kStartCells[] = {{3, 3}, {4, 3}, {3, 4}, {4, 4}};

}  // namespace

GameBoard::GameBoard() {
    position_.setMaxThinkTime(kThinkSecondsByLevel[static_cast<int>(GameData::getInstance()->getGameLevel())]);
}

bool GameBoard::init() {
    if (!duel::GameBoard::init()) return false;

    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            auto* tip = getContainer()->addChild(create<ChessTip>());
            tip->setPosition(getCorner({row, column}) + kCenter * kPitch);
            tip->setVisible(false);
            tips_[{row, column}] = tip;
        }
    }
    return true;
}

int GameBoard::getChessCount(GameColor color) const {
    return position_.count(sideOf(color));
}

duel::Player* GameBoard::createPlayer(GameColor color, bool isAi) {
    return create<Player>(*this, color, isAi);
}

void GameBoard::setUpPosition() {
    // Has to come before the discs are added, as `getColorAt` reads their colours from the
    // position. Cell {3, 3} is square (4, 4) there and so gets a white disc.
    position_.clearData();
    showTips(0);
    for (const Cell cell : kStartCells) addAChess(cell, getColorAt(cell));
}

bool GameBoard::play(Cell cell, GameColor color) {
    if (!position_.play_square(cell.row + 1, cell.column + 1, sideOf(color))) return false;
    flibChess();
    return true;
}

void GameBoard::flibChess() {
    for (const auto& [cell, disc] : getPieces()) static_cast<Chess*>(disc)->flipChess(getColorAt(cell));
}

GameColor GameBoard::getColorAt(Cell cell) const {
    // An empty square would come out as white, so this may be asked only about squares that hold a
    // disc.
    return position_.at(cell.row + 1, cell.column + 1) == kBlackSide ? GameColor::Black : GameColor::White;
}

std::optional<GameResult> GameBoard::getResult() const {
    if (!position_.is_final()) return std::nullopt;
    const int lead = position_.count(kBlackSide) - position_.count(kWhiteSide);
    if (lead == 0) return GameResult::Draw;
    return lead > 0 ? GameResult::BlackWins : GameResult::WhiteWins;
}

void GameBoard::onTurnBegan() {
    const duel::Player& player = getCurrentPlayer();
    if (!player.getIsAi()) showTips(position_.valid_moves(sideOf(player.getPlayerColor())));
}

void GameBoard::showTips(Squares squares) {
    for (const auto& [cell, tip] : tips_) tip->setVisible((squares & squareAt(cell.row + 1, cell.column + 1)) != 0);
}

duel::Chess* GameBoard::createChess(Cell cell, GameColor color) const {
    auto* disc = create<Chess>(color);
    disc->setPosition(getCorner(cell));
    return disc;
}

Vec2 GameBoard::getCorner(Cell cell) const {
    // Heights grow upwards while rows count downwards. The `+ 1` leads to the lower edge: row 0
    // has its corner one pitch below the top of the grid.
    return getContainer()->getContentSize().at(kGridOrigin) + Vec2{kPitch * cell.column, -kPitch * (cell.row + 1)};
}

Cell GameBoard::getCellAt(Vec2 point) const {
    // Rounds down and not towards zero, so a point half a pitch left of the grid gives column -1
    // instead of passing for column 0. Such a cell is not clamped; `play` refuses it, since
    // `squareAt` has no square for it.
    const auto squares = [](float distance) { return static_cast<int>(std::floor(distance / kPitch)); };
    const Vec2 offset = point - getContainer()->getContentSize().at(kGridOrigin);
    return {.row = squares(-offset.y), .column = squares(offset.x)};
}

void GameBoard::openResultDialog(GameResult result, bool hasHumanWon) const {
    openDialog<GameOverLayer>(result, hasHumanWon);
}

}  // namespace nqreversi
