// The rules that end a game.
#pragma once

#include <optional>

#include "games/nqcnchess/rules/PositionStruct.h"

namespace nqcnchess {

struct Verdict {
    enum class Reason { Mate, PerpetualCheck, Repetition, MoveLimit };

    Reason reason;
    std::optional<Side> loser;  ///< Nobody in a draw.

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

/// None while the game goes on. The position is left as it was.
std::optional<Verdict> judge(PositionStruct& position);

}  // namespace nqcnchess
