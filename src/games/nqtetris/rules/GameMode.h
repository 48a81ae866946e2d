// The four ways to play. Their numbers are stored.
#pragma once

namespace nqtetris {

enum class GAME_MODE {
    None = -1,
    Classic,
    Grow,    ///< Rows with holes rise from the floor.
    Move,    ///< Every row turns one column to the left after each piece.
    Expand,  ///< All eighteen shapes are dealt.
};

inline constexpr int kModeCount = 4;

}  // namespace nqtetris
