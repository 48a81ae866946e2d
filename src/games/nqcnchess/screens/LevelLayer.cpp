/*
 * Lays out a button for each level, and on a choice stores the level and updates the game screen's
 * caption. The level is read when a move is requested, so a search already begun keeps the old
 * one.
 */
#include "games/nqcnchess/screens/LevelLayer.h"

#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/rules/Search.h"
#include "games/nqcnchess/screens/GameLayer.h"

namespace nqcnchess {
namespace {

// Indexed by level; if kTopLevel grows, the new levels need places here, or their buttons share
// one default point.
constexpr engine::Vec2 kPlaces[kTopLevel + 1] = {{0.2f, 0.6f}, {0.4f, 0.6f}, {0.6f, 0.6f}, {0.8f, 0.6f},
                                                 {0.2f, 0.4f}, {0.4f, 0.4f}, {0.6f, 0.4f}};

}  // namespace

bool LevelLayer::init() {
    if (!Dialog::init({.dim = kUsualDim})) return false;

    auto* ribbon = place(this, sprite("bg_level_title.png"), {0.5f, 0.8f});
    place(ribbon, label("更改难度", {.font = kFont, .size = 80}));
    for (int level = 0; level <= kTopLevel; ++level) {
        addChoice(this, kGameButton, levelFrame(level), kPlaces[level], [this, level] { onBtn(level); });
    }
    return true;
}

void LevelLayer::onBtn(int level) {
    GameData::getInstance()->setLevel(level);
    GameLayer::getInstance()->changeLevel();
    onClose();
}

}  // namespace nqcnchess
