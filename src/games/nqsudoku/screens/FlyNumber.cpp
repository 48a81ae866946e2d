/*
 * Runs a tile's flight as one sequence of actions that ends by removing the tile. Both flights
 * take their time from the distance, so the speed is the same for near and far cells.
 */
#include "games/nqsudoku/screens/FlyNumber.h"

#include "engine/scene/Actions.h"
#include "games/nqsudoku/screens/Furniture.h"

using namespace engine;
using namespace engine::actions;

namespace nqsudoku {
namespace {

// A flight as long as the window is high takes half a second.
constexpr float kSpeed = 2 * kWindowSize.height;
constexpr float kSwingDegrees = 120;
constexpr float kTwirlSeconds = 0.22f;
constexpr float kShakeSeconds = 0.075f;

}  // namespace

FlyNumber::FlyNumber(int number) {
    place(addChild(sprite("number_bg.png")), digitLabel(number));
}

void FlyNumber::flyWithShakeAndStay(Vec2 target, std::function<void()> landed) {
    landed_ = std::move(landed);
    // The callback runs before `removeSelf`, while the tile it is reached through is still in the
    // scene.
    runAction(
        sequence({moveTo(flightSecondsTo(target), target), easeOut(rotateBy(2 * kTwirlSeconds, -2 * kSwingDegrees), 2),
                  call([this] { flyOverHandler(); }), removeSelf()}));
}

void FlyNumber::flyWithShakeAndBack(Vec2 target) {
    const float seconds = flightSecondsTo(target);
    // The turns of -120, 240 and -120 degrees add up to none. `getPosition` is read while the
    // sequence is built, so it is the starting point.
    runAction(sequence({moveTo(seconds, target), rotateBy(kShakeSeconds, -kSwingDegrees),
                        rotateBy(2 * kShakeSeconds, 2 * kSwingDegrees), rotateBy(kShakeSeconds, -kSwingDegrees),
                        moveTo(seconds, getPosition()), removeSelf()}));
}

void FlyNumber::flyOverHandler() const {
    if (landed_) landed_();
}

float FlyNumber::flightSecondsTo(Vec2 target) const {
    return (target - getPosition()).length() / kSpeed;
}

}  // namespace nqsudoku
