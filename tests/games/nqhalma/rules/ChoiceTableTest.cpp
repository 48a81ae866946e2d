#include <gmock/gmock.h>

#include "games/nqhalma/Positions.h"
#include "games/nqhalma/StandIn.h"
#include "games/nqhalma/rules/ComputerPlayer.h"

namespace nqhalma {
namespace {

/// A seating written seat by seat: H human, C computer, - empty.
PlayerTypes seatingOf(std::string_view seats) {
    PlayerTypes types;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        types[seat] = seats[seat] == 'H' ? kHuman : seats[seat] == 'C' ? kComputer : kEmpty;
    }
    return types;
}

/// Plays every seat by chance and distance for `turns` turns, and on until a computer is on turn.
Referee wander(std::string_view seats, unsigned seed, int turns) {
    Referee referee(GameRecord::newGame(seatingOf(seats)));
    StandIn player(seed, false);
    for (int turn = 0; !referee.isGameOver() && (turn < turns || referee.getCurPlayer().playerType != kComputer);
         ++turn) {
        if (referee.canMove()) referee.moveChess(player.chooseMove(referee));
        referee.turnToNextPlayer();
    }
    return Referee(referee.getRecord());
}

struct Choice {
    const char* seats;
    unsigned seed;
    int turns;
    int seat;  ///< The computer on turn then.
    int marble;
    Cell end;
};

/// Positions of every stage of a game, in which no computer owes a way out, and the move that each computer made there
/// by its evaluation alone.
const Choice kChoices[] = {
    {"HCCCCC", 1, 20, 2, 6, {3, 5}},    {"HCCCCC", 1, 60, 1, 7, {6, 11}},  {"HCCCCC", 1, 120, 1, 1, {7, 12}},
    {"HCCCCC", 2, 20, 2, 2, {11, 8}},   {"HCCCCC", 2, 60, 1, 1, {7, 12}},  {"HCCCCC", 2, 120, 1, 5, {4, 10}},
    {"CHCCHC", 1, 20, 2, 6, {3, 5}},    {"CHCCHC", 1, 60, 0, 3, {12, 16}}, {"CHCCHC", 1, 120, 0, 1, {12, 13}},
    {"CHCCHC", 1, 200, 0, 6, {12, 15}}, {"CHCCHC", 2, 20, 2, 2, {11, 8}},  {"CHCCHC", 2, 60, 0, 7, {9, 13}},
    {"CHCCHC", 2, 120, 0, 5, {12, 14}}, {"HC-C-C", 1, 20, 1, 9, {4, 7}},   {"HC-C-C", 1, 60, 1, 6, {5, 10}},
    {"HC-C-C", 1, 120, 1, 9, {6, 11}},  {"HC-C-C", 1, 200, 3, 9, {6, 3}},  {"HC-C-C", 1, 300, 3, 0, {6, 2}},
    {"HC-C-C", 1, 400, 3, 6, {7, 3}},   {"HC-C-C", 2, 20, 1, 4, {5, 5}},   {"HC-C-C", 2, 60, 1, 3, {4, 10}},
    {"HC-C-C", 2, 120, 3, 7, {7, 3}},   {"CC-HC-", 1, 20, 0, 7, {11, 15}}, {"CC-HC-", 1, 60, 0, 6, {12, 15}},
    {"CC-HC-", 2, 20, 0, 1, {8, 5}},    {"CC-HC-", 2, 60, 0, 3, {12, 14}}, {"CC-HC-", 2, 120, 1, 9, {6, 12}},
    {"H-C-C-", 1, 20, 4, 7, {11, 6}},   {"H-C-C-", 1, 60, 2, 1, {4, 6}},   {"H-C-C-", 2, 20, 4, 3, {12, 6}},
    {"H-C-C-", 2, 60, 2, 1, {3, 7}},    {"HHCCCC", 1, 20, 2, 6, {3, 5}},   {"HHCCCC", 1, 60, 2, 4, {3, 6}},
    {"HHCCCC", 2, 20, 2, 2, {11, 8}},   {"HHCCCC", 2, 60, 2, 9, {3, 4}},   {"HHCCCC", 2, 120, 2, 5, {2, 6}},
    {"C-H-CC", 1, 20, 0, 2, {11, 15}},  {"C-H-CC", 1, 60, 0, 6, {9, 11}},  {"C-H-CC", 2, 20, 0, 6, {12, 15}},
    {"C-H-CC", 2, 60, 0, 5, {12, 14}},  {"-CHC-C", 1, 20, 1, 0, {4, 12}},  {"-CHC-C", 1, 60, 1, 8, {5, 12}},
    {"-CHC-C", 2, 20, 1, 5, {10, 12}},  {"-CHC-C", 2, 60, 1, 9, {6, 11}},
};

TEST(ComputerPlayer, ChoosesByItsEvaluationWhereNoWayOutIsOwed) {
    for (const Choice& choice : kChoices) {
        const Referee referee = wander(choice.seats, choice.seed, choice.turns);
        SCOPED_TRACE(testing::Message() << choice.seats << ", seed " << choice.seed << ", " << choice.turns
                                        << " turns");
        ASSERT_EQ(referee.getCurPlayerIndex(), choice.seat);
        EXPECT_FALSE(referee.owesWayOut());
        const Move move = ComputerPlayer(referee).chooseMove();
        EXPECT_EQ(move.marble, choice.marble);
        EXPECT_EQ(move.path.back(), choice.end);
    }
}

}  // namespace
}  // namespace nqhalma
