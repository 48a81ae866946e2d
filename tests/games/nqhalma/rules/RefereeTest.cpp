/*
 * Checks how the Referee passes the turn, counts rounds and gives out places. Games are prepared
 * as records, driven through moveChess and turnToNextPlayer in that order, and then judged by the
 * record the Referee holds. A place of 0 means that the seat has not finished.
 */
#include <gmock/gmock.h>

#include "games/nqhalma/Positions.h"
#include "games/nqhalma/rules/Referee.h"

namespace nqhalma {
namespace {

using Turns = std::vector<std::pair<int, int>>;

/// The seat on turn and the round after each of `count` turns.
Turns passTurns(const GameRecord& game, int count) {
    Referee referee(game);
    Turns turns;
    while (std::ssize(turns) < count) {
        referee.turnToNextPlayer();
        turns.emplace_back(referee.getCurPlayerIndex(), referee.getRecord().gameStep);
    }
    return turns;
}

std::vector<int> placesOf(const Referee& referee) {
    std::vector<int> places;
    for (const PlayerData& seat : referee.getRecord().seats) places.push_back(seat.completeOrder);
    return places;
}

TEST(Referee, CountsARoundWheneverTheTurnReachesOrPassesTheStartSeat) {
    GameRecord game = GameRecord::newGame({kEmpty, kHuman, kEmpty, kComputer, kEmpty, kHuman});
    // The new game opens with seat 1 in round 1, so seats 3 and 5 still play in round 1 and the
    // return to seat 1 begins round 2.
    EXPECT_EQ(passTurns(game, 4), (Turns{{3, 1}, {5, 1}, {1, 2}, {3, 2}}));

    game.gameStep = 30;
    game.seats[1].completeOrder = 1;
    EXPECT_EQ(passTurns(game, 3), (Turns{{3, 30}, {5, 30}, {3, 31}})) << "the start seat has finished";

    game.seats[1].completeOrder = 0;
    game.seats[3].completeOrder = 1;
    game.seats[5].completeOrder = 2;
    // With seats 3 and 5 finished, each turn goes right round the board to seat 1 again and counts
    // as a full round.
    EXPECT_EQ(passTurns(game, 2), (Turns{{1, 31}, {1, 32}})) << "the start seat is the only one left";
}

TEST(Referee, GivesPlacesInOrderAndEndsWithTheLast) {
    Referee referee(lastSteps(kHuman, kHuman));
    // Marble 6 steps back from (8,12), so that seat 3 finishes first and seat 0 needs two more
    // turns.
    referee.moveChess({6, {{8, 11}}});
    referee.turnToNextPlayer();
    referee.moveChess({9, {{7, 3}}});
    EXPECT_THAT(placesOf(referee), testing::ElementsAre(0, 0, 0, 1, 0, 0));
    EXPECT_FALSE(referee.isGameOver());

    // A second Referee carries on from the record alone, so the next place to give, 2, must follow
    // from what the record holds.
    Referee resumed(referee.getRecord());
    for (const Cell cell : {Cell{8, 12}, Cell{9, 13}}) {
        resumed.turnToNextPlayer();
        resumed.moveChess({6, {cell}});
    }
    EXPECT_THAT(placesOf(resumed), testing::ElementsAre(2, 0, 0, 1, 0, 0));
    EXPECT_EQ(resumed.getRecord().seats[0].completeStep, 42);
    EXPECT_TRUE(resumed.isGameOver());
}

TEST(Referee, ComputersShareTheLastPlaceFromRound100OnceNoHumanIsLeft) {
    for (const int round : {99, 100}) {
        GameRecord game = lastSteps(kHuman, kComputer);
        game.seats[1].playerType = kComputer;
        game.gameStep = round - 1;
        Referee referee(game);
        // Seats 0, 1 and 3 play, so three turns lead back to seat 0 and raise the count from round
        // - 1 to round. Even in round 100 the game goes on while the human is unfinished.
        for (int turn = 0; turn < 3; ++turn) referee.turnToNextPlayer();
        ASSERT_FALSE(referee.isGameOver());

        referee.moveChess({6, {{9, 13}}});
        referee.turnToNextPlayer();
        const int shared = round == 100 ? 2 : 0;
        EXPECT_THAT(placesOf(referee), testing::ElementsAre(1, shared, 0, shared, 0, 0));
    }
}

}  // namespace
}  // namespace nqhalma
