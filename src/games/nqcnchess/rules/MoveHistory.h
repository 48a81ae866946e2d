// Which moves have proved best so far in a search, so that they are tried early.
#pragma once

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "games/nqcnchess/rules/Board.h"

namespace nqcnchess {

/// No search goes further from its root.
inline constexpr int kMaxDistance = 64;

class MoveHistory {
public:
    /// The last two different moves that were best at one distance from the root.
    using Killers = std::array<Move, 2>;

    /// Forgets everything. The first call takes the memory.
    void clear() {
        history_.resize(kMoveCount);
        // In one call rather than a loop, whose every step the fuzzing build would trace.
        std::memset(history_.data(), 0, history_.size() * sizeof(history_[0]));
        killers_ = {};
    }

    void credit(Move move, int depth, int distance) {
        history_[move] += depth * depth;
        auto& [first, second] = killers_[distance];
        if (first != move) second = std::exchange(first, move);
    }

    const Killers& killers(int distance) const { return killers_[distance]; }

    /// An order for `MoveList::sortDescending`.
    auto byHistoryDescending() const {
        return [this](Move move) { return history_[move]; };
    }

private:
    std::vector<int> history_;
    std::array<Killers, kMaxDistance> killers_{};
};

}  // namespace nqcnchess
