// The picture of one cell, placed by its lower-left corner.
#pragma once

#include "engine/scene/Sprite.h"
#include "games/nqtetris/rules/Grid.h"

namespace nqtetris {

class SingleBlock : public engine::Sprite {
public:
    static constexpr int kGreen = 0;

    explicit SingleBlock(int colorIndex);

    /// From one cell to the next, in whole pixels: a little less than a cell's picture.
    static float getGridWidth();
    /// How far a cell lies from cell (0, 0).
    static engine::Vec2 getOffset(Cell cell);

    void setColorIndex(int colorIndex);
    /// Glitters for half a second.
    void spark();
};

}  // namespace nqtetris
