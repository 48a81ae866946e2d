/*
 * Plays ludo on the real screens, from the setup to the result. One long test follows a single
 * game through a hit, a pause, a new start and the win, so each of its steps builds on the
 * position left by the one before. The shorter tests resume a prepared position and check who may
 * roll or move, what a pause or a help page holds up, and how held buttons and two fingers are
 * treated. Effects are taken and thereby cleared, so the order of the checks matters.
 */
#include <set>

#include "engine/core/Random.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/rules/Cells.h"
#include "games/nqludo/rules/Referee.h"
#include "games/nqludo/screens/GameBoard.h"
#include "games/nqludo/screens/LudoTest.h"
#include "shared/Texts.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace nqludo {
namespace {

constexpr auto kComputer = PlayerType::Computer;

TEST_F(LudoTest, AGameIsSetUpPlayedSavedResumedAndWon) {
    openLudo();
    tap({312, 587});  // 2, 4 or 6
    tap("plane_2.png");
    tap("btn_setting_start_en.png");
    ASSERT_EQ(countShown("game_plane_2_2.png"), 4) << "yellow's planes, in the chosen style";
    EXPECT_THAT(takeSounds(), Contains("res/ludo/sound/bg.mp3"));

    // Green takes the shortcut to cell 29, which yellow has just passed, and stacks two planes behind it.
    play(6, hangarCell(kGreen, 0));
    // The six has kept the turn, so green launches again without a roll by yellow.
    play(6, hangarCell(kGreen, 1));
    wait(0.2);
    EXPECT_THAT(planesOn(takeoffCell(kGreen), kGreen), ElementsAre(Pair(-5, 5), Pair(5, -5)));
    // The tap moves plane 1 of the two on the cell, as the snapshot further down shows. It goes
    // from 0 to 6, jumps to 10 and so stands on cell 9.
    play(6, takeoffCell(kGreen));
    play(3, 9);
    // An even number launches here, so the 2 brings yellow to its takeoff cell and the 4 below
    // takes it to its index 4, which is cell 29.
    letComputerRoll(2);
    play(3, takeoffCell(kGreen));
    letComputerRoll(4);
    ASSERT_THAT(planesOn(29, kYellow), SizeIs(1));
    takeEffects();
    // From 13 the 1 leads to 14, a jump to 18 and the shortcut to 30, which is cell 29. That makes
    // two jump sounds before the hit.
    play(1, 12);
    EXPECT_THAT(takeEffects(), ElementsAre("dice", "move", "jump", "jump", "hit"));
    EXPECT_TRUE(isShown("plane_hit_1.png") || isShown("plane_hit_2.png"));

    // A pause holds the computer's roll, and leaving drops it.
    ASSERT_TRUE(isToRoll(kYellow));
    wait(0.4);
    EXPECT_THAT(planesOn(hangarCell(kYellow, 0), kYellow), ElementsAre(Pair(0, 0)));
    tap("btn_pause.png");
    EXPECT_EQ(takeHostCallCount("showInterstitialByAdShowType"), 1);
    // Longer than the computer needs to start a roll, so a roll that was not held would add "dice"
    // to the effects below.
    wait(3);
    tap("pause_home_str_en.png");
    wait(3);
    EXPECT_THAT(takeEffects(), ElementsAre("button", "button"));

    relaunch();
    openLudo();
    tap("str_prompt_continue_en.png");
    // Yellow has the turn and no plane on the route, so the hit was saved along with green's move.
    EXPECT_EQ(GameBoard::getInstance()->getSnapShot(), gameOf({{kYellow, {}, kComputer}, {kGreen, {3, 30}}}));
    EXPECT_THAT(planesOn(29, kGreen), SizeIs(1));

    // Yellow never gets a launch number, and green brings its planes home one by one.
    letComputerRoll(1);
    for (int plane = 0; plane < kPlanesPerSeat; ++plane) {
        const auto state = [plane] { return GameBoard::getInstance()->getSnapShot()[kGreen].planeStates[plane]; };
        if (!state().isOnRoute()) play(6, hangarCell(kGreen, plane));
        // The failure check ends the loop if a tap goes wrong, as the plane would then never
        // arrive.
        while (!state().reached && !HasFailure()) {
            const int index = state().routeIndex;
            // Rolls the exact rest once it is six or less, so the plane does not bounce. From 3,
            // sixes lead to 9, 15 and on to 51, and a 5 brings it home.
            play(std::min(kGoalIndex - index, kSix), MapData::getInstance()->getCellDataAtIndex(kGreen, index).cellId);
            // Sixes keep the turn, so yellow comes up only after a smaller roll that has not won
            // the game.
            if (isToRoll(kYellow)) letComputerRoll(1);
        }
    }
    EXPECT_EQ(countShown("icon_plane_check.png"), 4);
    EXPECT_TRUE(isShown(localText("result_win")));
    EXPECT_THAT(takeEffects(), Contains("win"));
    EXPECT_EQ(takeHostCallCount("showInterstitialByAdShowType"), 2) << "the dialog and the board each report the end";

    tap("str_prompt_home_en.png");
    relaunch();
    openLudo();
    // The finished game is not offered again, but the launch option chosen at the start has been
    // kept.
    EXPECT_TRUE(isShown("btn_setting_start_en.png"));
    EXPECT_EQ(GameData::getInstance()->getFlyNumber(), FlyNumber::Even);
}

TEST_F(LudoTest, ARollThatMovesNothingPassesTheTurnUnlessItIsASix) {
    // Without a chosen option a six does not launch, so blue's three planes in the hangar cannot
    // use it.
    resume(gameOf({{kBlue, {kHome}}, {kRed, {}}}));
    takeEffects();
    for (int sixes = 0; sixes < 3; ++sixes) {
        roll(6);
        EXPECT_THAT(takeEffects(), ElementsAre("dice", "six", "alert"));
        EXPECT_TRUE(isShown(localText("cannot_fly")));
        EXPECT_FALSE(isShown(localText("dice_once_more"))) << "the later toast replaces it";
    }
    roll(2);
    wait(1.6);
    EXPECT_TRUE(isToRoll(kRed));
    EXPECT_FALSE(isShown(localText("cannot_fly")));
}

TEST_F(LudoTest, OnlyPlanesThatMayMoveTakeATap) {
    resume(gameOf({{kGreen, {kHome, -1, 3}}, {kRed, {8}}}));
    const auto expectIgnored = [this](std::initializer_list<engine::Vec2> points) {
        takeEffects();
        for (const engine::Vec2 point : points) tap(point);
        wait(1);
        EXPECT_THAT(takeEffects(), IsEmpty());
    };
    // Nothing has been rolled yet, so even the plane that could fly later takes no tap.
    expectIgnored({cellCenter(2)});
    roll(6);
    EXPECT_TRUE(isShown(localText("dice_once_more")));
    // After the six these are a plane that may not launch, red's plane on its 8, which is cell 20,
    // and the die itself.
    expectIgnored({cellCenter(hangarCell(kGreen, 1)), cellCenter(20), kDie});
    tap(cellCenter(2));
    roll(1);
    // The place of the plane that has arrived; the 1 would launch one from the hangar.
    expectIgnored({cellCenter(hangarCell(kGreen, 0))});
    tap(cellCenter(hangarCell(kGreen, 1)));
    // The check above has already cleared the sound of the roll.
    EXPECT_THAT(takeEffects(), ElementsAre("launch"));
}

TEST_F(LudoTest, TheDieTakesOnlyAPersonsWholeTap) {
    resume(gameOf({{kYellow, {}, kComputer}, {kGreen, {}}}));
    tap(kDie);
    EXPECT_TRUE(isToRoll(kYellow));
    letComputerRoll(2);

    drag(kDie, {100, 100});
    EXPECT_TRUE(isToRoll(kGreen));
    loadDie(4);
    tap(kDie);
    // The second tap comes while the die is rolling and must not draw a new number.
    tap(kDie);
    wait(0.7);
    EXPECT_TRUE(isShown("dice_point_4.png"));
}

TEST_F(LudoTest, TwoFingersMakeOneRollAndOneMove) {
    resume(gameOf({{kGreen, {3, 7}}, {kRed, {}}}));
    takeEffects();
    loadDie(1);
    tapTogether(kDie, kDie);
    wait(1.6);
    EXPECT_THAT(takeEffects(), ElementsAre("dice"));

    tapTogether(cellCenter(2), cellCenter(6));
    wait(1);
    // The first finger's plane has moved from 3 to 4; the other stays on 7, and the turn passes
    // once.
    EXPECT_EQ(GameBoard::getInstance()->getSnapShot(), gameOf({{kRed, {}}, {kGreen, {4, 7}}}));
}

TEST_F(LudoTest, AButtonHeldWhileADialogOpensDoesNothing) {
    resume(gameOf({{kYellow, {55, kHome, kHome, kHome}, kComputer}, {kRed, {}}}));
    const auto centerOf = [this](const char* name) { return find(name).value_or(ShownNode{}).box.center(); };
    for (const engine::Vec2 button : {centerOf("btn_pause.png"), centerOf("btn_help.png")}) {
        down(button);
        // Opens the pause dialog while the finger is still on the button, and the second call
        // below closes it.
        back();
        up(button);
        wait(0.5);  // a dialog that opened would have come in by now
        EXPECT_EQ(countShown("pause_frame.png"), 1);
        EXPECT_FALSE(isShown("btn_help_close.png"));
        back();
        ASSERT_FALSE(isShown("pause_frame.png"));
    }

    // A pause over the result would offer to save a game that is over.
    loadDie(1);
    down(centerOf("btn_pause.png"));
    // Long enough for the computer to roll the 1, fly from 55 to the goal and bring up the result
    // under the held finger.
    wait(4);
    up(centerOf("btn_pause.png"));
    wait(0.5);
    EXPECT_TRUE(isShown("str_prompt_win_en.png"));
    EXPECT_FALSE(isShown("pause_frame.png"));
}

TEST_F(LudoTest, EachStartOfTheProgramRollsItsOwnNumbers) {
    // Every process finds the generator in the same state and the program names no seed, so only the seeding at
    // start-up tells two starts apart. Twelve starts would all roll alike by chance once in some 360 million runs.
    constexpr int kStarts = 12;
    settings.seed.reset();
    std::set<int> firstRolls;
    for (int start = 0; start < kStarts; ++start) {
        engine::seedRandom(0);
        resume(gameOf({{kGreen, {}}, {kRed, {}}}));
        // A plain tap, because roll() would seed the generator and so hide what the start-up did.
        tap(kDie);
        firstRolls.insert(GameBoard::getInstance()->getCurrentDiceNumber());
    }
    EXPECT_GT(firstRolls.size(), 1);
}

TEST_F(LudoTest, TheComputerWaitsOutAPauseButPlaysOnUnderTheHelp) {
    resume(gameOf({{kYellow, {55, kHome, kHome, kHome}, kComputer}, {kRed, {5}}}));
    // Nothing else may draw until the computer rolls: the 1 must survive the pause and then win
    // from 55 under the help.
    loadDie(1);
    back();
    wait(2);
    back();
    EXPECT_TRUE(isToRoll(kYellow));
    tap("btn_help.png");
    wait(0.5);
    tap("help_array_left.png");
    for (int taps = 0; taps < 4; ++taps) tap("help_array_right.png");
    wait(3);
    EXPECT_NEAR(find("help_page_4_en.png").value_or(ShownNode{}).box.center().x, 375, 1);
    ASSERT_TRUE(isShown("str_prompt_win_en.png"));

    // The back key goes to the result first, and starts a new game with the first seat.
    back();
    EXPECT_FALSE(isShown("str_prompt_win_en.png"));
    back();
    wait(0.2);
    EXPECT_FALSE(isShown("str_help_en.png"));
    // Red has the turn although yellow had it in the resumed game, and yellow is still the
    // computer's.
    EXPECT_EQ(GameBoard::getInstance()->getSnapShot(), gameOf({{kRed, {}}, {kYellow, {}, kComputer}}));
    play(1, hangarCell(kRed, 3));
    EXPECT_THAT(planesOn(takeoffCell(kRed), kRed), SizeIs(1));
}

}  // namespace
}  // namespace nqludo
