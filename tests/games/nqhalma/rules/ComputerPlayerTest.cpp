#include <gmock/gmock.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "games/nqhalma/Positions.h"
#include "games/nqhalma/StandIn.h"
#include "games/nqhalma/rules/ComputerPlayer.h"

namespace nqhalma {
namespace {

Move playComputer(Referee& referee) {
    Move move = ComputerPlayer(referee).chooseMove();
    referee.moveChess(move);
    referee.turnToNextPlayer();
    return move;
}

/// The round in which the game ended, or nothing when it went on past a generous number of rounds.
std::optional<int> playToTheEnd(const GameRecord& game, unsigned seed) {
    Referee referee(game);
    StandIn human(seed);
    while (!referee.isGameOver() && referee.getRecord().gameStep < 300) {
        if (referee.canMove()) {
            const bool isHuman = referee.getCurPlayer().playerType == kHuman;
            referee.moveChess(isHuman ? human.chooseMove(referee) : ComputerPlayer(referee).chooseMove());
        }
        referee.turnToNextPlayer();
    }
    return referee.isGameOver() ? std::optional(referee.getRecord().gameStep) : std::nullopt;
}

bool playsToTheEnd(const GameRecord& game, unsigned seed) {
    return playToTheEnd(game, seed).has_value();
}

TEST(ComputerPlayer, PlaysAWholeGameByItsEvaluation) {
    // Red's moves against green: the marble, and where it ends.
    const std::vector<std::pair<int, Cell>> expected{
        {3, {6, 4}},   {0, {8, 4}},   {4, {9, 4}},   {1, {8, 5}},   {2, {11, 5}},  {8, {10, 7}},  {6, {10, 9}},
        {1, {12, 9}},  {3, {6, 10}},  {8, {10, 13}}, {3, {12, 16}}, {5, {6, 10}},  {9, {9, 5}},   {0, {12, 14}},
        {4, {15, 12}}, {7, {11, 7}},  {9, {11, 9}},  {7, {11, 15}}, {5, {7, 11}},  {2, {11, 13}}, {5, {8, 12}},
        {5, {9, 13}},  {6, {11, 10}}, {1, {12, 11}}, {9, {11, 11}}, {6, {11, 14}}, {9, {12, 12}}, {1, {12, 15}},
        {9, {12, 13}}, {0, {10, 14}}, {4, {14, 12}}, {4, {13, 12}}, {4, {12, 12}}, {4, {12, 14}}};

    Referee referee(GameRecord::newGame({kComputer, kEmpty, kEmpty, kComputer, kEmpty, kEmpty}));
    std::vector<std::pair<int, Cell>> played;
    while (referee.getRecord().seats[0].isPlaying()) {
        const bool isRed = referee.getCurPlayerIndex() == 0;
        const Move move = playComputer(referee);
        if (isRed) played.emplace_back(move.marble, move.path.back());
    }
    EXPECT_EQ(played, expected);
}

TEST(ComputerPlayer, KeepsOffTheOnlyExitOfTheCampsTip) {
    // Yellow's marble in the tip can only step to (11,15). Red would like to stop there, but may only pass through.
    GameRecord game = GameRecord::newGame({kComputer, kHuman, kEmpty, kEmpty, kEmpty, kEmpty});
    game.seats[0].cells = {
        {{10, 14}, {11, 12}, {12, 11}, {12, 14}, {11, 14}, {9, 11}, {12, 12}, {9, 12}, {8, 12}, {12, 15}}};
    game.seats[1].cells[0] = {12, 16};
    const Referee referee(game);
    ASSERT_FALSE(referee.owesWayOut());
    EXPECT_EQ(ComputerPlayer(referee).chooseMove().path, (MovePath{{9, 13}, {11, 15}, {11, 13}}));
}

TEST(ComputerPlayer, TakesTheExitCellWhenItHasNoOtherMove) {
    // Nine red marbles are shut in at home. The tenth is in the far tip, and its one free hole is green's way too.
    GameRecord game = shutIn(kComputer);
    game.seats[0].cells[0] = {12, 16};
    game.seats[1].cells[9] = {4, 0};
    game.seats[3].playerType = kHuman;
    game.seats[3].cells[0] = {10, 12};
    game.seats[3].cells[1] = {12, 12};
    EXPECT_EQ(ComputerPlayer(Referee(game)).chooseMove().path, (MovePath{{11, 15}}));
}

TEST(ComputerPlayer, OpensAWayForAWalledInMarbleAndLeavesItOpen) {
    Referee referee(walledIn());
    ASSERT_TRUE(referee.getGrid().getChessReachablePath({5, 12}).empty());
    for (int round = 0; round < 20; ++round) {
        playComputer(referee);
        EXPECT_TRUE(measureWayOut(referee.getGrid(), referee.getRecord().getPlayerTypes(), 1).isOpen())
            << "round " << round;
        EXPECT_FALSE(referee.getGrid().getChessReachablePath({5, 12}).empty());
        referee.turnToNextPlayer();
    }
    EXPECT_TRUE(playsToTheEnd(walledIn(), 1));
}

TEST(ComputerPlayer, OwesNothingUntilItHasWalledAMarbleIn) {
    GameRecord game = walledIn();
    game.seats[1].cells[4] = {8, 12};
    EXPECT_FALSE(Referee(game).owesWayOut());

    // At the start, the marbles at the back are held up by their own colour.
    EXPECT_FALSE(Referee(GameRecord::newGame({kComputer, kEmpty, kEmpty, kHuman, kEmpty, kEmpty})).owesWayOut());
}

TEST(ComputerPlayer, MakesWayWithOthersForAMarbleThatTheyWallInTogether) {
    // Each marble is held in by the camp's owner and by another computer's last marble, which would stay for ever.
    const std::pair<GameRecord, Cell> walledIn[] = {{shutInByTwo(), {4, 1}}, {heldByAStranger(), {12, 5}}};
    for (const auto& [game, marble] : walledIn) {
        SCOPED_TRACE(testing::Message() << "the marble on " << marble);
        for (unsigned seed = 1; seed <= 3; ++seed) {
            EXPECT_LT(playToTheEnd(game, seed).value_or(INT_MAX), game.gameStep + 40) << "seed " << seed;
        }
    }
}

/// The 729 ways to fill the seats, in eighteen parts. A run plays one game of each seating that has a human; the soak
/// runs many, each with its own block of seeds.
class EverySeating : public testing::TestWithParam<int> {};

TEST_P(EverySeating, ComesToAnEnd) {
    const char* block = std::getenv("KORVELLO_SOAK_SEED");
    const unsigned first = block ? std::atoi(block) * 729 : 0;
    int games = 0;
    int longest = 0;
    for (int seating = GetParam(); seating < 729; seating += 18) {
        PlayerTypes types;
        for (int seat = 0, rest = seating; seat < kSeatCount; ++seat, rest /= 3) types[seat] = PlayerType(rest % 3 - 1);
        if (std::ranges::count(types, kHuman) == 0 || std::ranges::count(types, kEmpty) > 4) continue;
        const std::optional<int> rounds = playToTheEnd(GameRecord::newGame(types), first + seating);
        EXPECT_TRUE(rounds) << "seating " << seating << ", seed " << first + seating;
        ++games;
        longest = std::max(longest, rounds.value_or(0));
    }
    std::printf("%d games, the longest %d rounds\n", games, longest);
}

INSTANTIATE_TEST_SUITE_P(ComputerPlayer, EverySeating, testing::Range(0, 18));

}  // namespace
}  // namespace nqhalma
