/*
 * Finds a move for the requested position, and keeps its score, depth and node count in result_.
 * searchMain asks the book first, then calls searchRoot with a depth that grows by one each time;
 * below it SearchFull looks at the replies, and SearchQuiesc plays on where the depth runs out.
 * They share the one pos_, so a move or pass made there must be undone before the method returns.
 * Scores belong to the side to move, so each call swaps and negates the window and negates the
 * result.
 */
#include "games/nqcnchess/rules/Search.h"

#include <algorithm>

#include "games/nqcnchess/rules/Scores.h"
#include "games/nqcnchess/rules/SortStruct.h"

namespace nqcnchess {
namespace {

constexpr double kSecondsToThink = 1;
constexpr int kNullMoveReduction = 3;
constexpr unsigned kNoiseRange = 8;
/// Below any score that a move can have.
constexpr int kNoScore = -kMateScore;

static_assert(1 << kTopLevel <= kMaxDistance);

/// The greatest victim first, and of its attackers the least.
auto byCaptureValueDescending(const PositionStruct& position) {
    // Worths differ by 4 at most, so the factor 8 puts the better victim first whatever takes it:
    // 4 taken by 5 gives 27, but 3 taken by 1 only 23.
    static constexpr int kWorth[kKindCount] = {5, 1, 1, 3, 4, 3, 2};
    return [&position](Move capture) {
        const auto worthOn = [&](Square square) { return kWorth[kindOf(position.pieceAt(square))]; };
        return 8 * worthOn(destinationOf(capture)) - worthOn(sourceOf(capture));
    };
}

}  // namespace

Search::Result Search::searchMain(const Request& request, std::stop_token stop) {
    const double start = clock_();
    pos_ = request.position;
    // The depth limit and the mate scores count plies from here.
    pos_.markRoot();
    depthLimit_ = 1 << request.level;
    random_.seed(request.seed);
    stop_ = std::move(stop);

    if (const Move move = request.book ? chooseBookMove(*request.book) : kNoMove) return {move};

    const MoveList moves = pos_.playableMoves();
    if (moves.size() == 0) return {};
    // Stands in until searchRoot has a score, and is the first move tried at depth 1.
    result_ = {moves[moves.size() - 1]};
    if (moves.size() == 1) return result_;

    hashTable_.clear();
    history_.clear();
    while (result_.depth < depthLimit_ && !stop_.stop_requested()) {
        result_.score = searchRoot(++result_.depth);
        if (isDecisive(result_.score) || clock_() - start > kSecondsToThink) break;
    }
    return result_;
}

// Plays the move on pos_ and takes it back, to refuse one that would end the game by repetition;
// the search then decides instead.
Move Search::chooseBookMove(const OpeningBook& book) {
    const Move move = book.searchBook(pos_, random_);
    if (move == kNoMove || !pos_.MakeMove(move)) return kNoMove;
    const bool repeats = pos_.RepStatus(kRecurrencesThatEnd) != 0;
    pos_.UndoMakeMove();
    return repeats ? kNoMove : move;
}

int Search::searchRoot(int depth) {
    int best = kNoScore;
    SortStruct moves(pos_, history_, result_.bestMove);
    while (const Move move = moves.Next()) {
        if (!pos_.MakeMove(move)) continue;
        const int rest = depthAfterMove(depth);
        // Once there is a best score, a window one point wide asks whether this move beats it, and
        // only then is the move searched for its true score.
        const bool mayBeBetter = best == kNoScore || -SearchFull(-best - 1, -best, rest, false) > best;
        const int score = mayBeBetter ? -SearchFull(-kMateScore, -best, rest, true) : best;
        pos_.UndoMakeMove();

        if (score > best) {
            result_.bestMove = move;
            // The noise shifts the bar for later moves: a 30 with noise 5 is beaten only by 36 or
            // more. Decisive scores stay exact, since they count plies.
            best = std::abs(score) < kWinThreshold ? score + drawNoise() : score;
        }
    }
    hashTable_.RecordHash(pos_, Bound::Exact, best, depth, result_.bestMove);
    history_.credit(result_.bestMove, depth, pos_.distance());
    return best;
}

int Search::SearchFull(int alpha, int beta, int depth, bool noNull) {
    if (depth <= 0) return SearchQuiesc(alpha, beta);
    if (const auto score = visitNode()) return *score;

    const HashTable::Probe known = hashTable_.ProbeHash(pos_, alpha, beta, depth);
    if (known.score) return *known.score;

    // If the side to move can pass and still reach beta, the node is cut off without trying a
    // move. The reply has noNull set, so two passes never follow each other; at depth 4 it is
    // searched to depth 1.
    if (!noNull && !pos_.InCheck() && pos_.NullOkay()) {
        pos_.NullMove();
        const int score = -SearchFull(-beta, 1 - beta, depth - kNullMoveReduction, true);
        pos_.UndoNullMove();
        if (score >= beta) return score;
    }

    int best = kNoScore;
    Move bestMove = kNoMove;
    SortStruct moves(pos_, history_, known.move);
    while (const Move move = moves.Next()) {
        if (!pos_.MakeMove(move)) continue;
        // After the first move a narrow window asks only whether this one is better.
        const int rest = depthAfterMove(depth);
        const bool isFirst = best == kNoScore;
        // With alpha 20 and beta 50, a later move is first searched between 20 and 21; if it
        // scores 30, it is searched again between 20 and 50.
        int score = -SearchFull(isFirst ? -beta : -alpha - 1, -alpha, rest, false);
        if (!isFirst && score > alpha && score < beta) score = -SearchFull(-beta, -alpha, rest, false);
        pos_.UndoMakeMove();

        best = std::max(best, score);
        if (score <= alpha) continue;
        bestMove = move;
        if (score >= beta) break;
        alpha = score;
    }
    // No move was accepted. Mate at distance 2 scores -9998 and at distance 4 -9996, so a loss is
    // put off and a win is hurried.
    if (best == kNoScore) return pos_.distance() - kMateScore;

    // Without a bestMove nothing rose above alpha, so best is only a ceiling.
    const Bound flag = !bestMove ? Bound::Upper : best >= beta ? Bound::Lower : Bound::Exact;
    hashTable_.RecordHash(pos_, flag, best, depth, bestMove);
    if (bestMove) history_.credit(bestMove, depth, pos_.distance());
    return best;
}

int Search::SearchQuiesc(int alpha, int beta) {
    if (const auto score = visitNode()) return *score;

    // Out of check the side to move may keep what it has, and tries only captures.
    const bool isQuiet = !pos_.InCheck();
    // In check there is no keeping what one has: every move is tried, and if none is accepted best
    // is still kNoScore, which the return turns into a mate score.
    int best = isQuiet ? pos_.Evaluate() : kNoScore;
    if (best >= beta) return best;

    MoveList moves = pos_.GenerateMoves(isQuiet);
    if (isQuiet) {
        moves.sortDescending(byCaptureValueDescending(pos_));
    } else {
        moves.sortDescending(history_.byHistoryDescending());
    }
    for (const Move move : moves) {
        if (!pos_.MakeMove(move)) continue;
        best = std::max(best, -SearchQuiesc(-beta, -std::max(alpha, best)));
        pos_.UndoMakeMove();
        if (best >= beta) break;
    }
    return best == kNoScore ? pos_.distance() - kMateScore : best;
}

inline std::optional<int> Search::visitNode() {
    ++result_.nodes;
    if (const int status = pos_.RepStatus(1)) return pos_.RepValue(status);
    // A check costs no depth, so a long run of checks is ended by the distance and not by the
    // depth.
    if (pos_.distance() == depthLimit_ || stop_.stop_requested()) return pos_.Evaluate();
    return std::nullopt;
}

int Search::drawNoise() {
    const auto draw = [this] { return static_cast<int>(random_() % kNoiseRange); };
    // Two draws of 0 to 7 give -7 to 7, small values most often. Separate statements fix their
    // order, so a seed repeats its noise.
    const int gain = draw();
    return gain - draw();
}

}  // namespace nqcnchess
