/*
 * Checks which plane the computer picks, first on fixed positions and then in whole games played
 * from seeds. The fixed cases each pit a preference against the ones below it, so their order is
 * what is tested. The seeded games feed every choice back through the referee until a seat has
 * won, which shows that a choice is legal and that none is missed.
 */
#include <gtest/gtest.h>

#include <random>

#include "games/nqludo/Positions.h"
#include "games/nqludo/rules/ComputerChoice.h"
#include "games/nqludo/rules/Referee.h"

namespace nqludo {
namespace {

ComputerChoice::Plane choose(const GameStates& game, int die, bool mayLaunch) {
    const ComputerChoice choice(game, currentSeat(game), die);
    return mayLaunch ? choice.chooseLaunchOrFlyPlaneByComputer() : choice.chooseFlyPlaneByComputer();
}

TEST(ComputerChoice, FollowsItsPreferencesInOrder) {
    // In the first case a 3 takes green's planes to 56, 10 and 15. That is an arrival, a cell of
    // its own colour and a hit, since red's index 2 is green's 15, and the hit wins.
    const struct {
        const char* what;
        std::vector<int> green;
        // Two planes on 41 stand on green's 2, as 41 + 13 - 52 = 2. They turn green's plane on 1
        // back to its takeoff cell, which must not count as its own colour, so the leader on 21 is
        // chosen.
        std::vector<int> red;  ///< Its index 1 is green's 14.
        int die;
        bool mayLaunch;
        ComputerChoice::Plane chosen;
    } cases[] = {
        {"a hit before an arrival", {53, 7, 12}, {2}, 3, true, 2},
        {"an arrival before its own colour", {7, 53, 12}, {}, 3, true, 1},
        {"its own colour before a launch or the leader", {40, 7}, {}, 3, true, 1},
        {"the home column is its own colour, from the ring only", {51, 30, 49}, {}, 3, true, 2},
        {"the takeoff cell is not", {1, 21}, {41, 41}, 4, false, 1},
        {"a launch on a low roll", {8, kHome}, {}, 3, true, 2},
        {"the leader on a high roll", {-1, 4, 8}, {}, 4, true, 2},
        {"a launch when nothing is on the ring", {52}, {}, 5, true, 1},
        {"the first of two leaders, not one in the home column", {52, 4, 20, 20}, {}, 1, false, 2},
        {"a plane on the takeoff cell", {-1, 0}, {}, 4, false, 1},
        {"the furthest end, counting the bounce", {55, 51, kHome, kHome}, {}, 4, true, 1},
        {"nothing to fly", {kHome}, {}, 2, false, std::nullopt},
    };
    for (const auto& test : cases) {
        const GameStates game = gameOf({{kGreen, test.green}, {kRed, test.red}});
        EXPECT_EQ(choose(game, test.die, test.mayLaunch), test.chosen) << test.what;
    }
}

TEST(ComputerChoice, SeededGamesAllEndAndUseOnlyLegalMoves) {
    // Bounds a game that would never end; the assertion then leaves the test with the seed in its
    // trace.
    constexpr int kMostRolls = 5000;
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto option = static_cast<FlyNumber>(seed % kFlyNumberCount);
        GameStates game = seed % 3 == 0 ? gameOf({{kRed, {}}, {kBlue, {}}})
                                        : gameOf({{kGreen, {}}, {kRed, {}}, {kYellow, {}}, {kBlue, {}}});

        for (int rolls = 0; std::ranges::none_of(game, &PlayerGameState::hasWon); ++rolls) {
            ASSERT_LT(rolls, kMostRolls);
            const int die = static_cast<int>(random() % kSix) + 1;
            const bool mayLaunch = isCanLaunchPlane(option, die);
            // A launch number lets any plane move that has not arrived; otherwise the plane must
            // have left the hangar.
            const auto mayMove = [&](PlaneState plane) { return mayLaunch ? !plane.reached : plane.isOnRoute(); };
            const GAME_COLOR seat = currentSeat(game);
            const auto plane = choose(game, die, mayLaunch);
            // An empty choice is right only when no plane of the seat may move.
            ASSERT_TRUE(plane ? mayMove(game[seat].planeStates[*plane])
                              : std::ranges::none_of(game[seat].planeStates, mayMove));
            game = plane ? afterMove(game, {seat, *plane}, die) : afterRoll(game, die);
        }
    }
}

}  // namespace
}  // namespace nqludo
