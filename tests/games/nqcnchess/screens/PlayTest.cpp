// Games from the first tap to the result.
#include <cstring>
#include <fstream>

#include "ChessTest.h"
#include "engine/io/Store.h"
#include "engine/widgets/MenuItem.h"
#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/rules/OpeningBook.h"
#include "games/nqcnchess/rules/Positions.h"
#include "shared/JavaMethods.h"
#include "shared/StoredNumbers.h"

namespace nqcnchess {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Adds what is needed to act while the computer is still thinking, a moment that the ordinary
// waits of the fixture pass over.
class ChessPlay : public ChessTest {
protected:
    /// Ends with the frame in which the computer begins to think, so that its move is yet to come.
    void awaitThinking() {
        ASSERT_TRUE(waitUntil([] { return game().getGameState() == GameState::BlackToMove; }));
        // The count starts at 1, so 2 means that the human's move is made and the reply is not. An
        // answer that had already come would give 3.
        ASSERT_EQ(game().getMoveCount(), 2);
    }

    /// Presses a button within the frame that has just run, as a tap that ended in it would.
    void pressNow(std::string_view caption) {
        const engine::Vec2 centre = find(caption).value().box.center();
        engine::MenuItem* button = nullptr;
        engine::Stage::getInstance()->visit(engine::Node::Hidden::Skip, [&](engine::Node& node, const auto& placement) {
            auto* item = dynamic_cast<engine::MenuItem*>(&node);
            // A later hit replaces an earlier one, so of several items under the point the last
            // one visited is pressed.
            if (item && placement.toWorld.bounds({{}, node.getContentSize()}).contains(centre)) button = item;
        });
        ASSERT_NE(button, nullptr) << caption;
        // Calls the button directly, so no further frame runs in which the computer could answer.
        button->activate();
    }
};

TEST_F(ChessPlay, TwoPlayersReachMateAndTheResultIsStoredAtOnce) {
    start(kTwoPlayers);
    EXPECT_THAT(takeSounds(), Contains("res/cnchess/sound/bg.mp3"));
    play("C2=5 C8=5");
    takeSounds();
    play("C5+4");
    // The cannon takes a pawn and gives check in one move, which asks for these three sounds in
    // this order and no others.
    EXPECT_THAT(takeSounds(), ElementsAre("res/cnchess/sound/select.wav", "res/cnchess/sound/eat.wav",
                                          "res/cnchess/sound/check.wav"));
    play("C5+4 C8+2 P1+1 C8=5");
    EXPECT_TRUE(showsThePosition());
    EXPECT_TRUE(isShown("str_kill.png"));
    // Two players get no offer to take back a mate, unlike a human who plays the computer.
    EXPECT_FALSE(isShown("str_pause_retrace.png"));
    EXPECT_FALSE(isEnabled("str_retract.png"));

    // The result below still shows one second, so the clock has to stop at the mate and not when
    // the banner is closed.
    wait(5);
    takeHostCalls();
    tap("str_pause_ok.png");
    EXPECT_TRUE(isShown("str_win.png"));
    // Seven counts the plies of both sides: 2 + 1 + 4.
    EXPECT_TRUE(isShown("本局时间: 00:00:01\n本局步数: 7"));
    EXPECT_THAT(takeSounds(), Contains("res/cnchess/sound/gamewin.wav"));
    EXPECT_EQ(takeHostCallCount(java::kShowInterstitial.name), 2);

    tap("str_back_hall.png");
    EXPECT_TRUE(isInHall());
    // Relaunching straight from the hall shows that the win and the game were already stored.
    relaunch();
    EXPECT_EQ(readEncoded(kWinsKey), 1);
    EXPECT_EQ(readEncoded(kGamesKey), 1);
}

TEST_F(ChessPlay, EachRuleGivesItsVerdict) {
    const struct {
        const char* position;
        const char* round;
        const char* verdict;
        const char* result;
    } kCases[] = {
        {"4k4/R8/9/9/9/9/9/9/9/3K5 r", "R9+1 K5+1 R9-1 K5-1", "长打作负！", "str_lose.png"},
        {"3k5/9/9/9/9/9/9/9/r8/4K4 b", "R1+1 K5+1 R1-1 K5-1", "电脑长打作负！", "str_win.png"},
        {"4k4/9/9/9/9/9/9/9/R8/3K5 r", "R9+1 K5+1 R9-1 K5-1", "双方不变作和！", "str_tie.png"},
    };
    for (const auto& [position, round, verdict, result] : kCases) {
        resume(kTwoPlayers, position);
        // Three rounds of four plies bring the first position back for the third time. In the
        // first two cases one side gives check with each of its moves, and in the last nobody
        // does.
        play(round, 3);
        EXPECT_TRUE(isShown(verdict)) << verdict;
        tap("str_prompt_ok.png");
        EXPECT_TRUE(isShown(result)) << verdict;
        // Returns to the hall, where resume has to begin for the next case.
        tap("str_back_hall.png");
    }
    // Even between two players the result is counted from red's side, so black's perpetual check
    // is the one win of the three.
    EXPECT_EQ(GameData::getInstance()->getWinCount(), 1);
    EXPECT_EQ(GameData::getInstance()->getGameCount(), 3);
}

TEST_F(ChessPlay, SixtyQuietPliesDrawAndTheBackKeyLeadsOnToANewGame) {
    resume(kTwoPlayers, "5k2r/9/9/9/9/9/9/9/9/R2K5 r");
    const std::string redRound[] = {"R9+1", "R9+1", "R9=8", "R8-1", "R8-1", "R8=7", "R7=9"};
    const std::string blackRound[] = {"R9+1", "R9+2", "R9-3"};
    // Thirty rounds are 60 plies without a capture. The rounds of 7 and 3 moves repeat together
    // only after 21, so the limit is reached before a third return.
    for (int move = 0; move < 30; ++move) play(redRound[move % 7] + ' ' + blackRound[move % 3]);
    EXPECT_TRUE(isShown("超过自然限着作和！"));

    back();
    EXPECT_TRUE(isShown("str_tie.png"));
    back();
    // The resumed position had no pawns, so five black ones mean that the second press set up a
    // new game.
    EXPECT_EQ(countShown("piece_black_pawn.png"), 5);
    EXPECT_TRUE(isShown("00:00:00"));
    play("C2=5");
    EXPECT_TRUE(showsThePosition());
}

TEST_F(ChessPlay, AMoveAgainstTheRulesIsRefusedAndThePickStays) {
    resume(kTwoPlayers, "4k4/9/9/9/9/9/9/9/4C4/4K4 r");
    // Picks the cannon that stands between the two kings. The arguments are row and then column.
    tap(placeOf(squareAt(4, 7)));
    takeSounds();
    takeHostCalls();
    // A cannon cannot go diagonally, so this is refused without the notice about check.
    tap(placeOf(squareAt(5, 8)));
    EXPECT_FALSE(isShown("str_check.png"));
    // Aside, it would leave the kings facing each other.
    tap(placeOf(squareAt(4, 8)));
    EXPECT_TRUE(isShown("str_check.png"));
    EXPECT_EQ(takeHostCallCount(java::kShowToast.name), 2);
    EXPECT_THAT(takeSounds(), testing::Each("res/gomoku/sounds/effect_wrong.wav"));
    wait(0.3);
    EXPECT_FALSE(isShown("str_check.png"));

    // The cannon is not picked again: this move succeeds only because the two refusals left it
    // picked. It stays on the file, so the kings remain apart.
    tap(placeOf(squareAt(6, 7)));
    awaitTurn();
    EXPECT_EQ(game().getMoveCount(), 2);
    EXPECT_TRUE(showsThePosition());
}

TEST_F(ChessPlay, TapsWhileAPieceSlidesAreIgnored) {
    start(kTwoPlayers);
    tapMove("C2=5");
    takeSounds();
    // Black's horse and a square it could go to. Had the touches counted, they would have made a
    // legal reply and a third count.
    for (const Square square : {squareAt(12, 10), squareAt(10, 9)}) {
        down(placeOf(square));
        up(placeOf(square));
    }
    awaitTurn();
    EXPECT_THAT(takeSounds(), ElementsAre("res/cnchess/sound/go.wav"));
    EXPECT_EQ(game().getMoveCount(), 2);
    EXPECT_TRUE(showsThePosition());
}

TEST_F(ChessPlay, RetractingBringsBackWhatBothSidesCapturedAndDropsThePick) {
    start(kAgainstComputer);
    EXPECT_FALSE(isEnabled("str_retract.png"));
    // The cannon jumps its opposite number and takes the horse, and the rook beside it takes back,
    // so each side loses one piece.
    play("C2+7");
    EXPECT_EQ(countShown("piece_black_knight.png"), 1);
    EXPECT_EQ(countShown("piece_red_cannon.png"), 1);
    EXPECT_FALSE(isEnabled("str_givefirst.png"));

    // Picks a rook that could go one square forward, for the check after the retraction.
    tap(placeOf(squareAt(3, 3)));
    tap("str_retract.png");
    awaitTurn();
    // Taking back covers both plies, the computer's reply and the human's move, so the hash is
    // that of the start again.
    EXPECT_EQ(game().getPosition().zobrist(), PositionStruct(readPosition(kStartPosition)).zobrist());
    EXPECT_TRUE(showsThePosition());
    EXPECT_FALSE(isEnabled("str_retract.png"));
    EXPECT_TRUE(isEnabled("str_menu.png"));

    takeSounds();
    // The square ahead of that rook. A pick that had survived would turn this tap into a move,
    // with its sound.
    tap(placeOf(squareAt(4, 3)));
    EXPECT_THAT(takeSounds(), ElementsAre());
    play("C2=5");
    EXPECT_TRUE(showsThePosition());
}

TEST_F(ChessPlay, RetractOnTheMateBannerUndoesADefeatAndAcceptsAVictory) {
    writeEncoded(kLevelKey, 2);
    resume(kAgainstComputer, "3k5/4P4/4R4/9/9/9/9/8r/7r1/4K4 r");
    // Red's rook leaves the centre, and one black rook mates along the last row while the other
    // holds the row above.
    play("R5=8");
    ASSERT_TRUE(isShown("str_kill.png"));
    tap("str_pause_retrace.png");
    awaitTurn();
    // The defeat is undone by both plies, back to the count of 1 with red to move.
    EXPECT_EQ(game().getMoveCount(), 1);
    EXPECT_TRUE(showsThePosition());

    // Now the rook gives check on the king's file while the pawn guards both squares it could flee
    // to. The same button then has nothing to undo and leads on to the result.
    play("R5=6");
    tap("str_pause_retrace.png");
    EXPECT_TRUE(isShown("str_win.png"));
}

TEST_F(ChessPlay, GivingFirstTurnsTheBoardAndHoldsThroughARestart) {
    start(kAgainstComputer);
    tap("str_givefirst.png");
    awaitTurn();
    EXPECT_FALSE(game().getgetOffensive());
    // The computer has opened as red, and that is the one ply played. With no move of the human's
    // to take back, retracting stays disabled.
    EXPECT_EQ(game().getMoveCount(), 2);
    EXPECT_FALSE(isEnabled("str_givefirst.png"));
    EXPECT_FALSE(isEnabled("str_retract.png"));
    wait(3);
    // The computer's first move sets the clock going, even though the human has not moved yet.
    EXPECT_FALSE(isShown("00:00:00"));

    play("H8+7");
    EXPECT_TRUE(showsThePosition());
    back();
    tap("str_restart.png");
    awaitTurn();
    EXPECT_FALSE(game().getgetOffensive());
    // The sides are kept by the restart, so the computer opens again and the count returns to 2.
    EXPECT_EQ(game().getMoveCount(), 2);
    EXPECT_TRUE(showsThePosition());
}

TEST_F(ChessPlay, WithTheComputerOnRedFromTheStartThePauseButtonWaitsForItsMove) {
    engine::Store::getInstance()->setBool(kHumanIsRedKey, false);
    start(kAgainstComputer);
    EXPECT_FALSE(isEnabled("str_menu.png"));
    EXPECT_FALSE(isEnabled("str_retract.png"));
    // The back key has to respect the disabled pause button as well, or the dialog would open
    // during the computer's turn.
    back();
    EXPECT_FALSE(isShown("暂  停"));

    awaitTurn();
    EXPECT_EQ(game().getPosition().sdPlayer(), Black);
    EXPECT_TRUE(isEnabled("str_menu.png"));
    EXPECT_FALSE(isEnabled("str_retract.png"));
    EXPECT_TRUE(showsThePosition());
}

TEST_F(ChessPlay, RestartingLeavingAndQuittingDoNotWaitForTheComputer) {
    const auto pauseWhileItThinks = [this] {
        tapMove("K5+1");
        // Pressed at once after the touches, so that the pause dialog is already open when the
        // computer begins to think.
        back();
        awaitThinking();
    };
    // The top level makes the search long enough to be interrupted.
    writeEncoded(kLevelKey, kTopLevel);
    start(kAgainstComputer);
    pauseWhileItThinks();
    EXPECT_TRUE(isShown("暂  停"));
    pressNow("str_restart.png");
    // Leaves time for an answer to the abandoned game to turn up. The count of 1 shows that none
    // was played on the new board.
    wait(2);
    EXPECT_EQ(game().getMoveCount(), 1);
    EXPECT_TRUE(isEnabled("str_menu.png"));
    EXPECT_TRUE(showsThePosition());

    pauseWhileItThinks();
    pressNow("str_back_hall.png");
    wait(1);
    EXPECT_TRUE(isInHall());

    start(kAgainstComputer);
    pauseWhileItThinks();
    // Ends the game in the middle of a search. There is no check after it, since the point is that
    // the relaunch comes back.
    relaunch();
}

TEST_F(ChessPlay, TheComputerPlaysFromTheBookAmongTheResources) {
    // The book's records as the resources hold them, read apart from the game.
    std::ifstream file(settings.resourceRoot + "/BOOK.DAT", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // The division drops an incomplete record at the end, and the copy takes just the bytes of
    // whole ones.
    std::vector<BookRecord> book(bytes.size() / sizeof(BookRecord));
    std::memcpy(book.data(), bytes.data(), book.size() * sizeof(BookRecord));
    // A missing or nearly empty file is caught here, before the comparisons below rely on its
    // records.
    ASSERT_GE(book.size(), 500u) << "the resources hold the book";
    // Whether the book holds `move` for the position, or else its mirror for the mirrored position.
    const auto isBookMove = [&book](const PositionStruct& position, Move move) {
        // The position itself is asked first. Its mirror counts only when the book has no record
        // for the position, so the first lock that is found decides.
        for (const auto& asked : {std::pair(position.zobrist().lock1, move),
                                  std::pair(position.Mirror().zobrist().lock1, mirroredMove(move))}) {
            const auto lock = asked.first;
            const Move reply = asked.second;
            const auto isOfPosition = [lock](const BookRecord& record) { return record.lock == lock; };
            if (std::ranges::any_of(book, isOfPosition)) {
                return std::ranges::any_of(book, [&](const BookRecord& record) {
                    // A record of weight 0 does not count, because such a move is not drawn.
                    return isOfPosition(record) && record.move == reply && record.weight > 0;
                });
            }
        }
        return false;
    };

    start(kAgainstComputer);
    EXPECT_EQ(game().getBookSize(), static_cast<int>(book.size()));
    play("C2=5");
    // play has waited for the human's turn, so the last move is the computer's reply.
    EXPECT_TRUE(isBookMove(opening("C2=5"), game().getPosition().lastMove().move)) << "black's answer";

    // A new start, and a new game, with the computer on red: the book is read again, and it opens from it.
    relaunch();
    start(kAgainstComputer);
    tap("str_givefirst.png");
    awaitTurn();
    ASSERT_EQ(game().getMoveCount(), 2);
    EXPECT_TRUE(isBookMove(opening(), game().getPosition().lastMove().move)) << "red's opening";
    // The same size after the relaunch shows that the book was loaded whole a second time.
    EXPECT_EQ(game().getBookSize(), static_cast<int>(book.size()));
}

}  // namespace
}  // namespace nqcnchess
