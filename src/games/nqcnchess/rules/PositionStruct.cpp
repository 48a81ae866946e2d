/*
 * Holds a position and changes it in place as a search makes and takes back moves. The piece
 * values, the kings' squares and the hash are updated with each piece set or removed, so
 * `Evaluate` needs no pass over the board. Each move made also goes on a stack, from which it is
 * undone and from which repetitions are recognised. Calls must therefore pair up, last made first
 * undone, with `NullMove` matched by `UndoNullMove`.
 */
#include "games/nqcnchess/rules/PositionStruct.h"

#include "games/nqcnchess/rules/PieceValues.h"
#include "games/nqcnchess/rules/Scores.h"
#include "games/nqcnchess/rules/Steps.h"

namespace nqcnchess {
namespace {

constexpr int kTempo = 3;
constexpr int kNullMoveFloor = 400;
/// What the side that searches would give to avoid a draw.
constexpr int kDrawPenalty = 20;

struct HashKeys {
    ZobristStruct sideKey;
    std::array<std::array<ZobristStruct, kSquareCount>, 2 * kKindCount> pieceKeys;

    const ZobristStruct& of(PieceCode code, Square square) const {
        return pieceKeys[sideOf(code) * kKindCount + kindOf(code)][square];
    }
};

/// The opening book's file holds for these keys only.
HashKeys initZobrist() noexcept {
    // The order of the draws fixes the keys: the side's first, then piece by piece and square by
    // square. Another order would change the locks, and the book's records would no longer be
    // found.
    HashKeys keys;
    RC4Struct stream;
    keys.sideKey.InitRC4(stream);
    for (auto& keysOfPiece : keys.pieceKeys) {
        for (ZobristStruct& key : keysOfPiece) key.InitRC4(stream);
    }
    return keys;
}

const HashKeys kKeys = initZobrist();

/// By its difference from a king's square: whether an attacker of that king, or what blocks one, could stand there.
constexpr auto kBearsOnKing = [] {
    // Differences of squares run from -255 to 255, so the table is addressed from its middle.
    std::array<bool, 2 * kSquareCount> table{};
    bool* const byDifference = &table[kSquareCount];
    for (const int step : kStraightSteps) {
        // Starting at 0 marks the king's own square, so that a move of the king itself is also
        // tested.
        for (int count = 0; count < kRows; ++count) byDifference[count * step] = true;
    }
    for (const auto& [leg, jumps] : kKnightAttacks) {
        for (const int difference : {leg, jumps[0], jumps[1]}) byDifference[difference] = true;
    }
    return table;
}();

/// Most moves are far from both kings, and need no search for a check.
bool mayChangeCheck(Move move, Square king) {
    return kBearsOnKing[kSquareCount + sourceOf(move) - king] ||
           kBearsOnKing[kSquareCount + destinationOf(move) - king];
}

}  // namespace

void PositionStruct::ClearBoard() {
    // The border of edge squares is what stops the walks along lines and the steps off the board.
    squares_.fill(kEdge);
    for (const Square point : kPoints) squares_[point] = kNoPiece;
    kings_ = {kNoSquare, kNoSquare};
    values_ = {0, 0};
    sdPlayer_ = Red;
    zobrist_ = {};
}

void PositionStruct::Startup(const Diagram& diagram) {
    ClearBoard();
    for (const Square point : kPoints) {
        if (diagram.chessCode[point]) AddPiece(point, diagram.chessCode[point]);
    }
    // `ClearBoard` has set red to move, so only black needs the change, which also brings the
    // side's key into the hash. It comes before `Checked`, which looks at the side to move.
    if (diagram.sdPlayer == Black) ChangeSide();

    // This first entry has no move, so `RepStatus` stops at it without a test of bounds.
    moveList_[0] = {.givesCheck = Checked(), .keyBefore = zobrist_.key};
    moveCount_ = rootCount_ = 1;
}

PositionStruct PositionStruct::Mirror() const {
    Diagram diagram{.sdPlayer = sdPlayer_};
    for (const Square point : kPoints) diagram.chessCode[mirrored(point)] = squares_[point];
    return PositionStruct(diagram);
}

inline void PositionStruct::AddPiece(Square square, PieceCode code) {
    squares_[square] = code;
    values_[sideOf(code)] += pieceSquareValue[code][square];
    zobrist_.Xor(kKeys.of(code, square));
    if (kindOf(code) == King) kings_[sideOf(code)] = square;
}

// The hash is removed by the same exclusive or that added it. The king's square is left as it is,
// since the `AddPiece` of a king's move overwrites it.
inline void PositionStruct::DelPiece(Square square, PieceCode code) {
    squares_[square] = kNoPiece;
    values_[sideOf(code)] -= pieceSquareValue[code][square];
    zobrist_.Xor(kKeys.of(code, square));
}

inline PieceCode PositionStruct::MovePiece(Move move) {
    const PieceCode mover = squares_[sourceOf(move)];
    const PieceCode captured = squares_[destinationOf(move)];
    // Setting the mover would overwrite only the square, and leave the captured piece in the
    // values and the hash.
    if (captured) DelPiece(destinationOf(move), captured);
    DelPiece(sourceOf(move), mover);
    AddPiece(destinationOf(move), mover);
    return captured;
}

// The captured piece must come back last; before that, moving back would capture it.
inline void PositionStruct::UndoMovePiece(Move move, PieceCode captured) {
    MovePiece(moveOf(destinationOf(move), sourceOf(move)));
    if (captured) AddPiece(destinationOf(move), captured);
}

inline void PositionStruct::ChangeSide() {
    sdPlayer_ = opponentOf(sdPlayer_);
    zobrist_.Xor(kKeys.sideKey);
}

bool PositionStruct::MakeMove(Move move) {
    const std::uint32_t keyBefore = zobrist_.key;
    const PieceCode captured = MovePiece(move);
    // The side has not changed yet, so this asks about the mover's own king. A side already in
    // check is tested whatever it moves, since a move far from the king leaves the check standing.
    if ((InCheck() || mayChangeCheck(move, kings_[sdPlayer_])) && Checked()) {
        UndoMovePiece(move, captured);
        return false;
    }
    ChangeSide();
    // The same question is now put for the opponent's king.
    const bool givesCheck = mayChangeCheck(move, kings_[sdPlayer_]) && Checked();
    moveList_[moveCount_++] = {static_cast<std::uint16_t>(move), static_cast<std::uint8_t>(captured), givesCheck,
                               keyBefore};
    return true;
}

// Not to be called after a `MakeMove` that returned false, which has already restored the board
// and added no entry.
void PositionStruct::UndoMakeMove() {
    const MoveStruct last = moveList_[--moveCount_];
    ChangeSide();
    UndoMovePiece(last.move, last.captured);
}

MoveList PositionStruct::playableMoves() {
    MoveList playable;
    for (const Move move : GenerateMoves()) {
        if (!MakeMove(move)) continue;
        UndoMakeMove();
        playable.add(move);
    }
    return playable;
}

void PositionStruct::NullMove() {
    // With no move and no check in it, the entry ends the walk of `RepStatus`, so no repetition is
    // counted across a pass.
    moveList_[moveCount_++] = {.keyBefore = zobrist_.key};
    ChangeSide();
}

void PositionStruct::UndoNullMove() {
    --moveCount_;
    ChangeSide();
}

int PositionStruct::pliesSinceIrrev() const {
    // With 8 entries and the last capture in entry 5, the result is 3. Without a capture the walk
    // ends at entry 0 and gives 8.
    int index = moveCount_ - 1;
    while (index > 0 && !moveList_[index].captured) --index;
    return moveCount_ - index;
}

int PositionStruct::RepStatus(int recurrences) const {
    int status = Repeated | OwnPerpetualCheck | OpponentPerpetualCheck;
    bool isOwn = false;
    // Walks back from the opponent's last move, the sides taking turns. A perpetual check survives
    // only if all of that side's moves on the way gave check. If two moves by each side lead back
    // to the same position, the fourth entry has the matching key. A capture ends the walk, since
    // no earlier position can recur after it.
    for (const MoveStruct* entry = &lastMove(); entry->move && !entry->captured; --entry, isOwn = !isOwn) {
        if (!entry->givesCheck) status &= ~(isOwn ? OwnPerpetualCheck : OpponentPerpetualCheck);
        if (isOwn && entry->keyBefore == zobrist_.key && --recurrences == 0) return status;
    }
    return 0;
}

int PositionStruct::Evaluate() const {
    // Seen from the side to move: 1000 against 990 gives 13, and -7 if the other side is to move.
    return values_[sdPlayer_] - values_[opponentOf(sdPlayer_)] + kTempo;
}

bool PositionStruct::NullOkay() const {
    // With little material left, having to move can itself be a drawback, and a pass would mislead
    // the search.
    return values_[sdPlayer_] > kNullMoveFloor;
}

int PositionStruct::DrawValue() const {
    // At even distances the searching side is to move and sees -20. At odd ones the opponent sees
    // 20, which is the same judgement with the sign turned.
    return distance() % 2 == 0 ? -kDrawPenalty : kDrawPenalty;
}

int PositionStruct::RepValue(int status) const {
    switch (status) {
        // The side that keeps giving check loses. The distance makes a later loss better than an
        // early one. If both sides did so, neither case fits and it is a draw.
        case Repeated | OwnPerpetualCheck: return distance() - kBanScore;
        case Repeated | OpponentPerpetualCheck: return kBanScore - distance();
        default: return DrawValue();
    }
}

}  // namespace nqcnchess
