// The names of the pieces, by piece code.
#pragma once

#include <array>
#include <string_view>

#include "games/nqcnchess/rules/Board.h"

namespace nqcnchess {

// clang-format off
inline constexpr std::array<std::string_view, kCodeCount> pieceNameCn = {
    " ",  " ",  " ",  " ",  " ",  " ",  " ",  " ",
    "帅", "仕", "相", "马", "车", "炮", "兵", " ",
    "将", "士", "象", "馬", "車", "砲", "卒", " ",
};

inline constexpr std::array<std::string_view, kCodeCount> pieceNameEn = {
    " ",    " ",       " ",      " ",      " ",    " ",      " ",    " ",
    "king", "advisor", "bishop", "knight", "rook", "cannon", "pawn", " ",
    "king", "advisor", "bishop", "knight", "rook", "cannon", "pawn", " ",
};
// clang-format on

}  // namespace nqcnchess
