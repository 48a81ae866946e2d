/*
 * Plays Reversi through its screens and holds what is shown and heard against the rules. Whole
 * games come from RandomGame, whose recorded turns are replayed tap by tap, while the other tests
 * use the fixed opening position. Tests that loop over several cases must bring the screen back to
 * a known state after each round, because the next one builds on it.
 */
#include "games/duel/DuelTest.h"
#include "games/nqreversi/RandomGame.h"

using namespace duel;
using namespace testing;
using engine::Vec2;
using nqreversi::kBlackSide;
using nqreversi::kWhiteSide;
using nqreversi::RandomGame;

namespace {

class ReversiTest : public DuelTest {
protected:
    ReversiTest() : DuelTest(kReversi) {}

    static nqreversi::Board position() { return nqreversi::GameBoard::findInstance()->getChessBoardData(); }

    // Expects a board in the starting position. Passes are not among the turns, so the check of
    // the current player also shows that the screen has passed by itself where the drawn game did.
    // Squares of the rules count from 1 and those of the screen from 0.
    void playTurns(const RandomGame& game) {
        for (const auto& [before, side, move] : game.turns) {
            ASSERT_TRUE(awaitHuman());
            ASSERT_EQ(board().getCurrentPlayerIndex(), side == kBlackSide ? 0 : 1);
            ASSERT_EQ(countShown("step_tip.png"), std::popcount(before.valid_moves(side)));
            play({move.row - 1, move.column - 1});
        }
    }
};

TEST_F(ReversiTest, TwoPlayThroughPassesToEachResult) {
    const struct {
        int sign;
        const char* title;
        const char* sound;
    } cases[] = {
        {1, "str_black_win_en.png", kWinSound},
        {-1, "str_white_win_en.png", kWinSound},
        {0, "str_tie_en.png", kLoseSound},
    };
    startTwoPlayers();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        // The black win must leave squares empty, while the white win and the tie must fill the
        // board. Each game also has a pass, so both kinds of ending are met together with passing.
        const auto game = RandomGame::firstWhere([&each](const RandomGame& drawn) {
            const bool endsEarly = !drawn.end.full_board();
            return drawn.passes > 0 && std::clamp(drawn.blackLead(), -1, 1) == each.sign &&
                   endsEarly == (each.sign > 0);
        });
        playTurns(game);
        takeHostCalls();
        awaitResult();
        wait(0.5);
        EXPECT_TRUE(isShown(each.title));
        EXPECT_EQ(takeSounds().back(), each.sound);
        EXPECT_EQ(takeInterstitialCount(), 2);

        // Each plate shows a disc too, and the last one placed has a picture of its own.
        const int black = game.end.count(kBlackSide);
        EXPECT_EQ(countShown("black_chess.png") + countShown("black_chess_light.png"), black + 1);
        EXPECT_TRUE(isShown(std::to_string(black)));

        back();
        EXPECT_FALSE(isShown("result_bg.png"));
        // The four discs of a new game are what the next case starts from, as startTwoPlayers()
        // runs just once.
        EXPECT_EQ(countPieces(), 4);
    }
}

TEST_F(ReversiTest, AGameAgainstTheComputerIsPlayedToItsResult) {
    startSpinner(kAngleForWhite);
    while (awaitHuman()) tap(find("step_tip.png").value().box.center());
    awaitResult();
    // The person has white here. A tie is no win and gets the losing sound, as it does between two
    // players.
    const bool hasHumanWon = position().count(kWhiteSide) > position().count(kBlackSide);
    EXPECT_EQ(takeSounds().back(), hasHumanWon ? kWinSound : kLoseSound);
    tap("icon_home.png");
    EXPECT_TRUE(isInHall());
}

TEST_F(ReversiTest, ATapPicksTheSquareUnderItUpToItsCorners) {
    startTwoPlayers();
    for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        ASSERT_TRUE(awaitHuman());
        takeSounds();
        // A square reaches 43.1 from its middle.
        for (const Vec2 reach : {Vec2{44, 42}, {42, 44}, {42, 42}}) {
            // With 44 one way the tap falls on a neighbour, where black has no legal opening move,
            // and with 42 both ways it hits the square. The good tap comes last because it changes
            // the board.
            tap(middleOf({2, 3}) + Vec2{corner.x * reach.x, corner.y * reach.y});
        }
        EXPECT_THAT(takeSounds(), ElementsAre(kWrongSound, kWrongSound, kPutSound));
        EXPECT_TRUE(isShownOn({2, 3}, "black_chess_light.png"));
        restartThroughPause();
    }
}

TEST_F(ReversiTest, ACapturedDiscChangesItsPictureHalfwayThroughItsTurn) {
    startTwoPlayers();
    play({2, 3});
    // Two discs on the board and one on the plate. The capture takes the number to 2 once the
    // picture changes.
    EXPECT_EQ(countShown("white_chess.png"), 3);
    wait(0.16);
    EXPECT_EQ(countShown("white_chess.png"), 2);
    wait(0.2);
    EXPECT_TRUE(isShownOn({3, 3}, "black_chess.png"));
    EXPECT_TRUE(isShown("4") && isShown("1")) << "the counts";
}

TEST_F(ReversiTest, TheLevelSetsTheThinkTimeAndAPauseDoesNotStopTheComputer) {
    for (const auto& [level, seconds] : {std::pair{"Hard", 10}, {"Normal", 3}, {"Easy", 1}}) {
        openSettings();
        choose(level);
        tap("chess_sure_btn_en.png");
        EXPECT_EQ(position().getMaxThinkTime(), seconds);

        play({2, 3});
        wait(0.3);
        takeSounds();
        // This square would be a legal reply for white, but the computer is on move, so the tap
        // must do nothing, not even sound wrong.
        tap(middleOf({2, 2}));
        EXPECT_FALSE(isShown("step_tip.png"));
        EXPECT_THAT(takeSounds(), IsEmpty());

        back();
        wait(seconds);
        EXPECT_EQ(countPieces(), 5);
        // Five discs are the opening four and black's move. The sixth is the computer's reply,
        // which arrives while the pause is still open.
        ASSERT_TRUE(liveUntil([this] { return countPieces() == 6; }));
        wait(1);
        EXPECT_FALSE(isHumanOnMove());
        tap("str_continue_en.png");
        EXPECT_TRUE(awaitHuman());
        leaveThroughPause();
    }
}

}  // namespace
