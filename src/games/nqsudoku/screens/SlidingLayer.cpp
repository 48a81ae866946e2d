/*
 * Moves a screen between three heights: 0 in view, one window height above while covered, and one
 * below before it enters and after it leaves.
 */
#include "games/nqsudoku/screens/SlidingLayer.h"

#include "engine/Stage.h"
#include "engine/scene/Actions.h"
#include "shared/Buttons.h"

using namespace engine;
using namespace engine::actions;

namespace nqsudoku {

void SlidingLayer::layerMoveUp() {
    // A screen without a parent is new and comes in; one already in the scene is being covered.
    if (getParent()) {
        slideTo(kWindowSize.height);
    } else {
        moveIn(runningScene());
    }
}

void SlidingLayer::layerMoveDown(bool remove) {
    if (remove) {
        moveOut();
    } else {
        slideTo(0);
    }
}

void SlidingLayer::moveIn(Node* parent) {
    setPosition({0, -kWindowSize.height});
    parent->addChild(this);
    slideTo(0);
}

void SlidingLayer::moveOut() {
    menuOf(this)->exit();
    slideTo(-kWindowSize.height);
    // Must come after slideTo, which stops all actions. A later slideTo would likewise cancel the
    // removal.
    runAction(sequence({delay(kSlideSeconds), removeSelf()}));
}

void SlidingLayer::slideTo(float y) {
    stopAllActions();
    runAction(moveTo(kSlideSeconds, {0, y}));
}

}  // namespace nqsudoku
