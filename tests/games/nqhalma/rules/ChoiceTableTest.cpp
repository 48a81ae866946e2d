#include <gmock/gmock.h>

#include <optional>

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
    StandIn player(seed, StandIn::Courtesy::None);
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

/// Plays the computers by their choice and the humans by a stand-in that waits, from round `rounds` on until a computer
/// is on turn, as in the games in which a computer used to keep a human from finishing. Each computer chooses as in a
/// game taken up afresh, so that the position follows from its evaluation alone, and not from the rules that take a
/// sitting's moves to come into force. Fails when no computer is left playing.
std::optional<Referee> playAgainstAWaitingHuman(std::string_view seats, int rounds) {
    Referee referee(GameRecord::newGame(seatingOf(seats)));
    StandIn human(0, StandIn::Courtesy::OwnCamp, StandIn::kNoWhims);
    while (referee.getRecord().gameStep < rounds || referee.getCurPlayer().playerType != kComputer) {
        // Past a round more, no computer plays on.
        if (referee.isGameOver() || referee.getRecord().gameStep > rounds + 1) {
            ADD_FAILURE() << "no computer is on turn by round " << referee.getRecord().gameStep;
            return std::nullopt;
        }
        if (referee.canMove()) {
            const Referee afresh(referee.getRecord());
            const bool isHuman = referee.getCurPlayer().playerType == kHuman;
            referee.moveChess(isHuman ? human.chooseMove(referee) : ComputerPlayer(afresh).chooseMove());
        }
        referee.turnToNextPlayer();
    }
    return Referee(referee.getRecord());
}

struct GameChoice {
    const char* seats;
    int rounds;
    int seat;
    int marble;
    Cell end;
};

/// Positions of those games, each taken up afresh as a resumed game is, in which no computer owes a way out, and the
/// move that the computer makes there by its evaluation alone.
const GameChoice kGameChoices[] = {
    {"CHCH-H", 10, 0, 6, {12, 15}}, {"CHCH-H", 25, 0, 4, {12, 10}}, {"CHCH-H", 35, 2, 3, {3, 6}},
    {"HH-CH-", 10, 3, 1, {5, 3}},   {"HH-CH-", 25, 3, 3, {6, 3}},   {"HH-CH-", 35, 3, 3, {7, 3}},
    {"H-HCH-", 10, 3, 0, {6, 2}},   {"H-HCH-", 25, 3, 0, {4, 0}},   {"H-HCH-", 35, 3, 7, {7, 3}},
    {"C-HCHC", 10, 0, 1, {12, 11}}, {"C-HCHC", 25, 0, 6, {10, 12}}, {"C-HCHC", 35, 3, 2, {7, 3}},
    {"-CHHCC", 10, 1, 5, {6, 10}},  {"-CHHCC", 25, 1, 1, {6, 7}},   {"-CHHCC", 35, 4, 7, {11, 6}},
    {"-H-CC-", 10, 3, 9, {6, 9}},   {"-H-CC-", 25, 3, 1, {7, 3}},   {"-H-CC-", 35, 3, 9, {5, 6}},
};

void expectChoice(const Referee& referee, int seat, int marble, Cell end) {
    ASSERT_EQ(referee.getCurPlayerIndex(), seat);
    EXPECT_FALSE(referee.owesWayOut());
    const Move move = ComputerPlayer(referee).chooseMove();
    EXPECT_EQ(move.marble, marble);
    EXPECT_EQ(move.path.back(), end);
}

TEST(ComputerPlayer, ChoosesByItsEvaluationWhereNoWayOutIsOwed) {
    for (const Choice& choice : kChoices) {
        SCOPED_TRACE(testing::Message() << choice.seats << ", seed " << choice.seed << ", " << choice.turns
                                        << " turns");
        expectChoice(wander(choice.seats, choice.seed, choice.turns), choice.seat, choice.marble, choice.end);
    }
    for (const GameChoice& choice : kGameChoices) {
        SCOPED_TRACE(testing::Message() << choice.seats << " against a waiting human, round " << choice.rounds);
        if (const auto referee = playAgainstAWaitingHuman(choice.seats, choice.rounds)) {
            expectChoice(*referee, choice.seat, choice.marble, choice.end);
        }
    }

    // Taken up afresh, a seat that had got into a rut with a marble in another's camp is not in one yet.
    expectChoice(Referee(strayByTheTip()), 3, 3, {6, 3});
}

}  // namespace
}  // namespace nqhalma
