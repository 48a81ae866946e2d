/*
 * Checks the score, level and pace that follow from cleared rows, by tables with the state before
 * and after.
 */
#include <gtest/gtest.h>

#include "games/nqtetris/rules/Progress.h"

namespace nqtetris {
namespace {

TEST(Progress, RowsScoreByTheLevelBeforeThem) {
    const struct {
        Progress before;
        int rows;
        Progress after;
    } cases[] = {
        {{1, 0, 0}, 1, {1, 40, 1}},         {{1, 5, 9}, 2, {2, 105, 11}},
        {{7, 0, 60}, 4, {7, 8400, 64}},     {{98, 0, 976}, 3, {98, 29400, 979}},
        {{98, 0, 979}, 1, {99, 3920, 980}}, {{99, kLargestFigure - 1, 2000}, 1, {99, kLargestFigure, 2001}},
        {{1, 0, 0}, 23, {3, 1200, 23}},
    };
    for (const auto& [before, rows, after] : cases) {
        Progress progress = before;
        progress.countRows(rows);
        EXPECT_EQ(progress, after) << rows << " rows at level " << before.level;
    }
}

TEST(Progress, ThePaceQuickensWithTheLevel) {
    // The fall quickens from level to level, while the rise moves in steps: 15 at levels 1 and 9,
    // 14 at 10.
    const std::tuple<int, float, float> cases[] = {{1, 0.9652f, 15}, {9, 0.7270f, 15}, {10, 0.7017f, 14},
                                                   {90, 0.0413f, 6}, {98, 0.0311f, 5}, {99, 0.03f, 5}};
    for (const auto& [level, fall, rise] : cases) {
        EXPECT_NEAR(getFallInterval(level), fall, 0.0001) << level;
        EXPECT_EQ(getRowInterval(level), rise) << level;
    }
}

}  // namespace
}  // namespace nqtetris
