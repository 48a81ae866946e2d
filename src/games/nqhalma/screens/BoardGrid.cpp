/*
 * Switches one hole between three looks: bare, marked as a destination, or marked as part of a
 * move. Showing either mark hides the other, and resetGrid hides both.
 */
#include "games/nqhalma/screens/BoardGrid.h"

#include "engine/scene/Actions.h"
#include "games/nqhalma/screens/Resources.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqhalma {

bool BoardGrid::init() {
    hint_ = addChild(sprite("pos_hint.png"));
    track_ = addChild(create<Sprite>());
    resetGrid();
    return true;
}

void BoardGrid::resetGrid() {
    hint_->setVisible(false);
    track_->setVisible(false);
}

void BoardGrid::showSelect() {
    hint_->setVisible(true);
    track_->setVisible(false);
}

void BoardGrid::showTrack(GameColor color, MoveDir direction, float delaySeconds) {
    using namespace actions;
    hint_->setVisible(false);
    track_->setFrame(colorFrame(direction == MoveDir::None ? "track" : "arrow", color));
    if (direction != MoveDir::None) track_->setRotation((1 - static_cast<int>(direction)) * 60);
    track_->setVisible(true);
    // Ends a pulse that may still be running, so that two do not pull at the scale at once. The
    // new one finishes at scale 1 wherever the old one stopped.
    track_->stopAllActions();
    track_->runAction(sequence({delay(delaySeconds), scaleTo(0.1f, 1.5f), scaleTo(0.1f, 1)}));
}

}  // namespace nqhalma
