// How pieces get about, as differences of squares.
#pragma once

#include <array>

namespace nqcnchess {

inline constexpr std::array kStraightSteps = {-16, -1, +1, +16};
inline constexpr std::array kDiagonalSteps = {-17, -15, +15, +17};

/// Two knight's jumps, and the square that must be empty for either.
struct KnightPaths {
    int leg;
    std::array<int, 2> jumps;
};

/// Seen from the knight.
inline constexpr KnightPaths kKnightJumps[] = {
    {-16, {-33, -31}}, {-1, {-18, +14}}, {+1, {-14, +18}}, {+16, {+31, +33}}};
/// Seen from the square that it attacks.
inline constexpr KnightPaths kKnightAttacks[] = {
    {-17, {-33, -18}}, {-15, {-31, -14}}, {+15, {+14, +31}}, {+17, {+18, +33}}};

}  // namespace nqcnchess
