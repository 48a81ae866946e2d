// The hash of a position: the exclusive-or of one such triple for each piece on its square, and one for black to move.
#pragma once

#include <cstdint>

#include "games/nqcnchess/rules/RC4Struct.h"

namespace nqcnchess {

struct ZobristStruct {
    std::uint32_t key = 0;    ///< Finds a slot of the hash table, and tells repetitions.
    std::uint32_t lock0 = 0;  ///< With `lock1`, confirms the slot.
    std::uint32_t lock1 = 0;  ///< Also finds the position in the opening book.

    constexpr void InitRC4(RC4Struct& stream) { *this = {stream.NextLong(), stream.NextLong(), stream.NextLong()}; }

    constexpr void Xor(const ZobristStruct& other) {
        key ^= other.key;
        lock0 ^= other.lock0;
        lock1 ^= other.lock1;
    }

    friend constexpr bool operator==(const ZobristStruct&, const ZobristStruct&) = default;
};

}  // namespace nqcnchess
