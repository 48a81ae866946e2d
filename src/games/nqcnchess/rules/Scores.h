// The landmarks of the scale on which positions are scored, always for the side to move.
#pragma once

namespace nqcnchess {

/// Less the plies that it takes.
inline constexpr int kMateScore = 10'000;
/// For a game that the other side forfeits by perpetual check, less the plies that it takes.
inline constexpr int kBanScore = 9'900;
/// Any score beyond this is a forced win.
inline constexpr int kWinThreshold = 9'800;

constexpr bool isDecisive(int score) {
    return score > kWinThreshold || score < -kWinThreshold;
}

}  // namespace nqcnchess
