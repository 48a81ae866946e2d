/*
 * Checks how the game's records are stored, read back and repaired. The tests write values under
 * the store's own keys or book results through LevelData, then restart so that GameData has to
 * load everything again. Damaged or impossible values must be replaced by defaults without harm to
 * the values beside them.
 */
#include <set>

#include "engine/io/Store.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Solver.h"
#include "shared/StoredNumbers.h"
#include "support/EngineTest.h"

namespace nqsudoku {
namespace {

// The easy mode's keys, and those that all modes share.
constexpr const char* kLevel = "sudokusdihkjskdjhnmxiushl0";
constexpr const char* kSavedBoard = "sudokuiksdlkjslklsk0";
constexpr const char* kSavedTime = "sudokuiksiundfkjhhkwklsk0";
constexpr const char* kSavedErrors = "sudokuidfionkldfndskijkfd0";
constexpr const char* kSavedScore = "sudokuw09ujklnksdou0";
constexpr const char* kBestBoard = "sudokutyghj76sdou0";
constexpr const char* kMaxScore = "sudoku7hgfddgtrksdou0";
constexpr const char* kWins = "sudoku347udfhjksdu0";
constexpr const char* kPlayed = "sudoku32kishdiyhkje0";
constexpr const char* kHints = "sudokuoidimndhkdjsnsd";
constexpr const char* kBestTime = "sudokusdg2twh";

class SudokuRecords : public EngineTest {
protected:
    // Creates the records before the test body runs, so the defaults of a first run are already
    // stored.
    SudokuRecords() { records(); }

    static engine::Store& store() { return *engine::Store::getInstance(); }
    static GameData& records() { return *GameData::getInstance(); }

    // Writes the prepared values out before the restart. The records are touched again at the end
    // so that they load here, and the errors they report can be asked for right afterwards.
    void reload() {
        store().flush();
        restart();
        records();
    }

    /// Fills the mode's current puzzle with the clock standing at `time`, and returns the board.
    static std::string win(GAME_MODE mode, int time = 0, int errors = 0) {
        // The solution is worked out first because booking the win draws another puzzle for the
        // mode.
        std::string solution = Solver(puzzels[mode][records().getLevelByMode(mode)]).getResult();
        LevelData& level = *LevelData::getInstance();
        level.setCurrentLevelOf(mode);
        level.setCostTime(time);
        level.addErroTimes(errors);
        for (int index = 0; index < kCellCount; ++index)
            level.setNumberOnPos(Cell::at(index), digitOf(solution[index]));
        level.setCurrentLevelResult(true);
        return solution;
    }

    static void lose(GAME_MODE mode) {
        LevelData::getInstance()->setCurrentLevelOf(mode);
        LevelData::getInstance()->setCurrentLevelResult(false);
    }
};

TEST_F(SudokuRecords, TheFirstRunStoresTheDefaults) {
    const int level = records().getLevelByMode(kEasy);
    restart();

    EXPECT_TRUE(store().getBool("isHaveSaveFileXml_sudoku"));
    const std::pair<const char*, int> numbers[] = {
        {kHints, 3},     {"sudoku45gfddffdou", 0},       {"sudokusdg2t4ygheh", 1},      {kBestTime, -1},
        {kLevel, level}, {"sudoku3ukhsduyihnbkjew0", 1}, {"sudoku3ukhsduyihnbkjew3", 0}};
    // No default is 999, so a key that was never stored cannot pass for one.
    for (const auto& [key, value] : numbers) EXPECT_EQ(readEncoded(key, 999), value) << key;
    EXPECT_FALSE(store().contains(kPlayed));
}

TEST_F(SudokuRecords, WinsOpenEachModeInTurnAndSaySoOnce) {
    for (const auto& [mode, needed] : {std::pair{kEasy, 5}, {kNormal, 10}, {kHard, 15}}) {
        for (int wins = 0; wins < needed; ++wins) {
            lose(mode);
            // The loss just before must not count. For easy the number goes from 5 down to 0,
            // where 0 is seen only after the win that opens the next mode, and any later result
            // makes it -1.
            ASSERT_EQ(records().checkGameModeUnlock(mode), needed - wins);
            ASSERT_FALSE(records().getSudokuModeUnlockState(kModes[mode + 1]));
            win(mode);
            ASSERT_EQ(records().checkGameModeUnlock(mode), needed - wins - 1);
        }
        lose(mode);
        EXPECT_EQ(records().checkGameModeUnlock(mode), -1);
        win(mode);
        EXPECT_EQ(records().checkGameModeUnlock(mode), -1);
        restart();
        EXPECT_TRUE(records().getSudokuModeUnlockState(kModes[mode + 1]));
    }
    win(kExpert);
    // No mode follows expert, so there is nothing left to open.
    EXPECT_EQ(records().checkGameModeUnlock(kExpert), -1);
}

TEST_F(SudokuRecords, OnlyABetterScoreOrTimeReplacesTheBest) {
    win(kEasy, 350, 4);
    // Four errors take 80 from the 100 points of a win.
    EXPECT_EQ(records().getMaxScoreByMode(kEasy), 20);
    const std::string best = win(kEasy, 300);
    // This win is slower and scores no more than the one before, so the earlier board must stay
    // the best one.
    win(kEasy, 320);
    win(kNormal, 400);

    restart();
    EXPECT_EQ(readEncoded(kMaxScore), 100);
    EXPECT_EQ(store().getString(kBestBoard), best);
    EXPECT_EQ(readEncoded(kWins), 3);
    // The best time is shared by all modes, and the normal win at 400 does not replace the 300.
    EXPECT_EQ(readEncoded(kBestTime), 300);
}

TEST_F(SudokuRecords, WonPuzzlesAreNotDrawnUntilNoneIsLeftEvenAfterAReset) {
    std::string played(kPuzzlesPerMode, '1');
    // With 7 being played and 499 the only other puzzle not yet won, a win on 7 leaves exactly one
    // to draw.
    played[7] = played[499] = '0';
    store().setString(kPlayed, played);
    writeEncoded(kLevel, 7);
    writeEncoded(kHints, 1);
    reload();

    win(kEasy);
    restart();
    lose(kEasy);
    records().clearAllScore();
    restart();
    EXPECT_EQ(records().getLevelByMode(kEasy), 499);
    // Clearing the scores resets the wins and the best time, but neither refills the hints nor
    // forgets which puzzles were won.
    EXPECT_EQ(records().getSudokuTipsToolCount(), 1);
    EXPECT_EQ(readEncoded(kWins), 0);
    EXPECT_EQ(readEncoded(kBestTime), -1);

    std::set<int> drawn;
    // The first win here uses up puzzle 499. From then on all puzzles can be drawn again, which
    // shows in the number of different levels.
    for (int game = 0; game < 10; ++game) {
        win(kEasy);
        drawn.insert(records().getLevelByMode(kEasy));
    }
    EXPECT_GT(drawn.size(), 5);
}

TEST_F(SudokuRecords, ASavedBoardCountsOnlyIfItCanComeFromItsPuzzle) {
    const std::string puzzle(puzzels[kEasy][0]);
    const auto with = [&](int index, char symbol) { return std::string(puzzle).replace(index, 1, 1, symbol); };
    // The right digit for cell 3 is 4. Refused are a wrong digit, a missing given, an unknown
    // symbol, a board one cell too long or too short, and a full one, which is no longer a game in
    // progress.
    const std::pair<std::string, bool> boards[] = {
        {with(3, '4'), true},  {with(3, '5'), false},     {with(0, kBlank), false},           {with(3, 'x'), false},
        {puzzle + '.', false}, {puzzle.substr(1), false}, {Solver(puzzle).getResult(), false}};

    writeEncoded(kLevel, 0);
    writeEncoded(kSavedTime, 61);
    writeEncoded(kSavedErrors, 4);
    writeEncoded(kSavedScore, 80);
    for (const auto& [board, counts] : boards) {
        SCOPED_TRACE(board);
        store().setString(kSavedBoard, board);
        reload();
        const SavedGame& saved = records().getUserSudokuDataByMode(kEasy);
        EXPECT_EQ(std::tuple(saved.board, saved.time, saved.errors, saved.score),
                  counts ? std::tuple(board, 61, 4, 80) : std::tuple(std::string(), 0, 0, 0));
        EXPECT_EQ(tookErrorAbout(kSavedBoard), !counts);
    }
}

TEST_F(SudokuRecords, DamagedValuesFallBackAndSpareTheRest) {
    // The two values lie just outside the valid levels, one on each side.
    for (const int level : {-1, kPuzzlesPerMode}) {
        writeEncoded(kLevel, level);
        writeEncoded(kWins, 2);
        store().setString(kSavedBoard, puzzels[kEasy][0]);
        store().setString(kPlayed, "111");
        store().setString(kBestBoard, std::string(kCellCount, '\xff'));
        store().setString(kHints, "?");
        reload();
        for (const char* key : {kLevel, kPlayed, kBestBoard, kHints}) EXPECT_TRUE(tookErrorAbout(key)) << key;

        // The saved board would fit puzzle 0, but with the level lost it cannot be matched to a
        // puzzle and is dropped.
        EXPECT_EQ(records().getUserSudokuDataByMode(kEasy).board, "");
        EXPECT_EQ(records().getGreatSudukuDataByMode(kEasy), "");
        EXPECT_EQ(records().getSudokuTipsToolCount(), 3);

        std::string played(kPuzzlesPerMode, '0');
        // at() throws if the level drawn as a replacement is out of range. The damaged list of won
        // puzzles has been emptied, so this win is the only one marked in it.
        played.at(records().getLevelByMode(kEasy)) = '1';
        win(kEasy);
        EXPECT_EQ(store().getString(kPlayed), played);
        EXPECT_EQ(readEncoded(kWins), 3);
    }
}

}  // namespace
}  // namespace nqsudoku
