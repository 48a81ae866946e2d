// The RC4 stream of an all-zero key. It is no secret: it only makes hash keys that are the same in every build, which
// the opening book counts on.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace nqcnchess {

class RC4Struct {
public:
    constexpr RC4Struct() {
        std::iota(s_.begin(), s_.end(), 0);
        std::uint8_t j = 0;
        for (std::uint8_t& entry : s_) {
            j += entry;
            std::swap(entry, s_[j]);
        }
    }

    constexpr std::uint8_t NextByte() {
        y_ += s_[++x_];
        std::swap(s_[x_], s_[y_]);
        return s_[static_cast<std::uint8_t>(s_[x_] + s_[y_])];
    }

    /// Four bytes, the lowest first.
    constexpr std::uint32_t NextLong() {
        std::uint32_t word = 0;
        for (int shift = 0; shift < 32; shift += 8) word |= std::uint32_t{NextByte()} << shift;
        return word;
    }

private:
    std::array<std::uint8_t, 256> s_{};
    std::uint8_t x_ = 0;
    std::uint8_t y_ = 0;
};

}  // namespace nqcnchess
