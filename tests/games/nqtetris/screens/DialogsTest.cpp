/*
 * Plays through the pause, options, help, mode and game-over dialogs by taps and the back key,
 * then checks the screen, the record, the store and the calls made to the host. A test enters a
 * game from the hall, either through start, which needs a store without a saved game, or through
 * resume, which writes one first. Relaunching in the middle of a test separates what was really
 * saved from what was only in memory.
 */
#include "engine/io/Store.h"
#include "games/nqtetris/screens/TetrisTest.h"
#include "shared/NqSoundEngine.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqtetris {
namespace {

using testing::Contains;
using testing::IsEmpty;

class TetrisDialogs : public TetrisTest {
protected:
    void turnOption(int row) {
        // Rows are counted among the shown nodes whose name has this ending, in the order of the
        // dump, so row 0 is the first of them. With too few of them at() throws.
        std::vector<ShownNode> switches = dump();
        std::erase_if(switches, [](const ShownNode& node) { return !node.name.ends_with("checkbox_nor.png"); });
        tap(switches.at(row).box.center());
    }

    void openOptions() {
        pause();
        tap("str_setting_en.png");
        // The card needs this time to turn over. Until then a tap on its face is ignored, as a
        // test below checks.
        wait(0.6);
    }

    /// Starts a game of rising rows and plays three pieces of it.
    Sketch playALittle() {
        start(GAME_MODE::Grow);
        tap("icon_left.png");
        tap("icon_down.png");
        swipe({80, 0});
        swipe({0, -80});
        return sketchOf(board().getWell());
    }

    // The tests read this number after a loss and expect 1, which shows that a lost game was
    // counted, and not twice.
    static int countRanked() { return Store::getInstance()->getInt("teriseqsdouoiwnlkl"); }
};

TEST_F(TetrisDialogs, AGameIsPlayedSavedContinuedAndLost) {
    const Sketch played = playALittle();
    EXPECT_THAT(takeSounds(), Contains("res/tetris/sound/bgm_game.mp3"));

    // Throws away the calls made so far, so that the count below covers the pause alone.
    takeHostCalls();
    pause();
    EXPECT_EQ(takeHostCallCount("showInterstitialByAdShowType"), 1);
    // Twenty seconds would let a falling piece sink, so finding it still in the top row proves
    // that the pause stops the fall.
    wait(20);
    EXPECT_EQ(piece().getPosition().y, kTopRow);

    relaunch();
    tap("icon_tetris.png");
    tap("str_choose_continue_game_en.png");
    EXPECT_EQ(sketchOf(board().getWell()), played);
    EXPECT_EQ(record().getGameMode(), GAME_MODE::Grow);
    EXPECT_TRUE(isShown("40"));

    lose();
    EXPECT_THAT(takeSounds(), Contains("res/tetris/sound/bgm_fail.mp3"));
    const std::string score = std::to_string(record().getLevelScore());
    takeHostCalls();
    // The two waits bracket the ending: after 1.9 seconds the score must still be hidden, after
    // 2.4 it must be there.
    wait(1.9);
    EXPECT_FALSE(isShown("str_cur_score_en.png"));
    wait(0.5);
    EXPECT_TRUE(isShown("str_cur_score_en.png"));
    EXPECT_GE(countShown("green_block.png"), 230);
    EXPECT_EQ(countShown(score), 3) << "on the screen behind, as the score and as the best";
    EXPECT_EQ(takeHostCallCount("showInterstitialByAdShowType"), 2);

    tap("str_back_hall_en.png");
    ASSERT_TRUE(isInHall());
    EXPECT_EQ(countRanked(), 1);
    tap("icon_tetris.png");
    wait(0.4);
    EXPECT_TRUE(isShown("str_choose_mode_en.png"));
}

TEST_F(TetrisDialogs, ClosingTheWindowKeepsTheGameAndEndsALostOne) {
    const Sketch played = playALittle();
    closeAndRelaunch();
    tap("icon_tetris.png");
    tap("str_choose_continue_game_en.png");
    // This has to be fatal, because board() dereferences the layer it finds.
    ASSERT_TRUE(GameLayer::findInstance()) << "no game to continue";
    EXPECT_EQ(sketchOf(board().getWell()), played);
    EXPECT_EQ(record().getGameMode(), GAME_MODE::Grow);
    EXPECT_TRUE(isShown("40"));

    lose();
    // There is no wait after the loss, so the window closes while the ending still runs. The game
    // must be counted by then.
    closeAndRelaunch();
    EXPECT_EQ(countRanked(), 1);
    tap("icon_tetris.png");
    wait(0.4);
    EXPECT_TRUE(isShown("str_choose_mode_en.png")) << "a lost game is not to be continued";
}

TEST_F(TetrisDialogs, OptionsTakeEffectAndAreKept) {
    resume(GAME_MODE::Classic, {"#"}, Shape::RectBlock);
    // This cell is in the bottom row while the piece is still at the top, so what is drawn here is
    // the piece's shadow.
    EXPECT_TRUE(getDrawnCells().contains({4, 0}));
    openOptions();
    EXPECT_FALSE(isShown("str_pause_en.png"));
    EXPECT_LT(find("str_music_en.png").value().box.center().x, 375) << "the card's back reads left to right";
    for (const int row : {0, 1, 2}) turnOption(row);
    EXPECT_FALSE(NqSoundEngine::isBGMEnable());
    EXPECT_TRUE(NqSoundEngine::isEffectEnable());
    tap("btn_option_close_nor.png");

    // The flick and the button pull in opposite directions, so the column checked next tells which
    // of them moved the piece.
    swipe({80, 0});
    tap("icon_left.png");
    EXPECT_EQ(piece().getPosition().x, 3);
    EXPECT_FALSE(getDrawnCells().contains({4, 0}));

    relaunch();
    tap("icon_tetris.png");
    tap("str_choose_continue_game_en.png");
    openOptions();
    // Looked up after a relaunch, so the choices must come from what was stored.
    EXPECT_EQ(countShown("res/tetris/pic/option_checkbox_down.png"), 1);
}

TEST_F(TetrisDialogs, TheCardTakesNoTapOnItsFaceWhileItTurns) {
    resume(GAME_MODE::Classic, {"#"}, Shape::RectBlock);
    pause();
    wait(0.4);
    // The button's place is noted before the card turns, since it can't be looked up once the
    // other side shows. A restart would empty the well, so its single row, checked at the end,
    // proves that the tap was ignored.
    const Vec2 restart = find("str_restart_game_en.png").value().box.center();
    tap("str_setting_en.png");
    tap(restart);
    wait(0.6);
    EXPECT_TRUE(isShown("str_option_en.png"));
    EXPECT_THAT(sketchOf(board().getWell()), testing::SizeIs(1));
}

TEST_F(TetrisDialogs, TheBackKeyClosesTheHelpPageFirst) {
    start(GAME_MODE::Classic);
    back();
    tap("str_help_en.png");
    wait(0.4);
    EXPECT_TRUE(isShown("bg_help_3.png") && isShown("str_help_help_en.png"));
    for (int i = 0; i < 3; ++i) drag({375, 200}, {375, 1200});
    EXPECT_TRUE(isShown(localText("tetris_info_help_7")));

    // The first press closes only the help page and leaves the game paused. The second closes the
    // pause dialog and lets the game go on.
    back();
    wait(0.4);
    EXPECT_FALSE(isShown("str_help_help_en.png"));
    EXPECT_EQ(state(), GAME_STATE::Paused);
    back();
    EXPECT_FALSE(isShown("str_pause_en.png"));
    EXPECT_EQ(state(), GAME_STATE::Playing);
}

TEST_F(TetrisDialogs, ALostGameCannotBePausedAndPlaysAgainOnAnEmptyWell) {
    start(GAME_MODE::Classic);
    lose();
    // Neither the pause button nor the back key may interrupt the ending.
    pause();
    back();
    EXPECT_EQ(state(), GAME_STATE::Ending);
    EXPECT_FALSE(SavedGame::read().hasCells());

    // A tap in the well cuts the ending short and moves the state from Ending to Over.
    tap(kInWell);
    EXPECT_EQ(state(), GAME_STATE::Over);
    back();  // while the spiral still runs
    wait(3);
    EXPECT_EQ(state(), GAME_STATE::Playing);
    EXPECT_THAT(sketchOf(board().getWell()), IsEmpty());
    // Four cells of the piece and four of its shadow make 8, which also shows that nothing of the
    // lost game is still drawn.
    EXPECT_EQ(getDrawnCells().size(), 8) << "the piece and its shadow";
    EXPECT_TRUE(isShown("10"));
    EXPECT_EQ(countRanked(), 1);
}

TEST_F(TetrisDialogs, AGameIsRecordedThoughTheProgramEndsAtTheDialog) {
    resume(GAME_MODE::Move, Sketch(22, "....#"), Shape::RectBlock, {.score = 890});
    lose();
    tap(kInWell);
    // The program ends before a button of the dialog is tapped, so the recording can't depend on
    // that tap.
    relaunch();
    EXPECT_FALSE(record().isHasLevelData());
    EXPECT_EQ(countRanked(), 1);

    start(GAME_MODE::Move);
    lose();
    wait(2.5);
    // The saved 890 has grown by 10, the same amount a fresh game holds after its first piece. A
    // single match means that only the best shows it, while the new score is lower.
    EXPECT_EQ(countShown("900"), 1) << "the best, beside a lower score";
}

TEST_F(TetrisDialogs, RestartingAndChoosingAModeBothStartFromNothing) {
    resume(GAME_MODE::Classic, {"#"}, Shape::RectBlock, {.level = 4, .score = 500, .clearedRows = 30});
    pause();
    tap("str_restart_game_en.png");
    EXPECT_THAT(sketchOf(board().getWell()), IsEmpty());
    EXPECT_EQ(record().getPlayerLevel(), 1);

    // With no cell locked there is nothing to continue, and the first piece's points must not carry over.
    pause();
    tap("str_back_hall_en.png");
    start(GAME_MODE::Expand);
    EXPECT_EQ(record().getLevelScore(), 10);
}

TEST_F(TetrisDialogs, TurningDownTheSavedGameLeadsToTheModes) {
    SavedGame{.mode = GAME_MODE::Classic, .board = gridOf({"#"})}.write();
    tap("icon_tetris.png");
    wait(0.4);
    // A tap beside the question about the saved game must leave it open, or the next tap would
    // find no button. The choice of modes differs: a tap on its title keeps it, a tap beside it
    // closes it.
    tap({10, 10});
    tap("str_choose_new_game_en.png");
    wait(0.4);
    tap("str_choose_mode_en.png");
    EXPECT_TRUE(isShown("str_choose_mode_en.png"));
    tap({10, 10});
    EXPECT_FALSE(isShown("str_choose_mode_en.png"));
    EXPECT_FALSE(record().isHasLevelData());
    EXPECT_TRUE(SavedGame::read().hasCells()) << "the store keeps it until the next save";
}

}  // namespace
}  // namespace nqtetris
