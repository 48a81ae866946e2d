// Weighted replies to known positions. Its file is a plain array of records, little-endian and sorted by lock.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/nqcnchess/rules/PositionStruct.h"

namespace nqcnchess {

struct BookRecord {
    std::uint32_t lock = 0;  ///< The position's `lock1`.
    std::uint16_t move = kNoMove;
    std::uint16_t weight = 0;
};

class OpeningBook {
public:
    static constexpr std::size_t kCapacity = 16'384;

    /// Takes the whole records of a file, as many as it has room for.
    explicit OpeningBook(std::string_view bytes = {});
    /// The file that holds `records`, in their order.
    static std::string toBytes(std::span<const BookRecord> records);

    int bookSize() const { return static_cast<int>(book_.size()); }
    /// Draws by weight among the replies to the position, or else to its mirror. `LegalMove` accepts the move, which
    /// may be none.
    Move searchBook(const PositionStruct& position, std::mt19937& random) const;

private:
    std::span<const BookRecord> recordsOf(const PositionStruct& position) const;

    std::vector<BookRecord> book_;
};

}  // namespace nqcnchess
