/*
 * Lets a simple player play 300 pieces in each of four modes and compares the drawn blocks with
 * the locked cells before every piece. For each piece makePlan tries the turns and columns on a
 * copy of the well and takes the tidiest result, and playPiece carries the plan out by swipes. The
 * player has to be good enough to clear rows, or the test would never reach that part of the game.
 */
#include "games/nqtetris/rules/Movement.h"
#include "games/nqtetris/screens/TetrisTest.h"

namespace nqtetris {
namespace {

// The number of turns to make first, then the column that the piece's position has to reach.
struct Plan {
    int turns = 0;
    int column = 0;
};

/// Lower is better: a low, even stack without holes.
int measureUntidiness(const Well& well) {
    int untidiness = 0;
    for (int x = 0, lastHeight = 0; x < kColumns; ++x) {
        int height = kRows;
        while (height > 0 && !well.isLocked({x, height - 1})) --height;
        // A locked cell costs 3 and a hole below the column's top costs 10. A column locked at
        // rows 0 and 2 but open at row 1 costs 3 + 10 + 3 = 16, and the step to its left neighbour
        // is added below.
        for (int y = 0; y < height; ++y) untidiness += well.isLocked({x, y}) ? 3 : 10;
        if (x > 0) untidiness += std::abs(height - lastHeight);
        lastHeight = height;
    }
    return untidiness;
}

Plan makePlan(const ColorGrid& colors, Piece piece) {
    Plan best;
    int least = std::numeric_limits<int>::max();
    // The piece is a copy and turns once after each round, so in round 2 it has been turned twice,
    // as the plan will ask. A piece that can't turn gets one round.
    for (int turns = 0; turns < (piece.getIsCanTransform() ? 4 : 1); ++turns, piece.transform()) {
        for (int x = 0; x + piece.getXBlockCount() <= kColumns; ++x) {
            Well well;
            well.addBlocks(colors);
            const Piece aimed = piece.movedTo({x, kTopRow});
            if (aimed.getIsCanAddToBoard()) {
                for (const Cell cell : aimed.movedTo(getDropPosition(well, aimed)).getCoveredCells()) {
                    well.addABlock(cell, 0);
                }
            } else {
                // A piece that can't be added to the board acts on the well from the top row
                // instead of landing in it.
                well.releaseSkill(aimed);
            }
            well.cleanUpFullRows();
            well.updateBlocksInBoard();
            // Only a strictly better result replaces the plan, so among equals the one with the
            // fewest turns and then the leftmost column wins.
            if (const int untidiness = measureUntidiness(well); untidiness < least) {
                least = untidiness;
                best = {turns, x};
            }
        }
    }
    return best;
}

class TetrisLongPlay : public TetrisTest, public testing::WithParamInterface<GAME_MODE> {
protected:
    void playPiece() {
        const Plan plan = makePlan(board().getWell().getColors(), piece());
        for (int turn = 0; turn < plan.turns; ++turn) swipe({0, 80});
        // The count limits the swipes, so a piece that is blocked on its way can't keep the loop
        // running forever.
        for (int left = kColumns; left > 0 && piece().getPosition().x != plan.column; --left) {
            swipe({piece().getPosition().x < plan.column ? 80.0f : -80.0f, 0});
        }
        // Has to be read before the drop, since afterwards piece() may already be the next one.
        const bool isGun = !piece().getIsCanAddToBoard();
        swipe({0, -80});
        if (isGun) {
            down(kInWell);
            wait(1.1);
            up(kInWell);
        }
    }

    /// The falling piece aside, the picture must be the locked cells exactly.
    void expectPictureToAgree() {
        std::multimap<Cell, int> locked;
        const ColorGrid colors = board().getWell().getColors();
        for (const Cell cell : spiralOrder()) {
            if (colors[cell.y][cell.x] != kNoColor) locked.emplace(cell, colors[cell.y][cell.x]);
        }
        std::multimap<Cell, int> drawn = getDrawnCells();
        // Removes every block drawn in the cell. Elsewhere the multimap keeps two blocks drawn on
        // one cell apart, so a doubled block fails the comparison.
        for (const Cell cell : piece().getCoveredCells()) drawn.erase(cell);
        ASSERT_EQ(drawn, locked);
        for (int row = 1; row < kRows; ++row) {
            // No empty row may lie directly below one that holds cells, so the stack has no gap
            // across its whole width.
            ASSERT_FALSE(board().getWell().isRowEmpty(row - 1) && !board().getWell().isRowEmpty(row));
            ASSERT_FALSE(board().getWell().isRowFull(row - 1));
        }
    }
};

TEST_P(TetrisLongPlay, KeepsThePictureAndTheWellInAgreement) {
    // A shadow would be drawn as blocks that are not locked and would break the comparison.
    record().setIsUsePredict(false);
    start(GetParam());
    ASSERT_EQ(record().getGameMode(), GetParam());
    EXPECT_EQ(sketchOf(board().getWell()).size(), GetParam() == GAME_MODE::Grow ? 3 : 0);

    int clearedRows = 0;
    for (int pieces = 0; pieces < 300; ++pieces) {
        ASSERT_NO_FATAL_FAILURE(expectPictureToAgree()) << "after " << pieces << " pieces";
        const int before = record().getLevelRemoveRowCount();
        playPiece();
        // The count can fall back when the record is reset, and a drop from 12 to 0 then adds
        // nothing instead of -12.
        clearedRows += std::max(record().getLevelRemoveRowCount() - before, 0);
        if (state() != GAME_STATE::Playing) {
            // A lost game is followed by a new one through the dialog, so the 300 pieces may be
            // spread over several games.
            wait(2);
            tap("str_ok_en.png");
        }
    }
    EXPECT_GE(clearedRows, 30);
}

INSTANTIATE_TEST_SUITE_P(EachMode, TetrisLongPlay,
                         testing::Values(GAME_MODE::Classic, GAME_MODE::Grow, GAME_MODE::Move, GAME_MODE::Expand));

}  // namespace
}  // namespace nqtetris
