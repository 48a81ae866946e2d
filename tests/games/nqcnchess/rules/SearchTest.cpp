/*
 * Runs the computer's move search and its opening book on small positions whose right answer is
 * known. The fixture owns one Search, which is kept across the calls of a test, and feeds it a
 * clock that moves only when it is read, so results do not depend on the speed of the machine. A
 * book is compiled from lines of text into bytes and loaded from them, then handed to the search
 * or asked directly. A result of depth 0 tells that the move came from the book.
 */
#include <fstream>
#include <map>

#include "Positions.h"
#include "cnchess_book/BookCompiler.h"
#include "games/nqcnchess/rules/PuzzleTable.h"
#include "games/nqcnchess/rules/Scores.h"
#include "games/nqcnchess/rules/Search.h"
#include "support/EngineTest.h"

namespace nqcnchess {
namespace {

using Book = std::shared_ptr<const OpeningBook>;

// Each line is a weight and then the moves of a game. Going through toBytes makes the tests cover
// the loading of the file format too.
Book bookOf(const std::string& lines) {
    std::istringstream stream(lines);
    return std::make_shared<OpeningBook>(OpeningBook::toBytes(compileBook(stream)));
}

Move moveIn(PositionStruct position, std::string_view text) {
    return parseMove(position, text);
}

class ChessSearch : public testing::Test {
protected:
    Search::Result choose(const PositionStruct& position, int level, const Book& book = {}) {
        // A new seed for each call varies the random choices within a test, yet the sequence is
        // the same in each run.
        return search.searchMain({position, level, ++seed, book});
    }

    double secondsPerReading = 0;
    double now = 0;
    unsigned seed = 0;
    // Declared after the fields that its clock uses, so that they are initialised before it and
    // outlive it.
    Search search{[this] { return now += secondsPerReading; }};
};

TEST_F(ChessSearch, FindsForcedMatesAndStopsDeepeningAtThem) {
    const std::pair<const char*, int> kMates[] = {
        {"4k4/R8/9/9/9/9/9/9/8R/3K5 r", 1},
        {"3k5/9/4P4/9/9/9/9/9/9/4K4 r", 1},  // by stalemate
        {"4k4/9/9/9/9/9/9/1R7/R8/3K5 r", 3},
        {"3k5/r8/1r7/9/9/9/9/9/9/4K4 b", 3},
    };
    for (const auto& [text, plies] : kMates) {
        SCOPED_TRACE(text);
        PositionStruct position = positionOf(text);
        const Search::Result result = choose(position, kTopLevel);
        // A mate further off scores less, by one for each ply, so that a quicker one is preferred.
        EXPECT_EQ(result.score, kMateScore - plies);
        EXPECT_LE(result.depth, plies + 1);
        // The same search plays both sides, so the mate must also stand up to the loser's replies
        // and arrive in exactly that many plies.
        for (int ply = 0; ply < plies; ++ply) ASSERT_TRUE(position.MakeMove(choose(position, 3).bestMove));
        EXPECT_TRUE(position.IsMate());
    }
}

TEST_F(ChessSearch, OnlyTheLowestLevelTakesAGuardedHorseWithItsRook) {
    const PositionStruct position = positionOf("r4k3/9/9/n8/9/9/9/9/9/R2K5 r");
    const Move grab = moveIn(position, "R9+6");
    // At level 0 the search looks one ply ahead and sees the horse fall, but not the rook on the
    // same file that takes back.
    EXPECT_EQ(choose(position, 0).bestMove, grab);
    for (const int level : {1, 2, 3}) EXPECT_NE(choose(position, level).bestMove, grab) << level;
}

TEST_F(ChessSearch, DoesNotTakePerpetualCheckForAWayToDraw) {
    // Red is far behind, and would be glad of a draw.
    const PositionStruct position = positionOf("4k4/9/9/9/9/9/9/6ncc/R8/3K5 r", "R9+8 K5+1 R9-1 K5-1");
    // This would bring back the position after the first check, in which a search that scored any
    // repetition as a draw would take refuge.
    EXPECT_NE(choose(position, 2).bestMove, moveIn(position, "R9+1"));
}

TEST_F(ChessSearch, DeepensToItsLevelsLimitUnlessASecondHasPassed) {
    // The limits are 1, 2 and 4 plies. With no time added per reading, the clock cannot cut these
    // searches short.
    for (const int level : {0, 1, 2}) EXPECT_EQ(choose(opening(), level).depth, 1 << level);
    secondsPerReading = 0.4;
    // The readings run 0.4, 0.8, 1.2, 1.6, so the fourth is the first to lie more than a second
    // after the first.
    EXPECT_EQ(choose(opening(), kTopLevel).depth, 3);
}

TEST_F(ChessSearch, PlaysAnOnlyMoveWithoutThinking) {
    const PositionStruct position = positionOf("R3k4/9/9/9/9/9/9/9/9/3K5 b");
    const Search::Result result = choose(position, kTopLevel);
    EXPECT_EQ(result.bestMove, moveIn(position, "K5+1"));
    EXPECT_EQ(result.nodes, 0);
}

TEST_F(ChessSearch, AnswersEveryPuzzleLegally) {
    for (const PuzzleEntry& puzzle : puzzleTable) {
        PositionStruct position = positionOf(puzzle.position);
        for (int ply = 0; ply < 2 && !position.IsMate(); ++ply) {
            const Move move = choose(position, 2).bestMove;
            // LegalMove has to be asked before MakeMove changes the position. The && keeps that
            // order and does not play a move that is refused.
            ASSERT_TRUE(position.LegalMove(move) && position.MakeMove(move)) << puzzle.name;
        }
    }
}

TEST_F(ChessSearch, ForgetsWhatItsEarlierSearchesLearnt) {
    const PositionStruct position = opening("C2=5 H8+7");
    Search fresh{[] { return 0.0; }};
    const Search::Result first = fresh.searchMain({position, 3, 1});
    for (const PuzzleEntry& puzzle : puzzleTable) choose(positionOf(puzzle.position), 2);
    choose(position, 2);
    // Calls searchMain directly to repeat seed 1, which choose would have replaced. Equal node
    // counts show that nothing left over from the other searches shortened this one.
    const Search::Result again = search.searchMain({position, 3, 1});
    EXPECT_EQ(again.bestMove, first.bestMove);
    EXPECT_EQ(again.score, first.score);
    EXPECT_EQ(again.nodes, first.nodes);
}

TEST_F(ChessSearch, TakesTheBooksMoveOrItsMirrorUnlessItWouldEndTheGameByRepetition) {
    const Book book = bookOf("1 H2+1 H8+9 H1-2 H9-8");
    // The third case is the mirror of the book's first move: file 2 becomes 10 - 2 = 8 and file 1
    // becomes 9, so the reply H8+9 is turned into H2+1.
    for (const auto& [moves, reply] : {std::pair{"", "H2+1"}, {"H2+1", "H8+9"}, {"H8+9", "H2+1"}}) {
        const Search::Result result = choose(opening(moves), 1, book);
        EXPECT_EQ(result.bestMove, moveIn(opening(moves), reply)) << moves;
        EXPECT_EQ(result.depth, 0);
    }

    PositionStruct position = opening("H2+1 H8+9 H1-2");
    play(position, "H9-8 H2+1 H8+9 H1-2");
    // The book's H9-8 would bring the start back for the second time here, which is still allowed.
    // Four plies later it would be the third, so the search takes over at level 1's depth of 2.
    EXPECT_EQ(choose(position, 1, book).depth, 0);
    play(position, "H9-8 H2+1 H8+9 H1-2");
    EXPECT_EQ(choose(position, 1, book).depth, 2);
}

TEST(OpeningBook, DrawsByWeight) {
    const Book book = bookOf("3 C2=5\n# a comment\n\n1 P7+1\n0 E3+5\n9 P1+1? H8+7");
    std::mt19937 random(1);
    std::map<Move, int> counts;
    for (int draw = 0; draw < 1000; ++draw) ++counts[book->searchBook(opening(), random)];
    // Neither the move of weight 0 nor the one marked with a question mark may be drawn. The size
    // is checked first, because looking up a missing move in the map would add it.
    EXPECT_EQ(counts.size(), 2);
    EXPECT_NEAR(counts[moveIn(opening(), "C2=5")], 750, 50);
    EXPECT_NEAR(counts[moveIn(opening(), "P7+1")], 250, 50);
}

TEST(OpeningBook, ADamagedFileGivesNoMove) {
    std::mt19937 random(1);
    const PositionStruct position = opening("C2=5");
    for (const PositionStruct& recorded : {position, position.Mirror()}) {
        const std::uint32_t lock = recorded.zobrist().lock1;
        // The lock matches, so what has to be refused is the move itself. The last one names two
        // real corner squares, but pieces stand between them.
        const BookRecord records[] = {{lock, 0, 5}, {lock, 0xFFFF, 5}, {lock, 0x0F0F, 5}, {lock, moveOf(195, 51), 5}};
        EXPECT_EQ(OpeningBook(OpeningBook::toBytes(records)).searchBook(position, random), kNoMove);
    }
    std::string noise(8000, 0);
    for (char& byte : noise) byte = static_cast<char>(random());
    EXPECT_EQ(OpeningBook(noise).searchBook(position, random), kNoMove);
    // Seven characters hold no whole record, and the longer text has more than the book takes in,
    // so loading stops at kCapacity.
    EXPECT_EQ(OpeningBook("7 bytes").bookSize(), 0);
    EXPECT_EQ(OpeningBook(std::string(200'000, 'x')).bookSize(), OpeningBook::kCapacity);
}

TEST(OpeningBook, TheCompilerRefusesWhatCannotBePlayed) {
    // The first line takes a cannon with no piece to jump over, the second lacks its weight, and
    // the third ends in a move that fits either of two cannons on file 5.
    for (const char* line : {"1 C2=5 C2+5", "C2=5", "1 C2=5 C8=5 C5+4 A4+5 C8=5 H8+7 C5-1"}) {
        EXPECT_THROW(bookOf(line), std::runtime_error) << line;
    }
}

TEST(OpeningBook, TheShippedOneOpensForRedAndAnswersTheUsualFirstMovesOnEitherWing) {
    std::ifstream file(resourceRoot() + "/BOOK.DAT", std::ios::binary);
    const OpeningBook book(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_GE(book.bookSize(), 500);
    std::mt19937 random(1);
    // After the empty entry for Red's own opening, the first moves come in mirrored pairs, except
    // that the empty one is its own mirror.
    for (const char* first : {"", "C2=5", "C8=5", "E3+5", "E7+5", "P7+1", "P3+1", "H2+3", "H8+7", "C2=6", "C8=6"}) {
        EXPECT_NE(book.searchBook(opening(first), random), kNoMove) << first;
    }
}

}  // namespace
}  // namespace nqcnchess
