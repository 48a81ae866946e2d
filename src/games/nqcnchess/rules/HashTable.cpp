/*
 * Keeps one search result per slot and hands it back when the same position is met again. The key
 * picks the slot, and the two locks tell apart the positions that share it. `clear` has to be
 * called before the first use, since it takes the memory.
 */
#include "games/nqcnchess/rules/HashTable.h"

#include <cstdlib>

#include "games/nqcnchess/rules/Scores.h"

namespace nqcnchess {

// A score from perpetual check depends on the way by which the position was reached, so only its move is of use.

HashTable::HashRecord& HashTable::recordOf(const PositionStruct& position) {
    HashRecord& record = records_[position.zobrist().key % kSize];
    if (record.generation != generation_) record = {.generation = generation_};
    return record;
}

void HashTable::RecordHash(const PositionStruct& position, Bound flag, int value, int depth, Move move) {
    const ZobristStruct& zobrist = position.zobrist();
    HashRecord& record = recordOf(position);
    // The deeper result keeps the slot, even against another position. At equal depth the newer
    // one wins.
    if (record.depth > depth) return;
    if (isDecisive(value)) {
        if (move == kNoMove && std::abs(value) <= kBanScore) return;
        // A win 7 plies from the root, found at distance 3, is stored as 4 plies away. Met again
        // at distance 5, it reads as 9 from the root.
        value += value > 0 ? position.distance() : -position.distance();
    }
    record = {.depth = static_cast<std::uint8_t>(depth),
              .flag = flag,
              .value = static_cast<std::int16_t>(value),
              .move = static_cast<std::uint16_t>(move),
              .generation = generation_,
              .lock0 = zobrist.lock0,
              .lock1 = zobrist.lock1};
}

HashTable::Probe HashTable::ProbeHash(const PositionStruct& position, int alpha, int beta, int depth) {
    const ZobristStruct& zobrist = position.zobrist();
    const HashRecord& record = recordOf(position);
    if (record.lock0 != zobrist.lock0 || record.lock1 != zobrist.lock1) return {};

    int value = record.value;
    // A decisive score skips the depth test, since searching deeper would not undo it.
    if (isDecisive(value)) {
        if (std::abs(value) < kBanScore) return {record.move};
        value -= value > 0 ? position.distance() : -position.distance();
    } else if (record.depth < depth) {
        return {record.move};
    }

    // A bound helps only if it already falls outside the window: with beta at 50, a lower bound of
    // 60 ends the search and one of 40 does not.
    const bool cutsOff = record.flag == Bound::Exact || (record.flag == Bound::Lower && value >= beta) ||
                         (record.flag == Bound::Upper && value <= alpha);
    if (!cutsOff || value <= -kMateScore) return {record.move};
    return {record.move, value};
}

}  // namespace nqcnchess
