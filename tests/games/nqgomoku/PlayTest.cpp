/*
 * Plays gomoku through its screen: the tests tap cells and buttons, let time pass, and check the
 * pictures, sounds, host calls and stored values that result. One helper runs the rules and the
 * computer player directly, with no screen, to find moves that a test can then replay on the
 * board. Black moves first, so the parity of the stones on the board tells whose turn it is. Where
 * a test counts sounds or host calls exactly, it first takes those left from earlier steps.
 */
#include "engine/io/Store.h"
#include "games/duel/DuelTest.h"

using namespace duel;
using namespace testing;
using engine::Vec2;

namespace {

/// White's stones in a game that it wins against the computer: the computer's own choices, after an opening of ours.
std::vector<Cell> findWinForWhite() {
    using namespace nqgomoku;
    // The opening is white's first stone, tried on each point in turn. Opening 15 on a board of
    // 13, for example, is x 2, y 1.
    for (int opening = 0; opening < kBoardSize * kBoardSize; ++opening) {
        OXGame game;
        AISimple computer;
        game.start(kBoardSize);
        computer.start(kBoardSize);
        std::vector<duel::Cell> white;
        while (!game.isFinished()) {
            // With one stone in the history, white is on move for the first time and gets the
            // opening. All other moves, black's first included, are the computer's.
            const Point point =
                game.getHistory().size() == 1 ? Point{opening % kBoardSize, opening / kBoardSize} : computer.yourTurn();
            // The opening can fall on black's first stone. The game is then left without a winner,
            // and the next opening is tried.
            if (game.at(point) != OXPiece::Empty) break;
            if (game.getSideToMove() == OXPiece::White) white.push_back(toCell(point));
            // Both objects must get the same move, as the computer chooses from its own record and
            // not from the game's.
            game.move(point);
            computer.move(point);
        }
        if (game.getWinner() == OXPiece::White) return white;
    }
    return {};
}

class GomokuTest : public DuelTest {
protected:
    GomokuTest() : DuelTest(kGomoku) {}

    /// Between two players.
    void playFiveForWhite() {
        // Black's stones go to columns 0, 2, 4, 6 and 8 of row 12, so they never make a line,
        // while white fills columns 0 to 4 of row 0. The tenth stone wins.
        for (int column = 0; column < 5; ++column) {
            play({12, 2 * column});
            play({0, column});
        }
    }
};

TEST_F(GomokuTest, TwoPlayToFiveAndGoHome) {
    startTwoPlayers();
    playFiveForWhite();
    // Drops the calls made so far, so that the interstitial count below covers only the end of the
    // game.
    takeHostCalls();
    ASSERT_FALSE(awaitHuman());
    // This tap comes after the win and must add no stone, which the count of 10 below confirms.
    tap(middleOf({6, 6}));
    wait(1.3);
    EXPECT_FALSE(isShown("result_bg.png"));
    EXPECT_EQ(countShown("5"), 2) << "the counts";

    awaitResult();
    EXPECT_EQ(countPieces(), 10);
    EXPECT_TRUE(isShown("str_white_win.png"));
    EXPECT_EQ(takeSounds().back(), kWinSound);
    EXPECT_EQ(takeInterstitialCount(), 2);

    back();
    EXPECT_TRUE(isShown("str_continue_en.png")) << "the back key is the game screen's";
    back();
    tap("icon_home.png");
    EXPECT_TRUE(isInHall());
}

TEST_F(GomokuTest, ClosingTheWindowKeepsNothingNew) {
    startTwoPlayers();
    play({6, 6});
    play({0, 0});
    const std::string startCount = "nqgamecdkaljfa160907";  // which each start of the program raises
    engine::StoredValues before = engine::Store::getInstance()->getValues();
    closeAndRelaunch();
    engine::StoredValues after = engine::Store::getInstance()->getValues();
    // The start count is the one value that may differ, by exactly one. It is then erased from
    // both copies so that the rest can be compared whole.
    EXPECT_EQ(std::get<int>(after.at(startCount)), std::get<int>(before.at(startCount)) + 1);
    after.erase(startCount);
    before.erase(startCount);
    EXPECT_EQ(after, before);
    tap(twin.icon);
    EXPECT_TRUE(isShown("str_double_en.png")) << "the menu, as ever";
}

TEST_F(GomokuTest, AHumanWhoWinsWithWhiteHearsTheWinningSound) {
    startSpinner(kAngleForWhite);
    // The replay works only as long as the computer on the board answers as the one in the helper
    // did, move for move.
    for (const Cell cell : findWinForWhite()) play(cell);
    awaitResult();
    EXPECT_TRUE(isShown("str_white_win.png"));
    EXPECT_EQ(takeSounds().back(), kWinSound);

    // The next game has the same seats. This time black wins, and that is no cause for joy.
    tap("icon_restart.png");
    ASSERT_TRUE(awaitHuman());
    EXPECT_EQ(countPieces(), 1);
    EXPECT_TRUE(isShownOn({6, 6}, "black_chess_light.png"));
    // Stones on even columns of row 0 never touch, so white cannot win. The loop stops early once
    // black has won and no human turn comes.
    for (int column = 0; awaitHuman() && column < 13; column += 2) play({0, column});
    awaitResult();
    EXPECT_TRUE(isShown("str_black_win.png"));
    EXPECT_EQ(takeSounds().back(), kLoseSound);
}

TEST_F(GomokuTest, ATapPicksTheNearestPointOrIsRefused) {
    startTwoPlayers();
    const struct {
        Cell cell;
        Vec2 offset;
    } taps[] = {{{0, 12}, {20, 20}}, {{5, 5}, {-24, -22}}, {{12, 0}, {-60, -60}}};
    // Black, white and black play in turn, so the stone in row 5 is the white one.
    for (const auto& [cell, offset] : taps) {
        ASSERT_TRUE(awaitHuman());
        tap(middleOf(cell) + offset);
        EXPECT_TRUE(isShownOn(cell, cell.row == 5 ? "white_chess_light.png" : "black_chess_light.png")) << cell.row;
    }

    ASSERT_TRUE(awaitHuman());
    takeSounds();
    // The first cell is taken, and the others lie off the board, whose rows and columns run from 0
    // to 12.
    for (const Cell cell : {Cell{5, 5}, {-1, 3}, {3, 13}}) tap(middleOf(cell));
    EXPECT_THAT(takeSounds(), ElementsAre(kWrongSound, kWrongSound, kWrongSound));
    EXPECT_TRUE(isHumanOnMove());
}

TEST_F(GomokuTest, UndoTakesBackAStoneOfEachSide) {
    startSpinner(kAngleForWhite);
    ASSERT_TRUE(awaitHuman());
    // Only the computer's opening stone is on the board, so there is no stone of the human's to
    // take back.
    tap("str_undo_en.png");
    EXPECT_EQ(takeSounds().back(), kWrongSound);

    const auto playAndLook = [this] {
        play({5, 6});
        awaitHuman();
        return find("black_chess_light.png").value().box;
    };
    // The lit black stone is the computer's latest, so its box shows where it answered.
    const engine::Rect answer = playAndLook();
    tap("str_undo_en.png");
    EXPECT_EQ(countPieces(), 1);
    EXPECT_TRUE(isShownOn({6, 6}, "black_chess_light.png"));
    EXPECT_TRUE(isShown("1") && isShown("0")) << "the counts";
    // The same move must draw the same answer. Stones left over in the computer's own record could
    // change its choice.
    EXPECT_EQ(playAndLook(), answer) << "the computer has taken the stones back too";
}

TEST_F(GomokuTest, DrawAndResignEndTheGameAtOnce) {
    const struct {
        int stones;
        const char* button;
        const char* title;
        const char* sound;
        int reports;
    } cases[] = {
        {0, "str_lose_en.png", "str_white_win.png", kWinSound, 1},
        {1, "str_lose_en.png", "str_black_win.png", kWinSound, 1},
        {1, "str_sum_en.png", "str_tie.png", kLoseSound, 2},
    };
    startTwoPlayers();
    for (const auto& [stones, button, title, sound, reports] : cases) {
        // The number of stones decides who presses the button: with none it is black, so white
        // wins, and with one it is white.
        if (stones > 0) play({6, 6});
        ASSERT_TRUE(awaitHuman());
        takeHostCalls();
        tap(button);
        EXPECT_EQ(takeSounds().back(), sound) << title;
        EXPECT_EQ(takeInterstitialCount(), reports) << title;
        tap(title);
        tap("icon_restart.png");
        EXPECT_EQ(countPieces(), 0);
    }
}

TEST_F(GomokuTest, NobodyResignsForTheComputer) {
    startAlone();
    // The button's place is noted while the human is on move, so the tap during the computer's
    // turn needs no search for its picture.
    const Vec2 resign = find("str_lose_en.png").value().box.center();
    play({6, 6});
    ASSERT_TRUE(waitUntil([this] { return board().getCurrentPlayer().getIsAi(); }));
    tap(resign);
    ASSERT_TRUE(waitUntil([this] { return isShown("btn_game_op_off.png"); }, 1));
    // A resignation would have ended the game, and no human turn would follow.
    ASSERT_TRUE(awaitHuman());
    EXPECT_FALSE(isShown("btn_game_op_off.png"));
}

TEST_F(GomokuTest, TheButtonsWaitForTheGameToStart) {
    startSpinner(800);
    for (const char* button : {"str_undo_en.png", "str_sum_en.png", "str_lose_en.png"}) tap(button);
    EXPECT_EQ(board().getGameState(), GameState::NotStarted);
    // The taps are ignored altogether, unlike an undo with nothing to take back, which sounds
    // wrong.
    EXPECT_THAT(takeSounds(), Not(Contains(kWrongSound)));
}

TEST_F(GomokuTest, ADecidedGameYieldsOnlyToARestartWhichCancelsItsResult) {
    startTwoPlayers();
    playFiveForWhite();
    for (const char* button : {"str_undo_en.png", "str_sum_en.png", "str_lose_en.png"}) tap(button);
    EXPECT_EQ(countPieces(), 10);
    restartThroughPause();
    // Gives the cancelled result time to appear if it were still pending.
    wait(3);
    EXPECT_FALSE(isShown("result_bg.png"));
    EXPECT_EQ(countPieces(), 0);
    EXPECT_TRUE(isHumanOnMove());
}

}  // namespace
