/*
 * Shows one cell as a sprite whose frame comes from a table indexed by colour, and turns cell
 * coordinates into pixel offsets. The pitch is measured on the green picture alone, so a cell's
 * offset does not depend on its colour.
 */
#include "games/nqtetris/screens/SingleBlock.h"

#include <cmath>

#include "engine/graphics/FrameCache.h"
#include "shared/Layout.h"
#include "shared/NqAnimationManager.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr std::array<std::string_view, kColorCount> kFrames{
    "green_block.png", "orange_block.png",     "purple_block.png",     "red_block.png",         "skyblue_block.png",
    "pink_block.png",  "new_orange_block.png", "new_purple_block.png", "new_skyblue_block.png",
};

constexpr float kPitch = 0.97f;
constexpr int kSparkFrames = 5;
constexpr float kSparkFrameSeconds = 0.1f;

}  // namespace

SingleBlock::SingleBlock(int colorIndex) {
    setAnchor({0, 0});
    setColorIndex(colorIndex);
}

// Rounding down keeps the pitch whole: a picture 50 wide gives 48.5 and so 48.
float SingleBlock::getGridWidth() {
    return std::floor(FrameCache::getInstance()->getFrame(kFrames[kGreen]).area.size.width * kPitch);
}

Vec2 SingleBlock::getOffset(Cell cell) {
    return Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)} * getGridWidth();
}

// An index outside the table throws in at() instead of reading past the end.
void SingleBlock::setColorIndex(int colorIndex) {
    setFrame(kFrames.at(colorIndex));
}

void SingleBlock::spark() {
    using namespace actions;
    const Animation glitter = NqAnimationManager::getAnimationByName("spark", kSparkFrames, kSparkFrameSeconds);
    // The glitter is a child with its own action, so removeSelf() takes away the glitter and
    // leaves the block.
    place(this, sprite("spark_0.png"))->runAction(sequence({animate(glitter), removeSelf()}));
}

}  // namespace nqtetris
