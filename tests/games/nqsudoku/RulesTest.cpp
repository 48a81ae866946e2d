/*
 * Checks the Sudoku solver, the points for a digit and the analysis of puzzles, then uses them to
 * examine every puzzle in the lists. The solver is pinned to exact answers first, and the analysis
 * is tried on grids with known faults, so a failure in the last test points to a puzzle more than
 * to the tools.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "games/nqsudoku/rules/Puzzles.h"
#include "games/nqsudoku/rules/Scoring.h"
#include "games/nqsudoku/rules/Solver.h"
#include "sudoku_puzzles/Analysis.h"

namespace nqsudoku {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

const std::string kBlankGrid(kCellCount, kBlank);
const std::string kFirstEasySolution =
    "329451687861279345547863921974628513138795462256314879482537196613942758795186234";

TEST(SudokuSolver, SearchesInAFixedOrder) {
    // A blank grid has a great many solutions. Expecting this one makes a change in the order of
    // the search visible.
    EXPECT_EQ(Solver(kBlankGrid).getResult(),
              "123456789789123456456789123312845697697312845845697312231564978978231564564978231");
    EXPECT_EQ(Solver(puzzels[kEasy][0]).getResult(), kFirstEasySolution);
    EXPECT_EQ(Solver(kFirstEasySolution).getResult(), kFirstEasySolution);
}

TEST(SudokuSolver, KeepsTheLastAnswerForItsOwnPuzzleOnly) {
    // Coming back to the first puzzle after another one shows that an answer kept for the wrong
    // puzzle is not handed out.
    for (const std::string_view puzzle : {puzzels[kEasy][0], puzzels[kHard][0], puzzels[kEasy][0]}) {
        EXPECT_EQ(solutionOf(puzzle), Solver(puzzle).getResult()) << puzzle;
    }
}

TEST(SudokuSolver, LeavesBlanksWhereGivensContradictEachOther) {
    // Two equal digits in one row cannot be solved. The givens are kept, and some cells stay
    // blank.
    EXPECT_THAT(Solver("11" + kBlankGrid.substr(2)).getResult(),
                AllOf(testing::StartsWith("11"), testing::HasSubstr(".")));
}

TEST(SudokuScoring, DigitsLoseValueEveryHalfMinute) {
    // A 7 starts at 20 times its value and loses 7 points with each full half minute. At 569
    // seconds 18 of them have passed, which leaves 14, and from 570 on it stays at 7.
    for (const auto& [seconds, score] :
         {std::pair{0, 140}, {29, 140}, {30, 133}, {300, 70}, {569, 14}, {570, 7}, {9000, 7}}) {
        EXPECT_EQ(scoreForDigit(7, seconds), score) << seconds;
    }
}

TEST(SudokuAnalysis, TellsAmbiguousImpossibleAndCopiedPuzzles) {
    // With every 1 and 3 blanked, the two can change places.
    std::string ambiguous = Solver(kBlankGrid).getResult();
    std::replace_if(
        ambiguous.begin(), ambiguous.end(), [](char symbol) { return symbol == '1' || symbol == '3'; }, kBlank);
    EXPECT_EQ(countSolutions(ambiguous), 2);

    std::string impossible(puzzels[kEasy][0]);
    // The only solution has a 4 in this cell, so a 1 leaves none.
    impossible[3] = '1';
    EXPECT_EQ(countSolutions(impossible), 0);

    const std::string_view puzzle = puzzels[kHard][0];
    std::string copy;
    for (int index = 0; index < kCellCount; ++index) {
        // The copy reads the cells in another order and raises each digit by one, with 9 becoming
        // 1. Blanks stay blank.
        const int digit = digitOf(puzzle[Cell{8 - index % 9, index / 9}.index()]);
        copy += digit == 0 ? kBlank : symbolOf(digit % 9 + 1);
    }
    EXPECT_EQ(canonicalForm(copy), canonicalForm(puzzle));
}

TEST(SudokuPuzzles, EachHasOneSolutionAndItsModesGivensAndDifficulty) {
    const struct {
        GAME_MODE mode;
        int fewestGivens, mostGivens;
        Grade grade;
    } lists[] = {{kEasy, 36, 37, Grade::Singles},
                 {kNormal, 27, 31, Grade::Singles},
                 {kHard, 24, 28, Grade::Eliminations},
                 {kExpert, 24, 26, Grade::Advanced}};

    std::set<std::string> forms;
    for (const auto& [mode, fewestGivens, mostGivens, grade] : lists) {
        for (const std::string_view puzzle : puzzels[mode]) {
            SCOPED_TRACE(puzzle);
            ASSERT_THAT(std::string(puzzle), testing::MatchesRegex("[.1-9]{81}"));
            ASSERT_THAT(countGivens(puzzle), AllOf(Ge(fewestGivens), Le(mostGivens)));
            ASSERT_EQ(countSolutions(puzzle), 1);
            // The set covers all modes, so a puzzle also fails if it is a rearranged copy of one
            // from another list.
            ASSERT_TRUE(forms.insert(canonicalForm(puzzle)).second);

            // The opening puzzles were not generated to a grade, but an easy one must be easy all the same.
            const bool isGraded = mode == kEasy || puzzle != puzzels[mode][0];
            ASSERT_TRUE(!isGraded || gradeOf(puzzle) == grade);

            const std::string solution = Solver(puzzle).getResult();
            ASSERT_EQ(countGivens(solution), kCellCount);
            // On a full grid this checks that no digit breaks the rules, as there is nothing left
            // to solve.
            ASSERT_EQ(countSolutions(solution), 1);
            ASSERT_TRUE(std::equal(puzzle.begin(), puzzle.end(), solution.begin(),
                                   [](char given, char digit) { return given == kBlank || given == digit; }));
        }
    }
}

}  // namespace
}  // namespace nqsudoku
