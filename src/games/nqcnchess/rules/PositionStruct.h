// A position and the moves that led to it. Making and unmaking a move keep its value and its hash up to date, and
// allocate nothing.
#pragma once

#include <array>
#include <cstdint>

#include "games/nqcnchess/rules/Diagram.h"
#include "games/nqcnchess/rules/MoveList.h"
#include "games/nqcnchess/rules/ZobristStruct.h"

namespace nqcnchess {

/// A move that was made.
struct MoveStruct {
    std::uint16_t move = kNoMove;  ///< None for the start of the game, and for a null move.
    std::uint8_t captured = kNoPiece;
    bool givesCheck = false;
    std::uint32_t keyBefore = 0;
};

/// The bits of `RepStatus`.
enum Repetition {
    Repeated = 1,
    OwnPerpetualCheck = 2,       ///< Every move of the side to move gave check.
    OpponentPerpetualCheck = 4,  ///< Every move of the other side did.
};

/// A game ends in a position that has stood this often before.
inline constexpr int kRecurrencesThatEnd = 3;

class PositionStruct {
public:
    /// The move limit ends a game after 60 plies for each of its 30 captures and 60 more; a search adds 64.
    static constexpr int kMoveListCapacity = 2048;

    explicit PositionStruct(const Diagram& diagram) { Startup(diagram); }

    /// Begins a game.
    void Startup(const Diagram& diagram);
    /// With left and right exchanged, and no moves behind it.
    PositionStruct Mirror() const;

    PieceCode pieceAt(Square square) const { return squares_[square] & ~kEdge; }
    Side sdPlayer() const { return sdPlayer_; }
    const ZobristStruct& zobrist() const { return zobrist_; }

    // Moves

    /// Every move by the pieces' rules, whether or not it leaves the king attacked, in a fixed order.
    MoveList GenerateMoves(bool capturesOnly = false) const;
    /// Whether `GenerateMoves` would list it.
    bool LegalMove(Move move) const;
    /// Takes a move that `LegalMove` accepts. False, with nothing changed, if it leaves the mover's king attacked.
    bool MakeMove(Move move);
    void UndoMakeMove();
    /// The moves that `MakeMove` accepts.
    MoveList playableMoves();
    /// Passes. Not while in check.
    void NullMove();
    void UndoNullMove();

    // History

    /// One more than the moves made.
    int moveCount() const { return moveCount_; }
    const MoveStruct& lastMove() const { return moveList_[moveCount_ - 1]; }
    /// One more than the moves made since the last capture, or since the start.
    int pliesSinceIrrev() const;
    /// 0, or the `Repetition` bits if the position has stood that often before, with no capture since.
    int RepStatus(int recurrences) const;

    // Judgement

    /// Whether the king of the side to move is attacked. `InCheck` remembers the answer, and is the one to ask.
    bool Checked() const;
    bool InCheck() const { return lastMove().givesCheck; }
    /// Whether the side to move has no move, which loses even without check.
    bool IsMate() { return playableMoves().size() == 0; }

    // For the search. Scores are the side to move's.

    /// The plies made since `markRoot`.
    int distance() const { return moveCount_ - rootCount_; }
    void markRoot() { rootCount_ = moveCount_; }
    int Evaluate() const;
    /// Whether the side to move is strong enough that having to move will not harm it.
    bool NullOkay() const;
    int DrawValue() const;
    int RepValue(int status) const;

private:
    /// Stands on every square off the board, so that no walk needs to ask where the board ends.
    static constexpr int kEdge = 32;

    void ClearBoard();
    void AddPiece(Square square, PieceCode code);
    void DelPiece(Square square, PieceCode code);
    /// Returns what it captured.
    PieceCode MovePiece(Move move);
    void UndoMovePiece(Move move, PieceCode captured);
    void ChangeSide();

    /// The first piece or edge beyond `square`.
    Square nextObstacle(Square square, int step) const;
    /// `add` is handed each point that the piece on `source` reaches or that stops it, unless only captures are wanted
    /// and it slides there.
    void visitTargets(Square source, bool capturesOnly, auto add) const;

    std::array<std::uint8_t, kSquareCount> squares_;
    std::array<Square, 2> kings_;
    std::array<int, 2> values_;
    Side sdPlayer_;
    ZobristStruct zobrist_;
    int moveCount_;
    int rootCount_;
    std::array<MoveStruct, kMoveListCapacity> moveList_;
};

}  // namespace nqcnchess
