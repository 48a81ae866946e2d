/*
 * Spreads a flash to its full width while it fades, then takes the whole node away.
 */
#include "games/nqtetris/screens/LightEffectNode.h"

#include "engine/scene/Actions.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr float kStartWidth = 0.3f;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

bool LightEffectNode::init() {
    auto* light = sprite("special_light.png");
    setContentSize(light->getContentSize());
    setAnchor(kCenter);
    place(this, light)->setScale({kStartWidth, 1});

    using namespace actions;
    // The fade is over after 0.2 seconds, but the spread takes 0.3, so the removal follows the
    // longer of the two.
    light->runAction(
        sequence({spawn({scaleTo(kSpreadSeconds, 1), fadeOut(kFadeSeconds)}), call([this] { removeFromParent(); })}));
    return true;
}

}  // namespace nqtetris
