/*
 * Burns on a child sprite and then, in the same sequence, removes the whole node, so the picture
 * goes with it.
 */
#include "games/nqludo/screens/AirPlaneBomb.h"

#include "shared/Layout.h"
#include "shared/NqAnimationManager.h"

namespace nqludo {

bool AirPlaneBomb::init() {
    using namespace engine::actions;
    const engine::Action burn = animate(NqAnimationManager::getAnimationByName("plane_hit", 5, 0.1f));
    addChild(sprite("plane_hit_0.png"))->runAction(sequence({burn, call([this] { removeBomb(); })}));
    return true;
}

}  // namespace nqludo
