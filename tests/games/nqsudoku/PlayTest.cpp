/*
 * Plays Sudoku levels through the screen, from the first digit to the win, the loss or the saved
 * game. Each test starts on a new easy level and works out the right digits from the puzzle on
 * show, since the level is drawn at random. Digits take time to fly to their cells, so many tests
 * act while one is still on its way and wait before they look at the board. What must outlive the
 * program is checked after a relaunch.
 */
#include <fmt/core.h>

#include "SudokuTest.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Solver.h"
#include "shared/Texts.h"

namespace nqsudoku {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kShowAd = "showInterstitialByAdShowType";
constexpr const char* kPause = "icon_game_setting.png";
constexpr const char* kReturn = "icon_scroll_return.png";

std::string effect(const char* file) {
    return std::string("res/sudoku/music/") + file;
}

// Looks the level up at each call, so after a restart it gives the new puzzle and not the one
// played before.
std::string currentPuzzle(GAME_MODE mode = kEasy) {
    return std::string(puzzels[mode][GameData::getInstance()->getLevelByMode(mode)]);
}

class SudokuPlay : public SudokuTest {
protected:
    SudokuPlay() { startEasy(); }

    /// From a new start of the program to the easy level that it kept.
    void continueEasy() {
        openMenu();
        press("diff_easy");
        EXPECT_TRUE(showsText("info_continue"));
        press("btn_str_ok");
    }

    // Must be called as soon as the level appears, because the clock has to stand at zero. The
    // wait then gives digits left over from an earlier level time to land, where they would spoil
    // the board or the score.
    void expectAFreshLevel() {
        EXPECT_TRUE(isShown("00:00:00"));
        wait(1.2);
        EXPECT_EQ(readBoard(), currentPuzzle());
        EXPECT_TRUE(isShown("00:00:01"));
        EXPECT_TRUE(isShown("0"));
        EXPECT_TRUE(isShown("pen.png"));
        EXPECT_FALSE(isShown("error_flag_red.png"));
    }
};

TEST_F(SudokuPlay, AFullBoardWinsAndLeadsBackToTheHall) {
    const std::string solution = Solver(readBoard()).getResult();
    // A win is worth 100 less 20 for each error, and there will be one error. A digit placed in
    // the first half minute adds 20 times its value, so a 7 brings 140. The sum is made now
    // because the empty cells are about to be filled.
    int score = 80;
    for (const int cell : emptyCells()) score += 20 * digitOf(solution[cell]);

    blunder(emptyCells().front());
    wait(1.2);
    fillBoard(1);
    const int last = emptyCells().front();
    takeHostCalls();
    answer(last);
    // The second answer comes while the first is in flight. The level must still end once, with
    // one message and one sound.
    answer(last);
    wait(1.5);

    EXPECT_EQ(countShown(localText("info_win")), 1);
    EXPECT_THAT(takeSounds(), Contains(effect("effect_success.mp3")).Times(1));
    EXPECT_EQ(takeHostCallCount(kShowAd), 2);
    const auto result = testing::AllOf(testing::StartsWith(fmt::format("Score: {}\nTime: 00:00:", score)),
                                       testing::EndsWith(formatText("info_gameover_ex", 4)));
    EXPECT_THAT(dump(), Contains(testing::Field(&ShownNode::name, result)));

    back();
    wait(1.3);
    press("icon_menu_home.png");
    EXPECT_TRUE(isInHall());
}

TEST_F(SudokuPlay, TheFifthErrorLosesAndNoDigitLandsAfterIt) {
    fillBoard(1);
    const int last = emptyCells().front();
    for (int errors = 1; errors <= 4; ++errors) {
        blunder(last);
        EXPECT_EQ(countShown("error_flag_red.png"), errors);
    }
    wait(1.2);
    // A wrong digit does not stay in its cell, though its error is still counted.
    EXPECT_THAT(shownIn(last), IsEmpty());

    answer(last);
    // The right digit would fill the board and win, but the fifth error comes before it lands and
    // decides the level.
    blunder(last);
    wait(2);
    EXPECT_TRUE(showsText("info_lose"));
    EXPECT_FALSE(showsText("info_win"));
    EXPECT_EQ(GameData::getInstance()->getMaxScoreByMode(kEasy), 0);

    press("btn_str_restart");
    expectAFreshLevel();
}

TEST_F(SudokuPlay, ARestartLeavesNothingOfTheLevelBehind) {
    const std::string puzzle = readBoard();
    const auto cells = emptyCells();
    blunder(cells[0]);
    // These answers are not waited for, so the restart comes while digits are under way, with an
    // error on show and the pencil in use.
    for (int flight = 0; flight < 4; ++flight) answer(cells[flight]);
    tap("pen.png");
    press(kPause);
    press("btn_str_restart");

    EXPECT_NE(readBoard(), puzzle);
    expectAFreshLevel();
    EXPECT_EQ(GameData::getInstance()->getUserSudokuDataByMode(kEasy).board, "");
}

TEST_F(SudokuPlay, PausingOnTheLastDigitWinsInstead) {
    fillBoard(1);
    answer(emptyCells().front());
    // The digit that fills the board is still in flight here. The win takes the place of the
    // pause.
    press(kPause);
    wait(1);
    EXPECT_TRUE(showsText("info_win"));
    press("btn_str_next");
    expectAFreshLevel();
}

TEST_F(SudokuPlay, SelectingShowsBarsOrEveryTileOfTheDigit) {
    const std::string board = readBoard();
    const int given = board.find_first_not_of(kBlank);
    const int count = std::count(board.begin(), board.end(), board[given]);
    const std::string countText = std::to_string(count);
    // The same number may already be on the screen, as a digit in a cell for instance, so only the
    // increase tells that the count has appeared.
    const int shownBefore = countShown(countText);

    select(given);
    EXPECT_EQ(countShown("select_number.png"), count);
    EXPECT_EQ(countShown(countText), shownBefore + 1);
    EXPECT_FALSE(isShown("row_tips_bar.png"));

    // A given digit cannot be overwritten. The keys only move the marking from digit to digit, and
    // it ends on the 9.
    for (int digit = 1; digit <= kSide; ++digit) tapKey(digit);
    wait(1);
    EXPECT_EQ(countShown("select_number.png"), std::count(board.begin(), board.end(), '9'));
    EXPECT_EQ(readBoard(), board);
    EXPECT_FALSE(isShown("error_flag_red.png"));

    const int empty = emptyCells().back();
    select(empty);
    wait(0.1);
    EXPECT_FALSE(isShown("select_number.png"));
    const auto rowBar = find("row_tips_bar.png");
    const auto columnBar = find("col_tips_bar.png");
    ASSERT_TRUE(rowBar && columnBar);
    // The bars have to cross in the selected cell: the column bar gives the x and the row bar the
    // y.
    EXPECT_TRUE(boxOf(empty).contains({columnBar->box.center().x, rowBar->box.center().y}));
}

TEST_F(SudokuPlay, ACompletedBoxSpins) {
    std::vector<int> cells = emptyCells();
    // Box 4 is the one in the middle, with rows and columns 3 to 5.
    std::erase_if(cells, [](int cell) { return Cell::at(cell).box() != 4; });
    for (const int cell : cells) answer(cell);
    const auto hasLanded = [](int cell) { return LevelData::getInstance()->getNumberByPos(Cell::at(cell)) != 0; };
    ASSERT_TRUE(waitUntil([&] { return std::all_of(cells.begin(), cells.end(), hasLanded); }));
    wait(0.1);

    std::vector<int> turned;
    for (const ShownNode& node : dump()) {
        // The box around a square tile grows while the tile turns, so the width tells the turning
        // tiles from those at rest.
        if (node.name != "number_bg.png" || node.box.size.width < 63) continue;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (boxOf(cell).contains(node.box.center())) turned.push_back(cell);
        }
    }
    // All nine cells are listed, so the givens of the box turn along with the digits just placed.
    EXPECT_THAT(turned, ElementsAre(30, 31, 32, 39, 40, 41, 48, 49, 50));
}

TEST_F(SudokuPlay, ThePencilKeepsUpToSixNotesInOrder) {
    const auto cells = emptyCells();
    select(cells[0]);
    tap("pen.png");
    // The first six keys fill the cell with notes, so the 4 finds no room. The second 7 takes the
    // first one away again, which leaves five.
    for (const int digit : {9, 2, 7, 1, 5, 3, 4, 7}) tapKey(digit);
    EXPECT_THAT(shownIn(cells[0]), ElementsAre("1", "2", "3", "5", "9"));
    EXPECT_EQ(markedKeys(), "12359");
    EXPECT_FALSE(isShown("error_flag_red.png"));

    select(cells[1]);
    EXPECT_EQ(markedKeys(), "");
    select(cells[0]);
    tap("pencil.png");
    EXPECT_EQ(markedKeys(), "");

    answer(cells[0]);
    wait(1);
    EXPECT_THAT(shownIn(cells[0]),
                ElementsAre("number_bg.png", std::to_string(rightDigit(cells[0])), "select_number.png"));
}

TEST_F(SudokuPlay, ThreeHintsMarkTheRightKey) {
    const auto cells = emptyCells();
    select(readBoard().find_first_not_of(kBlank));
    // Neither a given cell nor note mode may use up a hint, which is why all three are still there
    // below.
    tap("hint.png");
    select(cells[0]);
    tap("pen.png");
    tap("hint.png");
    tap("pencil.png");
    EXPECT_TRUE(isShown("X3"));

    for (int used = 0; used < 4; ++used) {
        select(cells[used]);
        tap("hint.png");
        // The fourth try has no hint left and marks nothing.
        EXPECT_EQ(markedKeys(), used < 3 ? std::to_string(rightDigit(cells[used])) : "");
    }

    relaunch();
    openMenu();
    press("icon_menu_start.png");
    EXPECT_TRUE(isShown("X0"));
}

TEST_F(SudokuPlay, APausedLevelStandsStillAndOutlivesTheProgram) {
    const auto cells = emptyCells();
    const std::string score = std::to_string(20 * rightDigit(cells[0]));
    answer(cells[0]);
    for (int errors = 0; errors < 3; ++errors) blunder(cells[1]);
    // The clock has to pass a full minute so that the saved time is tested beyond its seconds.
    ASSERT_TRUE(waitUntil([this] { return isShown("00:01:05"); }, 70));
    const std::string board = readBoard();

    takeHostCalls();
    press(kPause);
    EXPECT_EQ(takeHostCallCount(kShowAd), 1);
    back();
    wait(10);
    // The return button can still be pressed, so the back key has not closed the pause. The ten
    // seconds in between must not show on the clock.
    press(kReturn);
    EXPECT_TRUE(isShown("00:01:05"));
    wait(1);
    EXPECT_TRUE(isShown("00:01:06"));

    relaunch();
    continueEasy();
    EXPECT_EQ(readBoard(), board);
    EXPECT_TRUE(isShown("00:01:06"));
    EXPECT_TRUE(isShown(score));
    EXPECT_EQ(countShown("error_flag_red.png"), 3);
}

TEST_F(SudokuPlay, TheBackKeySavesTheLevelWithTheDigitInFlight) {
    std::string board = readBoard();
    const int cell = emptyCells().front();
    // The expected board already has the digit, although it will not have landed when the back key
    // is pressed.
    board[cell] = symbolOf(rightDigit(cell));
    answer(cell);
    back();
    EXPECT_TRUE(isInHall());

    relaunch();
    continueEasy();
    EXPECT_EQ(readBoard(), board);
}

TEST_F(SudokuPlay, ClosingTheWindowKeepsTheLevelAsTheBackKeyDoes) {
    std::string board = readBoard();
    const int cell = emptyCells().front();
    board[cell] = symbolOf(rightDigit(cell));
    blunder(emptyCells().back());
    ASSERT_TRUE(waitUntil([this] { return isShown("00:00:05"); }, 10));
    answer(cell);
    closeAndRelaunch();
    continueEasy();
    EXPECT_EQ(readBoard(), board);
    EXPECT_TRUE(isShown("00:00:06"));
    EXPECT_TRUE(isShown(std::to_string(20 * rightDigit(cell))));
    EXPECT_EQ(countShown("error_flag_red.png"), 1);
}

TEST_F(SudokuPlay, DecliningASavedLevelDrawsAnotherAndRefillsTheHints) {
    const std::string puzzle = readBoard();
    select(emptyCells().front());
    tap("hint.png");
    press(kPause);
    press("btn_str_main");
    press("diff_easy");
    press("btn_str_cancel");

    EXPECT_NE(readBoard(), puzzle);
    // The hint used on the declined level is given back with the new one.
    EXPECT_TRUE(isShown("X3"));
    expectAFreshLevel();
}

TEST_F(SudokuPlay, TheFifthWinOpensNormalUntilTheRecordsAreReset) {
    const auto saysUnlocked = Contains(testing::Field(&ShownNode::name, testing::HasSubstr("unlocked")));
    for (int wins = 1; wins < 5; ++wins) {
        fillBoard();
        EXPECT_THAT(dump(), Not(saysUnlocked));
        press("btn_str_next");
    }
    fillBoard();
    EXPECT_THAT(dump(), saysUnlocked);

    press("btn_str_main");
    // Three modes start locked, and the fifth win has opened one of them.
    EXPECT_EQ(countShown("icon_menu_lock.png"), 2);
    press("diff_normal");
    EXPECT_EQ(readBoard(), currentPuzzle(kNormal));

    press(kPause);
    press("btn_str_main");
    press("icon_menu_rank.png");
    turnPage(-1);
    press("btn_str_ok");
    press("btn_str_ok");
    press(kReturn);
    press("diff_normal");
    EXPECT_TRUE(showsText("diff_easy")) << "the menu beneath the records is locked again too";
    EXPECT_EQ(countShown("icon_menu_lock.png"), 3);
}

}  // namespace
}  // namespace nqsudoku
