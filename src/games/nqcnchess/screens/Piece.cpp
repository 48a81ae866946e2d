/*
 * Draws a piece from three sprites whose frames follow from its code, so setPieceIndex can turn
 * one node into another piece.
 */
#include "games/nqcnchess/screens/Piece.h"

#include <fmt/core.h>

#include "games/nqcnchess/rules/PieceNames.h"

namespace nqcnchess {
namespace {

using namespace engine;

// Indexed by Side, so the order must match it.
constexpr std::string_view kColourNames[] = {"red", "black"};
constexpr int kRingOrder = 11;

}  // namespace

// Members are initialised in the order of their declaration, so background_ exists when the face
// is added to it.
Piece::Piece(PieceCode code)
    : background_(addChild(create<Sprite>())),
      face_(background_->addChild(create<Sprite>())),
      ring_(addChild(create<Sprite>(), kRingOrder)) {
    setPieceIndex(code);
    setPieceTouche(false);
}

void Piece::setPieceIndex(PieceCode code) {
    code_ = code;
    const std::string_view colour = kColourNames[getSide()];
    background_->setFrame(fmt::format("bg_piece_{}.png", colour));
    face_->setFrame(fmt::format("piece_{}_{}.png", colour, pieceNameEn[code]));
    // The disc's frame must be set by now, since its size gives the centre.
    face_->setPosition(getBgSize().at(kCenter));
    ring_->setFrame(ringFrame(getSide()));
}

std::string Piece::ringFrame(Side side) {
    return fmt::format("piece_selected_{}.png", kColourNames[side]);
}

}  // namespace nqcnchess
