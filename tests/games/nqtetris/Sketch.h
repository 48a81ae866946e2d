// Wells written as text, the top row first: a digit is a cell of that colour, '#' one of colour 0 and '.' a hole. A row
// may leave out its last holes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "games/nqtetris/rules/Well.h"

namespace nqtetris {

using Sketch = std::vector<std::string>;

inline ColorGrid gridOf(const Sketch& sketch) {
    ColorGrid grid = emptyGrid();
    for (std::size_t y = 0; y < sketch.size(); ++y) {
        const std::string& row = sketch[sketch.size() - 1 - y];
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] != '.') grid[y][x] = row[x] == '#' ? 0 : row[x] - '0';
        }
    }
    return grid;
}

inline Well wellOf(const Sketch& sketch) {
    Well well;
    well.addBlocks(gridOf(sketch));
    return well;
}

inline Sketch sketchOf(const Well& well) {
    Sketch sketch;
    for (const auto& colors : well.getColors()) {
        std::string row;
        for (const int color : colors) row += color == kNoColor ? '.' : "#12345678"[color];
        sketch.insert(sketch.begin(), row.substr(0, row.find_last_not_of('.') + 1));
    }
    while (!sketch.empty() && sketch.front().empty()) sketch.erase(sketch.begin());
    return sketch;
}

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << '(' << cell.x << ", " << cell.y << ')';
}

}  // namespace nqtetris
