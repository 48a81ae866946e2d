/*
 * Checks the rules around a move: which numbers launch, which cells are blocked for a colour, and
 * what a finished move leaves behind. The move cases compare whole games, so a wrong turn or a
 * plane hit by mistake fails them as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/nqludo/Positions.h"
#include "games/nqludo/rules/Referee.h"

namespace nqludo {
namespace {

TEST(Referee, EachOptionHasItsLaunchNumbers) {
    const std::pair<FlyNumber, std::string> cases[] = {
        {FlyNumber::Odd, "135"}, {FlyNumber::Even, "246"}, {FlyNumber::FiveOrSix, "56"}, {FlyNumber::Six, "6"}};
    for (const auto& [option, expected] : cases) {
        std::string numbers;
        for (int die = 1; die <= kSix; ++die) numbers += isCanLaunchPlane(option, die) ? std::to_string(die) : "";
        EXPECT_EQ(numbers, expected);
    }
}

TEST(Referee, TwoPlanesOfOtherColoursBlockACell) {
    const GameStates game = gameOf({{kGreen, {5, 5}}, {kRed, {3, 3, 20, kHome}}, {kYellow, {7, kHome}}});
    // Red's 3 is cell 3 - 1 + 13 = 15. Red's 20 and yellow's 7 are both cell 32. Green's own pair
    // on cell 4 does not count for green, nor do the planes that have arrived.
    EXPECT_EQ(getOtherOverlayPlanePositions(game, kGreen), (std::vector{15, 32}))
        << "red and yellow count together on 32";
    EXPECT_EQ(getOtherOverlayPlanePositions(game, kRed), std::vector{4});
}

TEST(Referee, AMoveHitsOnlyWhereItEndsAndPassesTheTurn) {
    // Red's index 1 is green's 14.
    const struct {
        const char* what;
        GameStates before;
        int die;
        // The first seat listed is the one whose turn must come next. Otherwise the order of the
        // list means nothing: after red comes blue, although green is listed before it.
        GameStates after;
    } cases[] = {
        {"a stack is hit whole, a plane passed is not", gameOf({{kGreen, {14}}, {kRed, {2, 3, 3}}}), 2,
         gameOf({{kRed, {2}}, {kGreen, {16}}})},
        {"only the jump's end hits", gameOf({{kGreen, {21}}, {kRed, {9, 13}}}), 1,
         gameOf({{kRed, {9}}, {kGreen, {26}}})},
        {"a walk back hits", gameOf({{kGreen, {15}}, {kRed, {3, 3, 1}}}), 3, gameOf({{kRed, {3, 3}}, {kGreen, {14}}})},
        {"a six keeps the turn", gameOf({{kGreen, {50}}, {kBlue, {}}}), 6, gameOf({{kGreen, {kHome}}, {kBlue, {}}})},
        {"the turn goes round past empty seats", gameOf({{kYellow, {-1}}, {kRed, {}}}), 1,
         gameOf({{kRed, {}}, {kYellow, {0}}})},
        {"the turn goes on in seat order", gameOf({{kRed, {-1}}, {kGreen, {}}, {kBlue, {}}}), 1,
         gameOf({{kBlue, {}}, {kRed, {0}}, {kGreen, {}}})},
    };
    for (const auto& test : cases) {
        // The mover is plane 0 of the seat on turn. No launch option is passed, so a launch by a 1
        // is taken as given.
        EXPECT_EQ(afterMove(test.before, {currentSeat(test.before), 0}, test.die), test.after) << test.what;
    }
}

}  // namespace
}  // namespace nqludo
