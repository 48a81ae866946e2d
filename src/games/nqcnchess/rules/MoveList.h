// The moves of one position, kept on the stack.
#pragma once

#include <array>

#include "games/nqcnchess/rules/Board.h"

namespace nqcnchess {

class MoveList {
public:
    /// More than a full army can ever have.
    static constexpr int kCapacity = 128;

    void add(Move move) { moves_[size_++] = move; }

    int size() const { return size_; }
    Move operator[](int index) const { return moves_[index]; }
    const Move* begin() const { return moves_.data(); }
    const Move* end() const { return moves_.data() + size_; }

    /// Puts the moves of greatest `keyOf` first; equals keep their order. Unlike a stable sort of the library's, it
    /// allocates nothing.
    void sortDescending(auto keyOf) {
        std::array<int, kCapacity> keys;
        for (int sorted = 0; sorted < size_; ++sorted) {
            const Move move = moves_[sorted];
            const int key = keyOf(move);
            int place = sorted;
            for (; place > 0 && keys[place - 1] < key; --place) {
                keys[place] = keys[place - 1];
                moves_[place] = moves_[place - 1];
            }
            keys[place] = key;
            moves_[place] = move;
        }
    }

private:
    std::array<Move, kCapacity> moves_;
    int size_ = 0;
};

}  // namespace nqcnchess
