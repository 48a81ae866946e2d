/*
 * Plays moves on PositionStruct and compares what it keeps up with results found another way:
 * fixed leaf counts, positions built afresh from a diagram, and mirrored boards. A text becomes a
 * Diagram through readPosition, isPlayable decides whether that diagram can be played, and
 * positionOf, opening and play turn it into a position with moves behind it. The verdict tests
 * hand such a position to judge, whose answer depends on the moves that led there as well as on
 * where the pieces stand.
 */
#include <algorithm>
#include <random>

#include "Positions.h"
#include "games/nqcnchess/rules/PuzzleTable.h"
#include "games/nqcnchess/rules/Verdict.h"

namespace nqcnchess {
namespace {

using enum Verdict::Reason;

int perft(PositionStruct& position, int depth) {
    if (depth == 0) return 1;
    int leaves = 0;
    for (const Move move : position.GenerateMoves()) {
        // GenerateMoves also yields moves that leave the mover's own king attacked, and MakeMove
        // refuses those. A refused move has to leave the position untouched, because the loop goes
        // on without undoing it.
        if (!position.MakeMove(move)) continue;
        leaves += perft(position, depth - 1);
        position.UndoMakeMove();
    }
    return leaves;
}

Diagram diagramOf(const PositionStruct& position) {
    Diagram diagram{.sdPlayer = position.sdPlayer()};
    for (const Square point : kPoints) diagram.chessCode[point] = position.pieceAt(point);
    return diagram;
}

TEST(Position, CountsTheLeavesOfTheStart) {
    PositionStruct position = opening();
    int depth = 0;
    // One position serves all four depths, so an undo that failed to restore it exactly would
    // spoil the counts that follow.
    for (const int leaves : {44, 1'920, 79'666, 3'290'240}) EXPECT_EQ(perft(position, ++depth), leaves);
}

TEST(Position, WhatItKeepsUpAgreesWithAFreshLookThroughRandomGamesOfEveryPuzzle) {
    std::mt19937 random(1);
    for (const PuzzleEntry& puzzle : puzzleTable) {
        SCOPED_TRACE(puzzle.name);
        ASSERT_TRUE(isPlayable(readPosition(puzzle.position)));
        PositionStruct position = positionOf(puzzle.position);

        while (position.moveCount() < 40 && !position.IsMate()) {
            const Diagram diagram = diagramOf(position);
            const PositionStruct fresh(diagram);
            ASSERT_EQ(position.zobrist(), fresh.zobrist());
            ASSERT_EQ(position.Evaluate(), fresh.Evaluate());
            ASSERT_EQ(position.InCheck(), fresh.Checked());

            const MoveList playable = position.playableMoves();
            int captures = 0;
            for (const Move move : position.GenerateMoves()) {
                // The side to move stays the mover's in this copy, so Checked tells whether the
                // move leaves the mover's own king attacked.
                Diagram after = diagram;
                after.chessCode[destinationOf(move)] = std::exchange(after.chessCode[sourceOf(move)], kNoPiece);
                ASSERT_EQ(std::ranges::count(playable, move) == 0, PositionStruct(after).Checked());
                captures += position.pieceAt(destinationOf(move)) != kNoPiece;
            }
            ASSERT_EQ(position.GenerateMoves(true).size(), captures);
            // IsMate was false, so the list has at least one move and the remainder is not taken
            // by zero. The fixed seed repeats the same games on each run.
            position.MakeMove(playable[random() % playable.size()]);
        }
    }
}

TEST(Position, AcceptsExactlyTheMovesThatItGenerates) {
    for (const PositionStruct& position :
         {opening(), opening("C2=5 P5+1 C5+3"), positionOf(puzzleTable[43].position)}) {
        const MoveList moves = position.GenerateMoves();
        for (Move move = 0; move < kMoveCount; ++move) {
            // Asking for a count of exactly one also catches a move that is generated twice.
            ASSERT_EQ(position.LegalMove(move), std::ranges::count(moves, move) == 1) << move;
        }
    }
}

TEST(Position, ValuesEachPieceAsItsOwnerSeesTheBoard) {
    const int level = opening().Evaluate();
    // Both sides of the opening are alike, so the 3 is what remains for having the move. The cases
    // below come to 3 + 40 = 43, 3 - 40 = -37 and 3 + 44 - 15 = 32.
    EXPECT_EQ(level, 3);
    EXPECT_EQ(positionOf("3k5/9/9/9/9/9/9/9/9/2BA1K3 r").Evaluate(), level + 20 + 20);
    EXPECT_EQ(positionOf("2bk1a3/9/9/9/9/9/9/9/9/5K3 r").Evaluate(), level - 20 - 20);
    // A pawn at the enemy's throat against one at home.
    EXPECT_EQ(positionOf("3k5/4P4/9/4p4/9/9/9/9/9/5K3 r").Evaluate(), level + 44 - 15);
}

TEST(Position, HashesWithTheKeysOfTheBookFileAndItsMirrorLikewise) {
    // The published start of the stream of an all-zero key is DE 18 89 41 A3 37 5D 3A 8A 06 1E 67.
    EXPECT_EQ(positionOf("9 b").zobrist(), (ZobristStruct{0x418918DE, 0x3A5D37A3, 0x671E068A}));
    EXPECT_EQ(opening().Mirror().zobrist(), opening().zobrist());
    EXPECT_EQ(opening("C2=5").Mirror().zobrist(), opening("C8=5").zobrist());
    // Without this, a hash that ignored the cannons' files would pass the two mirror checks above.
    EXPECT_NE(opening("C2=5").zobrist(), opening("C8=5").zobrist());
}

TEST(Diagram, ReadsRedAtEitherEndAndDropsWhatIsOffTheBoard) {
    const Board start = readPosition(kStartPosition).chessCode;
    // A square is 16 times its row plus its column, and the board begins at row 3 and column 3: 55
    // is 3 * 16 + 7, and 199 is 12 * 16 + 7.
    EXPECT_EQ(start[55], pieceOf(Red, King));
    EXPECT_EQ(start[199], pieceOf(Black, King));
    // Only the order of the rows is turned round. The files keep their places, so the rook stays
    // in the first column.
    EXPECT_EQ(readPosition("R2K5/9/9/9/9/9/9/9/9/5k3 r").chessCode,
              readPosition("5k3/9/9/9/9/9/9/9/9/R2K5 r").chessCode);
    // The digits 2 and 3 add up to column 5 for the king, the next 5 runs past the edge and takes
    // the rook with it, the unknown sign fills one column, and the eleventh row is dropped.
    EXPECT_EQ(readPosition("23k5r/9/9/9/9/9/9/9/9/?2K/RRR r").chessCode,
              readPosition("5k3/9/9/9/9/9/9/9/9/3K5 r").chessCode);
    EXPECT_EQ(readPosition("5k3/9/9/9/9/9/9/9/9/3K5 b").sdPlayer, Black);
}

TEST(Diagram, RefusesWhatCannotBePlayed) {
    for (const char* text : {
             "nonsense",
             "5k3/9/9/9/9/9/9/9/9/K8 r",      // a king out of its fort
             "5k3/9/9/9/9/9/9/9/RRR6/3K5 r",  // a third rook
             "5k3/9/9/9/9/9/9/9/9/5K3 r",     // a king that can be taken
             "3k5/4P4/9/9/9/9/9/9/9/4K4 b",   // no move
         }) {
        // In the last text the pawn guards both squares that the black king could step to.
        EXPECT_FALSE(isPlayable(readPosition(text))) << text;
    }
}

TEST(Verdict, MateAndStalemateBothLose) {
    PositionStruct mate = opening("C2=5 C8=5 C5+4 C5+4 C8+2 P1+1 C8=5");
    // The second field of a Verdict names the loser, and is empty for a draw.
    EXPECT_EQ(judge(mate), (Verdict{Mate, Black}));
    PositionStruct stalemate = positionOf("3k5/9/4P4/9/9/9/9/9/9/4K4 r", "P5+1");
    EXPECT_FALSE(stalemate.InCheck());
    EXPECT_EQ(judge(stalemate), (Verdict{Mate, Black}));
}

TEST(Verdict, TheThirdReturnOfAPositionIsADraw) {
    PositionStruct position = opening();
    play(position, "H2+3 H8+7 H3-2 H7-8", 2);
    play(position, "H2+3 H8+7 H3-2");
    // The start has come back after plies 4 and 8. At ply 11 the position on the board has also
    // returned just twice, and ply 12 brings the start back for the third time.
    EXPECT_EQ(judge(position), std::nullopt);
    play(position, "H7-8");
    EXPECT_EQ(judge(position), (Verdict{Repetition, std::nullopt}));
}

TEST(Verdict, PerpetualCheckLosesWhoeverMovedLastAndHoweverLateInTheGame) {
    for (const int shuffles : {0, 30}) {
        PositionStruct position = positionOf("4k4/9/9/9/9/9/9/9/R8/3K5 r");
        // Thirty rounds are 120 plies without a capture, so perpetual check has to be judged ahead
        // of the sixty-ply limit. With zero rounds nothing is played here.
        play(position, "R9=8 K5=6 R8=9 K6=5", shuffles);
        play(position, "R9+8");
        play(position, "K5+1 R9-1 K5-1 R9+1", 3);
        EXPECT_EQ(judge(position), (Verdict{PerpetualCheck, Red}));
        play(position, "K5+1");
        EXPECT_EQ(judge(position), (Verdict{PerpetualCheck, Red}));
    }
}

TEST(Verdict, SixtyPliesWithoutACaptureDrawAndTakingOneBackRestoresTheCount) {
    // The rooks walk rounds of different lengths, so that no position returns often.
    PositionStruct position = positionOf("5k2r/9/9/9/9/9/9/9/9/R2K4N r");
    const std::string redRound[] = {"R9+1", "R9+1", "R9=8", "R8-1", "R8-1", "R8=7", "R7=9"};
    const std::string blackRound[] = {"R9+1", "R9+2", "R9-3"};
    // These 58 plies and the move below make 59, one short of the limit. Rounds of 7 and 3 moves
    // bring the whole board back after 21.
    for (int move = 0; move < 29; ++move) play(position, redRound[move % 7] + ' ' + blackRound[move % 3]);
    play(position, "R9+1");
    EXPECT_EQ(judge(position), std::nullopt);

    // Black's rook stands three steps down its file, so six more reach the knight, and the capture
    // at ply 60 starts the count anew.
    play(position, "R9+6");
    ASSERT_EQ(position.lastMove().captured, pieceOf(Red, Knight));
    EXPECT_EQ(judge(position), std::nullopt);

    position.UndoMakeMove();
    // Five steps stop short of the knight, so this ply 60 is quiet. It draws only if undoing the
    // capture brought back the count of 59.
    play(position, "R9+5");
    EXPECT_EQ(judge(position), (Verdict{MoveLimit, std::nullopt}));
}

}  // namespace
}  // namespace nqcnchess
