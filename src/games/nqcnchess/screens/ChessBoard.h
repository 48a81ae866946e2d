// The board on screen, centred on the layer's origin. It turns taps into squares for the controller and shows the moves
// that the controller makes; it knows no rules.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Layer.h"
#include "games/nqcnchess/screens/BoardGrid.h"
#include "games/nqcnchess/screens/Piece.h"

namespace nqcnchess {

class WorldManager;

class ChessBoard : public engine::Layer, public engine::Singleton<ChessBoard> {
public:
    /// Also starts the first game.
    bool init() override;
    engine::Size getPictureSize() const { return picture_->getContentSize(); }

    /// Lays out the position that `GameData` has loaded, with the human's side at the bottom, and starts a game in it.
    void startGame(bool humanPlaysRed);
    void retract();

    // What the controller has it show

    /// A move that has been made; at its end the controller hears that it is finished.
    void moveAPiece(Move move, bool isHuman);
    /// One ply going back, and the return of what it captured. The last of a retraction waits for the first.
    void moveRetract(Move move, PieceCode captured, bool isLast);
    void showCheck();
    static void showKill();

private:
    void addTurnIndicator();
    void addPiece(PieceCode code, Square square, int zOrder);
    Piece* findPiece(Square square) const;

    /// From a square to the one at which it is seen, and back.
    Square viewOf(Square square) const { return isTurned_ ? turned(square) : square; }
    /// In the picture's space.
    engine::Vec2 centreOf(Square square) const { return pointOf(viewOf(square)); }
    std::optional<Square> squareUnder(engine::Vec2 worldPoint) const;

    bool onTouchBegan(const engine::Touch& touch);
    void onTap(Square square);
    void tryMoveTo(Square square);
    /// Rings it alone; null rings none.
    void ring(const Piece* piece);
    void finishMove(Piece* mover, Square destination, bool isHuman);
    /// Takes off whatever stands where a move ends, and plays the move's sound.
    void pieceCaptured(Square square);

    WorldManager* controller_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    std::vector<Piece*> pieces_;
    bool isTurned_ = false;
    bool hasSelection_ = false;
    std::array<engine::Sprite*, 2> markers_{};  ///< Where each side's last move began.
    Piece* turnIndicator_ = nullptr;
    engine::Sprite* sandglass_ = nullptr;
};

}  // namespace nqcnchess
