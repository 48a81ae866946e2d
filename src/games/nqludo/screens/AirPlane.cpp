/*
 * Keeps a plane's state in the game and its looks in step. The board's calls change how far it has
 * come, while selection starts the pulse and lets a tap through to the callback. The touch
 * listener stays in place throughout, and the selection flag decides whether a touch counts.
 */
#include "games/nqludo/screens/AirPlane.h"

#include "engine/Stage.h"
#include "engine/scene/Actions.h"
#include "games/nqludo/screens/AirPlaneBomb.h"
#include "games/nqludo/screens/Resources.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqludo {
namespace {

constexpr float kPulseSeconds = 0.4f;

}  // namespace

bool AirPlane::init() {
    const Sprite* picture = addChild(sprite(planeFrame(id_.color)));
    checkMark_ = addChild(sprite("icon_plane_check.png"));
    checkMark_->setPosition(picture->getContentSize().at({0, -0.2f}));
    checkMark_->setVisible(false);

    setTouchListener({
        .began = [this, picture](
                     const Touch& touch) { return isSelectEnable_ && picture->containsWorldPoint(touch.location); },
        .ended =
            [this](const Touch&) {
                // Another finger may have chosen a plane in the meantime.
                if (isSelectEnable_) selectCallback_(*this);
            },
    });
    return true;
}

void AirPlane::setSelectEnable(bool isEnabled) {
    if (state_.reached) return;
    isSelectEnable_ = isEnabled;
    if (isEnabled) {
        using namespace actions;
        runAction(repeatForever(sequence({scaleTo(kPulseSeconds, 1.2f), delay(0.1f), scaleTo(kPulseSeconds, 1)})));
    } else {
        // This ends a movement as well as the pulse, so switch selection off before starting a
        // flight. The pulse may stop halfway, so the scale has to be put back.
        stopAllActions();
        setScale(1);
    }
}

void AirPlane::reachTarget() {
    state_ = {.reached = true};
    checkMark_->setVisible(true);
    setRotation(0);
}

void AirPlane::hitByOtherPlane() {
    state_ = {};
    // The explosion belongs to the scene and not to the plane, so it stays behind when the plane
    // returns to its hangar.
    runningScene()->addChild(create<AirPlaneBomb>(), kAboveDialogs)->setPosition(toWorld({0, 0}));
    setRotation(0);
}

}  // namespace nqludo
