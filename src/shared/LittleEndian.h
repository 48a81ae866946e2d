// The 32-bit integers of stored records, which are little-endian on every machine.
#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

inline void appendInt32(std::vector<std::uint8_t>& bytes, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// The caller has checked the record's size.
inline std::int32_t int32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    assert(offset + sizeof(std::int32_t) <= bytes.size());
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{bytes[offset++]} << shift;
    return static_cast<std::int32_t>(value);
}
