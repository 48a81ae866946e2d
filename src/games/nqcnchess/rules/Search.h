// The computer's choice of a move: from the book, or else by an iteratively deepened principal-variation search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <stop_token>

#include "games/nqcnchess/rules/HashTable.h"
#include "games/nqcnchess/rules/MoveHistory.h"
#include "games/nqcnchess/rules/OpeningBook.h"

namespace nqcnchess {

/// A level looks twice as far as the one below it, from one ply at level 0.
inline constexpr int kTopLevel = 6;

class Search {
public:
    /// Seconds. It is read between iterations: none is begun after the first second, but one begun is finished.
    using Clock = std::function<double()>;

    struct Request {
        PositionStruct position;
        int level = 0;
        unsigned seed = 0;
        std::shared_ptr<const OpeningBook> book;  ///< May be null.
    };

    struct Result {
        Move bestMove = kNoMove;  ///< None only if the side to move has no move.
        int score = 0;
        int depth = 0;  ///< 0 for a book move and for a forced one.
        std::int64_t nodes = 0;
    };

    explicit Search(Clock clock) : clock_(std::move(clock)) {}

    /// Once `stop` is requested it returns at once, with a result that is worth nothing.
    Result searchMain(const Request& request, std::stop_token stop = {});

private:
    Move chooseBookMove(const OpeningBook& book);
    int searchRoot(int depth);
    int SearchFull(int alpha, int beta, int depth, bool noNull);
    int SearchQuiesc(int alpha, int beta);

    /// Counts a node, and scores it if the search ends there whatever depth is left.
    std::optional<int> visitNode();
    /// The depth that is left after the move just made: a check costs none.
    int depthAfterMove(int depth) const { return pos_.InCheck() ? depth : depth - 1; }
    /// A few points either way, so that the computer does not always play the same game.
    int drawNoise();

    Clock clock_;
    HashTable hashTable_;
    MoveHistory history_;

    PositionStruct pos_{Diagram{}};
    int depthLimit_ = 0;
    std::mt19937 random_;
    std::stop_token stop_;
    Result result_;
};

}  // namespace nqcnchess
