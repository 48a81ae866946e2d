/*
 * Plays tetris on the running board with buttons, swipes, a held finger and the passing of time. A
 * test resumes a game with a given well and piece, acts, and then reads the piece, the well, the
 * score or the drawn cells. The waits are chosen around the fall interval, 0.9652 seconds at level
 * 1, so a changed pace or a longer wait can tip a result. The score also counts pieces, 10 for
 * each that enters.
 */
#include "games/nqtetris/screens/TetrisTest.h"

using namespace engine;

namespace nqtetris {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TetrisBoard : public TetrisTest {
protected:
    int row() const { return piece().getPosition().y; }
    int column() const { return piece().getPosition().x; }
};

TEST_F(TetrisBoard, APieceFallsByItselfAndLocksAtTheFloor) {
    resume(GAME_MODE::Classic, {"#"}, Shape::StripBlock);
    wait(0.9);
    EXPECT_EQ(row(), 22);
    wait(0.1);
    EXPECT_EQ(row(), 21);
    // Slightly more than 21 falls of 0.9652 seconds; the surplus of about 0.31 is too small for
    // another one, so the piece lies on the floor but is not locked yet.
    wait(21 * 0.98);
    EXPECT_EQ(row(), 0);

    takeSounds();
    wait(0.98);
    EXPECT_EQ(row(), 22);
    EXPECT_TRUE(board().getWell().isLocked({6, 0}));
    EXPECT_THAT(takeSounds(), ElementsAre("res/tetris/sound/effect_down.mp3"));
    // Ten points for the resumed piece and ten for the one that followed it.
    EXPECT_TRUE(isShown("20"));
}

TEST_F(TetrisBoard, FourRowsClearScoreAndRaiseThePace) {
    const Sketch well{"1", "####.#####", "####.#####", "####.#####", "####.#####"};
    resume(GAME_MODE::Classic, well, Shape::StripBlock, {.level = 3, .score = 100, .clearedRows = 28});
    // The strip lies at column 3 and stands up at column 4, right over the gap.
    tap("icon_rotate.png");
    takeSounds();
    tap("icon_down.png");

    EXPECT_THAT(sketchOf(board().getWell()), ElementsAre("1"));
    EXPECT_THAT(takeSounds(), ElementsAre("res/tetris/sound/effect_down.mp3", "res/tetris/sound/effect_clear.mp3"));
    EXPECT_EQ(countShown("special_light.png"), 4);
    // The rows are scored at the old level: 100 + 3 * 1200 + 2 * 10 = 3720. With 32 rows the level
    // is then 4.
    for (const char* figure : {"3720", "4", "32"}) EXPECT_TRUE(isShown(figure)) << figure;
    wait(0.86);  // long enough at level 4, but not at level 3
    EXPECT_EQ(row(), 21);
    EXPECT_FALSE(isShown("special_light.png"));
}

TEST_F(TetrisBoard, ButtonsRepeatWhileHeldButTheDropDoesNot) {
    resume(GAME_MODE::Classic, {"#"}, Shape::RectBlock);
    const Vec2 right = find("icon_right.png").value().box.center();
    down(right);
    EXPECT_TRUE(isShown("btn_green_down.png"));
    // The first step comes at once, the next ones after about half a second and then in quick
    // succession: two more by 0.62 seconds.
    wait(0.48);
    EXPECT_EQ(column(), 5);
    wait(0.14);
    EXPECT_EQ(column(), 7);
    up(right);
    wait(0.3);
    EXPECT_EQ(column(), 7);
    EXPECT_FALSE(isShown("btn_green_down.png"));

    down(find("icon_down.png").value().box.center());
    wait(1);
    // A drop that repeated would have brought in a third piece and made it 30.
    EXPECT_EQ(record().getLevelScore(), 20);
}

TEST_F(TetrisBoard, EachSwipeGivesOneCommand) {
    resume(GAME_MODE::Classic, {"#"}, Shape::StripBlock);
    // An exact diagonal counts as sideways, and 28 is too short to be a swipe, so the column stays
    // at 4.
    const std::pair<Vec2, int> swipes[] = {{{80, 0}, 4}, {{-80, 20}, 3}, {{60, -60}, 4}, {{28, 0}, 4}};
    for (const auto& [offset, expected] : swipes) {
        swipe(offset);
        EXPECT_EQ(column(), expected);
    }

    // A finger that has stopped is no swipe.
    down(kInWell);
    move(kInWell + Vec2{80, 0});
    up(kInWell + Vec2{80, 0});
    EXPECT_EQ(column(), 4);

    // Upwards turns the strip, which then stands at column 5; downwards drops it to rows 0 to 3.
    swipe({0, 80});
    swipe({0, -80});
    for (int y = 0; y < 4; ++y) EXPECT_TRUE(board().getWell().isLocked({5, y}));
}

TEST_F(TetrisBoard, AHeldFingerDropsOnePieceFastAndGivesNoSwipe) {
    resume(GAME_MODE::Classic, {"#"}, Shape::StripBlock);
    down(kInWell);
    wait(0.1);
    EXPECT_EQ(row(), 22);
    wait(0.4);
    // Ten rows in half a second, where the usual fall would not have made one.
    EXPECT_EQ(row(), 12);
    wait(1);
    EXPECT_EQ(record().getLevelScore(), 20);
    // The finger is still down, but the next piece falls at the usual pace.
    EXPECT_EQ(row(), 22);

    const int before = column();
    move(kInWell + Vec2{50, 0});
    up(kInWell + Vec2{80, 0});
    EXPECT_EQ(column(), before);
}

TEST_F(TetrisBoard, TheHoldEndsWhenTheTouchIsCancelledOrLiftedDuringAPause) {
    resume(GAME_MODE::Classic, {"#"}, Shape::StripBlock);
    down(kInWell);
    Stage::getInstance()->cancelTouches();
    // A hold that went on would have taken the piece to row 12 by now, as in the test above.
    wait(0.5);
    EXPECT_EQ(row(), 22);

    down(kInWell);
    back();
    up(kInWell);
    back();
    wait(0.5);
    EXPECT_EQ(row(), 22);
}

TEST_F(TetrisBoard, RisingRowsCarryARestingPieceUp) {
    resume(GAME_MODE::Grow, Sketch(7, "...#"), Shape::StripBlock);
    wait(14.9);
    // Fifteen falls take 14.48 seconds and bring the strip from row 22 to 7, on top of the stack.
    // It would lock at about 15.44, so the row that rises at 15 finds it still loose and must lift
    // it to 8.
    ASSERT_EQ(row(), 7);
    wait(0.2);
    EXPECT_EQ(row(), 8);
    EXPECT_TRUE(board().getWell().isLocked({3, 7}));
}

TEST_F(TetrisBoard, ARowThatRisesIntoTheTopEndsTheGame) {
    // The cells fill rows 0 to 21 of column 0, away from the falling strip. One rise puts a cell
    // into row 22, which ends the game.
    resume(GAME_MODE::Grow, Sketch(22, "#"), Shape::StripBlock);
    wait(14.9);
    EXPECT_EQ(state(), GAME_STATE::Playing);
    wait(0.2);
    EXPECT_EQ(state(), GAME_STATE::Ending);
}

TEST_F(TetrisBoard, TheShiftingWellClearsAndThenTurns) {
    resume(GAME_MODE::Move, {"12", "###....###"}, Shape::StripBlock);
    tap("icon_down.png");
    // The strip completes the lower row, which clears. The pair above sinks and shifts by one
    // column, so the 1 goes round from column 0 to 9.
    EXPECT_THAT(sketchOf(board().getWell()), ElementsAre("2........1"));
}

TEST_F(TetrisBoard, AGunShootsUntilItLandsAndThenVanishes) {
    resume(GAME_MODE::Expand, {"1", "####.#####"}, Shape::GunPlusBlock);
    const int color = piece().getColorIndex();
    EXPECT_THAT(getDrawnCells(), Contains(std::pair<const Cell, int>{{4, 0}, color}));
    EXPECT_EQ(getDrawnCells().count({4, 1}), 0) << "its shadow is one cell";

    tap("icon_down.png");
    EXPECT_THAT(sketchOf(board().getWell()), ElementsAre("1"));
    // 10 for the gun itself and 40 for the row that its shot completed. No new piece has been
    // counted, as the button fires the gun and leaves it in the air.
    EXPECT_EQ(record().getLevelScore(), 50);
    EXPECT_EQ(piece().getShape(), Shape::GunPlusBlock);

    down(kInWell);
    wait(1.2);
    // Held down, the gun lands and makes way for the next piece, but leaves no cell behind.
    EXPECT_EQ(record().getLevelScore(), 60);
    EXPECT_THAT(sketchOf(board().getWell()), ElementsAre("1"));
}

TEST_F(TetrisBoard, ThePassThroughPieceBlinksAndCompletesABuriedRow) {
    resume(GAME_MODE::Expand, {"....1", "####.#####"}, Shape::PassBlock);
    EXPECT_TRUE(waitUntil([this] { return !getDrawnCells().contains({4, 22}); }, 0.2));
    EXPECT_TRUE(waitUntil([this] { return getDrawnCells().contains({4, 22}); }, 0.2));
    down(kInWell);
    wait(1.2);
    // The piece sinks through the cell at {4, 1} into the hole beneath. Row 0 is then full and
    // clears, and the cell above moves down.
    EXPECT_THAT(sketchOf(board().getWell()), ElementsAre("....1"));
}

}  // namespace
}  // namespace nqtetris
