/*
 * Copies book records out of a file's bytes, finds those of a position by binary search and draws
 * one of their moves by weight. The search holds only while the records stay sorted by lock.
 */
#include "games/nqcnchess/rules/OpeningBook.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace nqcnchess {

static_assert(sizeof(BookRecord) == 8 && std::endian::native == std::endian::little, "records are copied as they lie");

// The division drops an incomplete record at the end: 20 bytes give 2 records.
OpeningBook::OpeningBook(std::string_view bytes) : book_(std::min(bytes.size() / sizeof(BookRecord), kCapacity)) {
    // An empty view may hold a null pointer, which `memcpy` must not get even for zero bytes.
    if (!book_.empty()) std::memcpy(book_.data(), bytes.data(), std::span(book_).size_bytes());
}

std::string OpeningBook::toBytes(std::span<const BookRecord> records) {
    return {reinterpret_cast<const char*>(records.data()), records.size_bytes()};
}

std::span<const BookRecord> OpeningBook::recordsOf(const PositionStruct& position) const {
    const std::uint32_t lock = position.zobrist().lock1;
    const auto first = std::ranges::lower_bound(book_, lock, {}, &BookRecord::lock);
    return {first, std::find_if(first, book_.end(), [lock](const BookRecord& record) { return record.lock != lock; })};
}

Move OpeningBook::searchBook(const PositionStruct& position, std::mt19937& random) const {
    std::span<const BookRecord> records = recordsOf(position);
    const bool isMirrored = records.empty();
    // The mirror is asked only if the position has no record at all. Its moves are then mirrored
    // back to fit the real board.
    if (isMirrored) records = recordsOf(position.Mirror());

    MoveList replies;
    std::array<int, MoveList::kCapacity> weights;
    int total = 0;
    for (const BookRecord& record : records) {
        const Move move = isMirrored ? mirroredMove(record.move) : record.move;
        // Another position may have the same lock.
        if (!position.LegalMove(move) || replies.size() == MoveList::kCapacity) continue;
        total += weights[replies.size()] = record.weight;
        replies.add(move);
    }
    // Covers no records, no legal move and weights that are all zero; the remainder below needs a
    // divisor.
    if (total == 0) return kNoMove;

    int chosen = 0;
    // With weights 5, 3 and 2, a lot of 6 passes the first, becomes 1 and stops at the second. A
    // weight of 0 is never drawn.
    for (int lot = static_cast<int>(random() % total); lot >= weights[chosen];) lot -= weights[chosen++];
    return replies[chosen];
}

}  // namespace nqcnchess
