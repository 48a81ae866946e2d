#include <gmock/gmock.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "games/nqhalma/Positions.h"
#include "games/nqhalma/StandIn.h"
#include "games/nqhalma/rules/ComputerPlayer.h"
#include "games/nqhalma/rules/Homeward.h"

namespace nqhalma {
namespace {

Move playComputer(Referee& referee) {
    Move move = ComputerPlayer(referee).chooseMove();
    referee.moveChess(move);
    referee.turnToNextPlayer();
    return move;
}

WayOut wayOutAfter(const Referee& referee, const Move& move) {
    Grid after = referee.getGrid();
    after.move(referee.getCurPlayer().cells[move.marble], move.path.back());
    return measureWayOut(after, referee.getRecord().getPlayerTypes(), referee.getCurPlayerIndex());
}

/// Passes the turn on until it comes to the seat, which must come within a round.
testing::AssertionResult passTo(Referee& referee, int seat) {
    for (int turn = 0; turn < kSeatCount; ++turn) {
        referee.turnToNextPlayer();
        if (referee.getCurPlayerIndex() == seat) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "seat " << seat << " no longer plays, in round "
                                       << referee.getRecord().gameStep;
}

/// Past this round a game is taken not to end.
constexpr int kRoundCap = 300;

struct Outcome {
    std::optional<int> rounds;  ///< The round in which the game ended.
    /// It did not end only because the stand-in would not step back.
    bool isStandInsFault = false;
};

/// Whether only the stand-in keeps the game from ending: no computer is left playing, or a human's marble stands in
/// the target camp of a computer still playing, on the same cell as in `earlier`, and could move out of the way, while
/// no computer's marble stands in a human's target camp.
bool isStandInsFault(const Referee& referee, const Grid& earlier) {
    const GameRecord& record = referee.getRecord();
    const auto isStrangerIn = [&](int filler, PlayerType stranger, bool isStanding) {
        return std::ranges::any_of(targetCampOf(filler), [&](Cell cell) {
            const GameColor color = referee.getGrid().colorAt(cell);
            return color != GameColor::None && color != convertPlayerIndexToGameColor(filler) &&
                   record.seats[convertGameColorToPlayerIndex(color)].playerType == stranger &&
                   (!isStanding ||
                    (earlier.colorAt(cell) == color && !referee.getGrid().getChessReachablePath(cell).empty()));
        });
    };
    bool isComputerLeft = false;
    bool isHeldUp = false;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!record.seats[seat].isPlaying()) continue;
        if (record.seats[seat].playerType == kHuman && isStrangerIn(seat, kComputer, false)) return false;
        if (record.seats[seat].playerType == kComputer) {
            isComputerLeft = true;
            isHeldUp = isHeldUp || isStrangerIn(seat, kHuman, true);
        }
    }
    return !isComputerLeft || isHeldUp;
}

Outcome playToTheEnd(const GameRecord& game, StandIn human) {
    Referee referee(game);
    Grid earlier;
    while (!referee.isGameOver() && referee.getRecord().gameStep < kRoundCap) {
        playTurn(referee, human);
        if (referee.getRecord().gameStep < kRoundCap - 100) earlier = referee.getGrid();
    }
    if (referee.isGameOver()) return {referee.getRecord().gameStep};
    return {std::nullopt, isStandInsFault(referee, earlier)};
}

/// The round in which the game ended, or nothing when it went on past a generous number of rounds.
std::optional<int> playToTheEnd(const GameRecord& game, unsigned seed) {
    return playToTheEnd(game, StandIn(seed)).rounds;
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

TEST(ComputerPlayer, BringsItsMarblesOutOfAWaitingHumansCampThoughAShuffleAtHomeIsWorthMore) {
    // Each computer has marbles in the target camp of a human who keeps the way open and waits for them to leave.
    struct Stray {
        GameRecord game;
        int seat;
        int human;
        int marbles;  ///< How many of its marbles stand in the human's camp.
    };
    const Stray strays[] = {{strayAtTheBack(), 2, 1, 2}, {strayByTheTip(), 3, 4, 1}};
    for (const Stray& stray : strays) {
        SCOPED_TRACE(testing::Message() << "seat " << stray.seat);
        const auto isInHumansCamp = [&stray](const Referee& referee) {
            return std::ranges::any_of(referee.getRecord().seats[stray.seat].cells,
                                       [&stray](Cell cell) { return isChessInArea(cell, targetCampOf(stray.human)); });
        };
        Referee referee(stray.game);
        StandIn person(0, StandIn::Courtesy::OwnCamp, StandIn::kNoWhims);
        int moves = 0;
        while (!referee.isGameOver() && referee.getRecord().gameStep < kRoundCap) {
            if (referee.getCurPlayerIndex() == stray.seat && isInHumansCamp(referee)) ++moves;
            playTurn(referee, person);
        }
        // For each marble a rut, and a few moves out.
        EXPECT_LE(moves, stray.marbles * (Referee::kIdleMoves + 4));
        EXPECT_TRUE(referee.isGameOver());
        EXPECT_LT(referee.getRecord().gameStep, stray.game.gameStep + 40);
    }
}

TEST(ComputerPlayer, MovesAMarbleOnThatHasStoodInAnotherSeatsCampForTooLong) {
    // Green shuffles at home, as if it got on elsewhere, while its last marble stands on purple's tip.
    Referee referee(strayByTheTip());
    const int stray = *referee.getCurPlayer().findMarble({12, 4});
    for (int move = 0; move < Referee::kStrayMoves; ++move) {
        EXPECT_TRUE(referee.getStraysToBringOut().empty()) << "move " << move;
        const Cell from = referee.getCurPlayer().cells[3];
        referee.moveChess({3, {{from == Cell{7, 3} ? 6 : 7, 3}}});
        ASSERT_TRUE(passTo(referee, 3));
    }
    EXPECT_EQ(referee.getStraysToBringOut(), std::vector{stray});

    // It moves on until it is out.
    for (int move = 0; isChessInArea(referee.getCurPlayer().cells[stray], targetCampOf(4)); ++move) {
        ASSERT_LT(move, 4);
        const Move chosen = ComputerPlayer(referee).chooseMove();
        EXPECT_EQ(chosen.marble, stray);
        referee.moveChess(chosen);
        ASSERT_TRUE(passTo(referee, 3));
    }
    EXPECT_TRUE(referee.getStraysToBringOut().empty());
}

TEST(ComputerPlayer, LetsItsMarblesStandInTheirHomeCampForAnyLength) {
    // Nine of red's marbles stay at home, which is green's target camp, while red's tenth steps out and back.
    Referee referee(GameRecord::newGame({kComputer, kEmpty, kEmpty, kHuman, kEmpty, kEmpty}));
    for (int move = 0; move <= Referee::kStrayMoves; ++move) {
        referee.moveChess({9, {{referee.getCurPlayer().cells[9] == Cell{7, 3} ? Cell{8, 4} : Cell{7, 3}}}});
        ASSERT_TRUE(passTo(referee, 0));
    }
    EXPECT_TRUE(referee.getStraysToBringOut().empty());
}

TEST(ComputerPlayer, BringsAStrayOutOfTheWayWhenItsHomeIsSealed) {
    // Green's marble on (3,4) has no way home while the humans stand still. Once it has stood for too long, it steps
    // out of orange's camp, to the cell nearest green's home that is in no other seat's camp, and stays out.
    Referee referee(sealedStray());
    const auto isInOrangesCamp = [](Cell cell) { return isChessInArea(cell, targetCampOf(2)); };
    int move = 0;
    for (; isInOrangesCamp(referee.getCurPlayer().cells[2]); ++move) {
        ASSERT_LE(move, Referee::kStrayMoves) << "the marble stays on (3,4)";
        playComputer(referee);
        ASSERT_TRUE(passTo(referee, 3));
    }
    EXPECT_EQ(move, Referee::kStrayMoves + 1);
    EXPECT_EQ(referee.getCurPlayer().cells[2], (Cell{5, 6}));
    for (move = 0; move < 2 * Referee::kStrayMoves; ++move) {
        const Move chosen = playComputer(referee);
        EXPECT_FALSE(isInOrangesCamp(chosen.path.back())) << "move " << move;
        ASSERT_TRUE(passTo(referee, 3));
    }

    // In a game of the same kind the humans' stand-in that waits steps aside once the marble is out, and the game ends.
    const GameRecord game = GameRecord::newGame({kEmpty, kComputer, kHuman, kComputer, kHuman, kHuman});
    EXPECT_TRUE(playToTheEnd(game, StandIn(39, StandIn::Courtesy::OwnCamp, StandIn::kOpeningRounds)).rounds);
}

TEST(ComputerPlayer, BringsAStrayOutByTheWayNearestHome) {
    // Green's marble on (3,4) stands still, while green shuffles another, until it is to leave. Of its ways out, (5,4)
    // is the nearest green's target camp; the step to (4,5) comes first in the order of the cells.
    Referee referee(strayWithTwoWaysOut());
    for (int move = 0; referee.getStraysToBringOut().empty(); ++move) {
        ASSERT_LT(move, Referee::kStrayMoves);
        referee.moveChess({4, {{referee.getCurPlayer().cells[4] == Cell{8, 9} ? Cell{9, 9} : Cell{8, 9}}}});
        ASSERT_TRUE(passTo(referee, 3));
    }
    ASSERT_TRUE(referee.getGrid().getChessReachablePath({3, 4}).contains(convertGridXYToIndex({4, 5})));
    const Move move = ComputerPlayer(referee).chooseMove();
    EXPECT_EQ(move.marble, 2);
    EXPECT_EQ(move.path.back(), (Cell{5, 4}));
}

TEST(ComputerPlayer, MakesRoomForAStrayThatItsOwnMarblesWallIn) {
    // Green's marble stands in orange's camp while the humans stand still, and every way out of it lands on one of
    // green's marbles. Once it is to leave, green moves those aside, and the marble comes out within a few moves.
    GameRecord overOrange = strayWalledInByItsOwn();
    // Its one way out is over orange's marble on (3,4), onto green's on (4,4), which cannot move until another has.
    std::swap(overOrange.seats[3].cells[5], overOrange.seats[2].cells[3]);
    const std::pair<GameRecord, Cell> strays[] = {{strayWalledInByItsOwn(), {3, 4}}, {overOrange, {2, 4}}};
    const auto isInOrangesCamp = [](Cell cell) { return isChessInArea(cell, targetCampOf(2)); };
    const auto bringOut = [&](const GameRecord& game, Cell cell) {
        Referee referee(game);
        const int stray = *referee.getCurPlayer().findMarble(cell);
        int move = 0;
        for (; isInOrangesCamp(referee.getCurPlayer().cells[stray]); ++move) {
            ASSERT_LT(move, 2 * Referee::kStrayMoves) << "the marble stays in orange's camp";
            const Move chosen = playComputer(referee);
            EXPECT_TRUE(chosen.marble == stray || !isInOrangesCamp(chosen.path.back())) << "move " << move;
            ASSERT_TRUE(passTo(referee, 3));
        }
        EXPECT_LE(move, Referee::kStrayMoves + 3);
        for (move = 0; move < 2 * Referee::kStrayMoves; ++move) {
            EXPECT_FALSE(isInOrangesCamp(playComputer(referee).path.back())) << "move " << move;
            ASSERT_TRUE(passTo(referee, 3));
        }
    };
    for (const auto& [game, cell] : strays) {
        SCOPED_TRACE(testing::Message() << "the marble on " << cell);
        bringOut(game, cell);
    }
}

TEST(ComputerPlayer, SearchesItsWayHomeByMovesThatItMayMake) {
    // Red's marble on (8,11) is a move from the exit cell of green's marble on the tip, and two from (11,14).
    const Grid besideTheExit = Referee(nqhalma::besideTheExit()).getGrid();
    const PlayerTypes types = nqhalma::besideTheExit().getPlayerTypes();
    ASSERT_EQ(findExitCell(besideTheExit, 0), (Cell{12, 15}));
    // Green's marble on (12,13), in the front row, is in the way of red's on (12,12), which has (11,14) to go to.
    Grid heldByAStranger;
    for (const Cell cell : targetCampOf(0)) heldByAStranger.put(cell, GameColor::Red);
    heldByAStranger.put({11, 14}, GameColor::None);
    heldByAStranger.put({9, 13}, GameColor::None);
    heldByAStranger.put({12, 13}, GameColor::Green);
    heldByAStranger.put({12, 12}, GameColor::Red);
    Grid withoutTheStranger = heldByAStranger;
    withoutTheStranger.put({12, 13}, GameColor::None);
    // Red's marble on (11,7) is two moves from (12,13): a step to (12,7) and a jump over the marble on (12,10).
    Grid byPurplesCamp;
    byPurplesCamp.put({11, 7}, GameColor::Red);
    byPurplesCamp.put({12, 10}, GameColor::Purple);
    // Red's marble alone on purple's tip, nine steps from home, of which the first three end in purple's camp.
    Grid inPurplesTip;
    inPurplesTip.put({12, 4}, GameColor::Red);

    struct Case {
        const char* what;
        const Grid& grid;
        Cell start;
        HomeLimits limits;
        int moves;
    };
    const Case cases[] = {
        {"the exit cell kept free", besideTheExit, {8, 11}, {Cell{12, 15}, false, types}, 2},
        {"no exit cell", besideTheExit, {8, 11}, {std::nullopt, false, types}, 1},
        // Each of the free target cells would wall green in.
        {"a way out owed", besideTheExit, {8, 11}, {std::nullopt, true, types}, -1},
        {"a stranger in the way", heldByAStranger, {12, 12}, {}, 2},
        {"the stranger gone", withoutTheStranger, {12, 12}, {}, 1},
        // Its way by a step into purple's target camp is barred.
        {"a camp kept out of", byPurplesCamp, {11, 7}, {.keptOutOf = 1 << 4}, 3},
        {"no camp kept out of", byPurplesCamp, {11, 7}, {}, 2},
        {"leaving a camp kept out of", inPurplesTip, {12, 4}, {.keptOutOf = 1 << 4}, 9},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(countMovesHome(test.grid, 0, test.start, test.limits)[convertGridXYToIndex(test.start)], test.moves)
            << test.what;
    }
}

TEST(ComputerPlayer, KeepsOutOfTheCampsThatItHasHadToBringMarblesOutOf) {
    // Each computer shuffles a marble while the others stand still, until its marbles in the humans' camps are to
    // leave. They cannot, and the move that it makes instead would end in such a camp but for the rule.
    struct Case {
        const char* what;
        GameRecord game;
        int shuffled;
        std::pair<Cell, Cell> shuffle;
        int marble;  ///< The marble that it moves.
    };
    const Case cases[] = {
        // Its rut's search takes the marble nearest home in moves, which is a move into purple's camp.
        {"in a rut", twoMovesByPurplesCamp(), 9, {{6, 6}, {6, 7}}, 8},
        // Of the moves that let green's marble out, the one worth most is a long jump into green's camp.
        {"owing a way out", strayingAndHoldingAStranger(), 1, {{3, 7}, {4, 8}}, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Referee referee(test.game);
        const int seat = referee.getCurPlayerIndex();
        for (int move = 0; referee.getStraysToBringOut().empty(); ++move) {
            ASSERT_LT(move, Referee::kStrayMoves);
            const auto [from, to] = test.shuffle;
            referee.moveChess({test.shuffled, {{referee.getCurPlayer().cells[test.shuffled] == from ? to : from}}});
            ASSERT_TRUE(passTo(referee, seat));
        }
        const Move move = ComputerPlayer(referee).chooseMove();
        EXPECT_EQ(move.marble, test.marble);
        EXPECT_FALSE(referee.getHomeLimits().isKeptOutOf(move.path.back())) << "it ends on " << move.path.back();
        EXPECT_TRUE(!referee.owesWayOut() || wayOutAfter(referee, move).isOpen());
    }
}

TEST(ComputerPlayer, InARutBringsTheMarbleNearestHomeInByAWayThatItCanFinish) {
    Referee referee(besideTheExit());
    // Red shuffles the marble on (5,5) until it is in a rut.
    for (int move = 0; !referee.isInARut(); ++move) {
        ASSERT_LT(move, Referee::kIdleMoves + 2);
        referee.moveChess({9, {{referee.getCurPlayer().cells[9] == Cell{5, 5} ? Cell{5, 6} : Cell{5, 5}}}});
        ASSERT_TRUE(passTo(referee, 0));
    }
    // The marble on (8,11) is the nearest home. It could step on to green's way out at once, but may not stop there;
    // its way home to (11,14) takes two moves, and the first leaves it a move from there.
    const Move move = ComputerPlayer(referee).chooseMove();
    EXPECT_EQ(move.marble, 7);
    EXPECT_EQ(move.path.back(), (Cell{9, 12}));
    referee.moveChess(move);
    EXPECT_TRUE(referee.getGrid().getChessReachablePath(move.path.back()).contains(convertGridXYToIndex({11, 14})));
}

TEST(ComputerPlayer, KeepsOwingAWayOutWhileOthersAloneWallTheMarbleIn) {
    // Red's marble on green's tip is walled in by green's ring around it, and by orange's marble on (5,2) behind that.
    GameRecord game = GameRecord::newGame({kHuman, kEmpty, kComputer, kComputer, kEmpty, kEmpty});
    game.seats[0].cells = targetCampOf(0);
    game.seats[0].cells[0] = {4, 0};
    game.seats[2].cells = targetCampOf(2);
    game.seats[2].cells[0] = {5, 2};
    game.seats[3].cells = {{{4, 1}, {5, 1}, {4, 2}, {6, 2}, {8, 8}, {8, 9}, {9, 9}, {7, 7}, {7, 8}, {8, 7}}};
    game.curPlayerIndex = 2;
    game.gameStep = 70;
    Referee referee(game);
    ASSERT_TRUE(referee.owesWayOut());

    // Orange steps aside; green's ring still holds the marble, so orange still owes until it has left.
    referee.moveChess({0, {{5, 3}}});
    ASSERT_TRUE(referee.getGrid().getChessReachablePath({4, 0}).empty());
    for (int seat = 0; seat < kSeatCount; ++seat) referee.turnToNextPlayer();
    ASSERT_EQ(referee.getCurPlayerIndex(), 2);
    EXPECT_TRUE(referee.owesWayOut());
}

/// The stand-ins that play the humans' seats.
enum class Human { WithWhims, Waiting, WaitingAndLettingOut };

StandIn standInFor(Human human, unsigned seed) {
    switch (human) {
        case Human::WithWhims: return StandIn(seed);
        case Human::Waiting: return StandIn(seed, StandIn::Courtesy::OwnCamp, StandIn::kOpeningRounds);
        case Human::WaitingAndLettingOut: return StandIn(seed, StandIn::Courtesy::EveryCamp, StandIn::kOpeningRounds);
    }
    return StandIn(seed);
}

/// The 729 ways to fill the seats, in eighteen parts, with each stand-in. A run plays one game of each seating that
/// has a human, but the stand-ins that wait play only every third part, as only their opening varies with the seed;
/// the soak runs each stand-in many times, each with its own block of seeds, and those that wait over the parts on
/// either side as well.
class EverySeating : public testing::TestWithParam<std::tuple<Human, int>> {};

struct Seating {
    int number;
    PlayerTypes types;
    unsigned seed;
};

/// The seatings of a part, each with its seed; in the soak, those of the parts on either side as well if it `spreads`.
std::vector<Seating> seatingsOf(int part, bool spreads) {
    const char* block = std::getenv("KORVELLO_SOAK_SEED");
    const unsigned first = block ? std::atoi(block) * 729 : 0;
    const int spread = block && spreads ? 1 : 0;
    std::vector<Seating> seatings;
    for (int number = 0; number < 729; ++number) {
        if (std::abs(number % 18 - part) > spread) continue;
        PlayerTypes types;
        for (int seat = 0, rest = number; seat < kSeatCount; ++seat, rest /= 3) types[seat] = PlayerType(rest % 3 - 1);
        seatings.push_back({number, types, first + number});
    }
    return seatings;
}

TEST_P(EverySeating, ComesToAnEnd) {
    const auto [human, part] = GetParam();
    int games = 0;
    int longest = 0;
    int standInsFaults = 0;
    for (const auto& [seating, types, seed] : seatingsOf(part, human != Human::WithWhims)) {
        if (std::ranges::count(types, kHuman) == 0 || std::ranges::count(types, kEmpty) > 4) continue;
        const Outcome outcome = playToTheEnd(GameRecord::newGame(types), standInFor(human, seed));
        EXPECT_TRUE(outcome.rounds || outcome.isStandInsFault) << "seating " << seating << ", seed " << seed;
        ++games;
        longest = std::max(longest, outcome.rounds.value_or(0));
        standInsFaults += outcome.isStandInsFault ? 1 : 0;
    }
    std::printf("%d games, the longest %d rounds, %d held up by the stand-in\n", games, longest, standInsFaults);
}

INSTANTIATE_TEST_SUITE_P(WithWhims, EverySeating,
                         testing::Combine(testing::Values(Human::WithWhims), testing::Range(0, 18)));
INSTANTIATE_TEST_SUITE_P(Waiting, EverySeating,
                         testing::Combine(testing::Values(Human::Waiting, Human::WaitingAndLettingOut),
                                          testing::Range(1, 18, 3)));

/// Whether the marble on `start` could leave the camp if its colour's other marbles were gone and all else stood still.
bool couldLeaveWithoutItsOwn(const Grid& grid, Cell start, const Camp& camp) {
    const GameColor color = grid.colorAt(start);
    Grid rest = grid.without(color);
    std::vector<Cell> reached{start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        rest.put(reached[next], color);
        for (const auto& [key, path] : rest.getChessReachablePath(reached[next])) {
            if (!isChessInArea(path.back(), camp)) return true;
            if (std::ranges::count(reached, path.back()) == 0) reached.push_back(path.back());
        }
        rest.put(reached[next], GameColor::None);
    }
    return false;
}

/// Rounds for which a computer's marble that could leave a person's camp may not stand in it.
constexpr int kLongStay = 100;

/// How long computers' marbles stood on end in the target camps of the persons still playing, other than the one in
/// `idle`, who has stopped playing. The game goes on until every other person has finished.
struct IdleOutcome {
    int longestStay = 0;
    /// The most rounds on end in which such a marble could have left but for its own colour's marbles.
    int longestFreeStay = 0;
    bool haveTheOthersFinished = false;
};

IdleOutcome playWithAnIdlePerson(const GameRecord& game, StandIn human, int idle) {
    Referee referee(game);
    const GameRecord& record = referee.getRecord();
    const auto isPlayingPerson = [&](int seat) {
        return seat != idle && record.seats[seat].playerType == kHuman && record.seats[seat].isPlaying();
    };
    const auto findPersonsCamp = [&](Cell cell) -> const Camp* {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (isPlayingPerson(seat) && isChessInArea(cell, targetCampOf(seat))) return &targetCampOf(seat);
        }
        return nullptr;
    };
    const auto isAPersonPlaying = [&] {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (isPlayingPerson(seat)) return true;
        }
        return false;
    };
    IdleOutcome outcome;
    // By seat and marble: the round from which it has stood in a person's camp, and from which it could have left.
    std::array<std::array<std::pair<std::optional<int>, std::optional<int>>, kMarblesPerSeat>, kSeatCount> since;
    while (record.gameStep < kRoundCap) {
        if (!isAPersonPlaying()) {
            outcome.haveTheOthersFinished = true;
            break;
        }
        playTurn(referee, human);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (record.seats[seat].playerType != kComputer) continue;
            for (int marble = 0; marble < kMarblesPerSeat; ++marble) {
                auto& [stood, free] = since[seat][marble];
                const Cell cell = record.seats[seat].cells[marble];
                const Camp* camp = findPersonsCamp(cell);
                if (!camp) {
                    stood.reset();
                    free.reset();
                    continue;
                }
                if (!stood) stood = record.gameStep;
                outcome.longestStay = std::max(outcome.longestStay, record.gameStep - *stood);
                if (!couldLeaveWithoutItsOwn(referee.getGrid(), cell, *camp)) {
                    free.reset();
                    continue;
                }
                if (!free) free = record.gameStep;
                outcome.longestFreeStay = std::max(outcome.longestFreeStay, record.gameStep - *free);
            }
        }
    }
    return outcome;
}

/// The seatings with two persons or more, in the same parts, with one of the persons who sit opposite a computer, taken
/// by the seed, stopping play in each way, and the others playing with whims. A run plays every third part, and the
/// soak those on either side as well.
class EverySeatingWithAnIdlePerson : public testing::TestWithParam<std::tuple<StandIn::Idling, int>> {};

TEST_P(EverySeatingWithAnIdlePerson, KeepsNoComputersMarbleInAnotherPersonsCamp) {
    const auto [idling, part] = GetParam();
    int games = 0;
    int longestStay = 0;
    int longestFreeStay = 0;
    int heldByPersons = 0;
    int finished = 0;
    for (const auto& [seating, types, seed] : seatingsOf(part, true)) {
        std::vector<int> idlers;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (types[seat] == kHuman && types[(seat + kSeatCount / 2) % kSeatCount] == kComputer)
                idlers.push_back(seat);
        }
        if (std::ranges::count(types, kHuman) < 2 || idlers.empty()) continue;

        const int idle = idlers[seed % idlers.size()];
        // One who keeps to their camp does so from the start; one who shuttles may stop at any stage.
        const int fromRound = idling == StandIn::Idling::StayingAtHome ? 0 : seed % 41;
        const IdleOutcome outcome =
            playWithAnIdlePerson(GameRecord::newGame(types), StandIn(seed).stopsPlaying(idle, idling, fromRound), idle);
        EXPECT_LT(outcome.longestFreeStay, kLongStay)
            << "seating " << seating << ", seed " << seed << ", seat " << idle;
        ++games;
        longestStay = std::max(longestStay, outcome.longestStay);
        longestFreeStay = std::max(longestFreeStay, outcome.longestFreeStay);
        heldByPersons += outcome.longestStay >= kLongStay ? 1 : 0;
        finished += outcome.haveTheOthersFinished ? 1 : 0;
    }
    std::printf(
        "%d games, %d in which every other person finished; a computer's marble in a person's camp for %d "
        "rounds at most, %d while it could leave, and %d rounds or more in %d games\n",
        games, finished, longestStay, longestFreeStay, kLongStay, heldByPersons);
}

INSTANTIATE_TEST_SUITE_P(Idle, EverySeatingWithAnIdlePerson,
                         testing::Combine(testing::Values(StandIn::Idling::Shuttling, StandIn::Idling::StayingAtHome),
                                          testing::Range(1, 18, 3)));

}  // namespace
}  // namespace nqhalma
