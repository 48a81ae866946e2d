/*
 * Shows the game on the board's picture and turns taps into picks and moves. The controller
 * decides what is allowed; this class keeps the pieces on show in pieces_, each with its square,
 * and findPiece looks them up there. A tap goes through squareUnder and onTap to the controller.
 * moveAPiece slides a piece, and finishMove then updates the squares and reports MoveFinished;
 * moveRetract plays a move backwards.
 */
#include "games/nqcnchess/screens/ChessBoard.h"

#include <algorithm>
#include <cmath>

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/GameLayer.h"
#include "games/nqcnchess/screens/GameScene.h"
#include "games/nqcnchess/screens/KillLayer.h"
#include "games/nqcnchess/screens/WorldManager.h"
#include "shared/NqAnimationManager.h"
#include "shared/NqPlatformHandler.h"
#include "shared/NqSoundEngine.h"

namespace nqcnchess {
namespace {

using namespace engine;
using namespace engine::actions;

constexpr float kLoopSeconds = 0.05f;
constexpr float kSlideSeconds = 0.1f;
// Longer than a slide, so the second piece taken back starts after the first has arrived.
constexpr float kSecondPlyDelay = 0.11f;
constexpr float kCheckStaySeconds = 0.2f;

constexpr int kPieceOrder = 1000;
// Above the pieces set out by startGame, whose orders are 1000 plus their row.
constexpr int kReturnedPieceOrder = 1100;
constexpr int kBannerOrder = 2000;

}  // namespace

bool ChessBoard::init() {
    controller_ = WorldManager::getInstance();
    picture_ = addChild(sprite(kBoardPicture));
    addTurnIndicator();
    for (const Side side : {Red, Black}) markers_[side] = picture_->addChild(sprite(Piece::ringFrame(side)));

    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallows = false});
    schedule("gameLoop", kLoopSeconds, [this](float) { controller_->gameLoop(); });

    const GameData* data = GameData::getInstance();
    // Red goes to the computer only in a game against it that is no puzzle and has getgetOffensive
    // false.
    startGame(!data->getgetVSAI() || data->isPuzzle() || data->getgetOffensive());
    return true;
}

void ChessBoard::addTurnIndicator() {
    turnIndicator_ = picture_->addChild(create<Piece>(pieceOf(Red, King)));
    turnIndicator_->setPosition(getPictureSize().at({0.75f, 1}) + turnIndicator_->getBgSize().at({0, 0.5f}));

    sandglass_ = place(picture_, anchored(sprite("sandglass_0.png"), {0, 0}), {0.83f, 1.01f});
    sandglass_->runAction(repeatForever(animate(NqAnimationManager::getAnimationByName("sandglass", 5, 0.2f))));
}

void ChessBoard::startGame(bool humanPlaysRed) {
    GameData* data = GameData::getInstance();
    const Diagram& diagram = data->getDiagram();

    for (Sprite* marker : markers_) marker->setVisible(false);
    turnIndicator_->setPieceIndex(pieceOf(diagram.sdPlayer, King));
    sandglass_->setVisible(diagram.sdPlayer == Black);

    isTurned_ = !humanPlaysRed;
    hasSelection_ = false;
    // The list is emptied before the pieces go, so it never holds one that has been removed.
    for (Piece* piece : std::exchange(pieces_, {})) piece->removeFromParent();
    // Goes through the points as they are seen; viewOf gives the square of the diagram that is
    // shown there. The order follows the seen row, so pieces higher on the picture lie above lower
    // ones.
    for (const Square seen : kPoints) {
        if (const PieceCode code = diagram.chessCode[viewOf(seen)])
            addPiece(code, viewOf(seen), kPieceOrder + rowOf(seen));
    }

    if (!humanPlaysRed) controller_->giveFirst();
    data->setgetOffensive(humanPlaysRed);
    controller_->setGameState(GameState::Start);
}

void ChessBoard::addPiece(PieceCode code, Square square, int zOrder) {
    Piece* piece = pieces_.emplace_back(picture_->addChild(create<Piece>(code), zOrder));
    piece->setPiecePosition(square);
    piece->setPosition(centreOf(square));
}

// Null if no piece has that square. A sliding piece still has its old square until finishMove.
Piece* ChessBoard::findPiece(Square square) const {
    const auto found = std::ranges::find(pieces_, square, &Piece::getPiecePosition);
    return found == pieces_.end() ? nullptr : *found;
}

std::optional<Square> ChessBoard::squareUnder(Vec2 worldPoint) const {
    if (!picture_->containsWorldPoint(worldPoint)) return std::nullopt;
    // Half a pitch is added so that each cell has its point in the middle: the first column's cell
    // ends at x = 82, halfway between the points at 40 and 124.
    const Vec2 offset = picture_->toLocal(worldPoint) - kFirstPoint + kPointPitch * 0.5f;
    const int column = kFirstColumn + static_cast<int>(std::floor(offset.x / kPointPitch.x));
    // Rounding must go down, not towards zero: a touch at y = 20 gives -13 / 73, which floor makes
    // -1, below the first row. A plain cast would make it 0 and hit that row.
    const int row = kFirstRow + static_cast<int>(std::floor(offset.y / kPointPitch.y));
    if (!isOnBoard(row, column)) return std::nullopt;
    return viewOf(squareAt(row, column));
}

// False leaves the touch unclaimed, off the points or when it is not the player's turn.
bool ChessBoard::onTouchBegan(const Touch& touch) {
    const std::optional<Square> square = squareUnder(touch.location);
    if (!square || !controller_->isPlayerTurn()) return false;
    onTap(*square);
    return true;
}

void ChessBoard::onTap(Square square) {
    if (!hasSelection_) {
        ring(nullptr);
        markers_[Black]->setVisible(false);
    }

    // Picking comes before moving, so a tap on another piece that may be picked changes the
    // selection and is not taken for an illegal move.
    if (controller_->pickAPiece(square)) {
        playEffect("select");
        ring(findPiece(square));
        hasSelection_ = true;
    } else if (hasSelection_) {
        tryMoveTo(square);
    }
}

// A refused move leaves the selection as it is, so the player can tap another destination at once.
void ChessBoard::tryMoveTo(Square square) {
    if (controller_->moveAPiece(square)) {
        GameLayer::getInstance()->setGiveFirstEnable(false);
        GameData::getInstance()->startClock();
    } else {
        NqPlatformHandler::showToast("非法走法");
        NqSoundEngine::playGameEffect("res/gomoku/sounds/effect_wrong.wav");
    }
}

void ChessBoard::ring(const Piece* piece) {
    for (Piece* each : pieces_) each->setPieceTouche(each == piece);
}

// Needs a piece on the move's source. The board changes in two steps: the rings and markers now,
// the squares and the capture when the slide ends.
void ChessBoard::moveAPiece(Move move, bool isHuman) {
    Piece* mover = findPiece(sourceOf(move));
    const Square destination = destinationOf(move);
    ring(mover);
    // A human's piece stays selected until another is picked or the computer moves.
    hasSelection_ = isHuman;

    // Each side's marker shows the square that its last move left. Black's move hides red's marker
    // here; black's own is hidden in onTap, when the player taps with nothing selected.
    if (mover->getSide() == Black) markers_[Red]->setVisible(false);
    markers_[mover->getSide()]->setPosition(centreOf(sourceOf(move)));
    markers_[mover->getSide()]->setVisible(true);

    mover->runAction(sequence(
        {moveTo(kSlideSeconds, centreOf(destination)), call([=, this] { finishMove(mover, destination, isHuman); })}));
}

void ChessBoard::finishMove(Piece* mover, Square destination, bool isHuman) {
    // Must come before the mover takes the square, or findPiece could return the mover and remove
    // it in place of the captured piece.
    pieceCaptured(destination);
    mover->setPiecePosition(destination);
    turnIndicator_->setPieceIndex(pieceOf(opponentOf(mover->getSide()), King));
    // Shown while the computer is to reply, so only after a human's move against it.
    sandglass_->setVisible(isHuman && GameData::getInstance()->getgetVSAI());
    // Comes last, when the pieces and the indicator already show the position after the move.
    controller_->setGameState(GameState::MoveFinished);
}

void ChessBoard::pieceCaptured(Square square) {
    Piece* captured = findPiece(square);
    playEffect(captured ? "eat" : "go");
    if (!captured) return;
    std::erase(pieces_, captured);
    captured->removeFromParent();
}

void ChessBoard::retract() {
    controller_->retract();
}

void ChessBoard::moveRetract(Move move, PieceCode captured, bool isLast) {
    // The piece that was picked may be the one that goes back.
    hasSelection_ = false;
    ring(nullptr);

    Piece* mover = findPiece(destinationOf(move));
    // The square changes at once, ahead of the slide. A second ply can thus be taken back without
    // waiting for the first, and the captured piece added below does not share its square with the
    // mover.
    mover->setPiecePosition(sourceOf(move));
    mover->runAction(sequence(
        {delay(isLast ? kSecondPlyDelay : 0), moveTo(kSlideSeconds, centreOf(sourceOf(move))), call([this, isLast] {
             // Reported once, by the ply marked isLast, when its slide ends after 0.11 + 0.1
             // seconds.
             if (isLast) controller_->finishRetract();
         })}));
    if (captured) addPiece(captured, destinationOf(move), kReturnedPieceOrder);
}

void ChessBoard::showCheck() {
    // The banner removes itself 0.2 seconds after its stamp time is over.
    place(picture_, stampedBanner("str_check.png"), kCenter, kBannerOrder)
        ->runAction(sequence({delay(kStampSeconds + kCheckStaySeconds), removeSelf()}));
}

void ChessBoard::showKill() {
    openDialog<KillLayer>();
}

}  // namespace nqcnchess
