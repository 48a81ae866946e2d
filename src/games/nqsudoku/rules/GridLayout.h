// Where the cells lie on the grid picture, which is drawn from these same tables.
#pragma once

#include <array>

#include "games/nqsudoku/rules/Grid.h"

namespace nqsudoku {

// The lower-left corner of a cell, as fractions of the picture's width by column and of its height by row.
inline constexpr std::array<float, kSide> kColumnFractions{0.009464f, 0.115142f, 0.222395f, 0.345426f, 0.449527f,
                                                           0.556782f, 0.678233f, 0.785489f, 0.892744f};
inline constexpr std::array<float, kSide> kRowFractions{0.894410f, 0.788820f, 0.681677f, 0.557453f, 0.450311f,
                                                        0.344720f, 0.220497f, 0.114907f, 0.009317f};

}  // namespace nqsudoku
