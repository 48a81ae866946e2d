// What a search has learnt about the positions that it met.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/nqcnchess/rules/PositionStruct.h"

namespace nqcnchess {

/// How a score stands to the position's true one.
enum class Bound : std::uint8_t { None, Upper, Lower, Exact };

class HashTable {
public:
    struct Probe {
        Move move = kNoMove;       ///< The one to try first.
        std::optional<int> score;  ///< If the position need not be searched.
    };

    /// Empties it. The first call takes the memory; most later ones only mark the records as of an earlier search,
    /// which then read as empty, so that a short search does not pay for the whole table.
    void clear() {
        if (records_.empty() || ++generation_ == 0) records_.assign(kSize, {});
    }

    void RecordHash(const PositionStruct& position, Bound flag, int value, int depth, Move move);
    Probe ProbeHash(const PositionStruct& position, int alpha, int beta, int depth);

private:
    static constexpr std::uint32_t kSize = 1 << 20;

    struct HashRecord {
        std::uint8_t depth;
        Bound flag;
        std::int16_t value;  ///< A decisive one counts its plies from this position, not from the root.
        std::uint16_t move;
        std::uint16_t generation;  ///< Of the clearing that it followed. One of an earlier one reads as empty.
        std::uint32_t lock0;
        std::uint32_t lock1;
    };

    /// The record for the position, or an empty one.
    HashRecord& recordOf(const PositionStruct& position);

    std::vector<HashRecord> records_;
    std::uint16_t generation_ = 0;
};

}  // namespace nqcnchess
