/*
 * Sends a pointer's approach, press, move and lift through FollowThrough and measures how far past
 * its own place the lift is reported.
 */
#include <gtest/gtest.h>

#include "engine/window/FollowThrough.h"

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

Vec2 liftAfter(Vec2 step, double rest) {
    FollowThrough followThrough;
    followThrough.apply({Phase::Move, {90, 90}}, 0);  // on its way to the press
    followThrough.apply({Phase::Down, {100, 100}}, 0);
    const Vec2 end = Vec2{100, 100} + step;
    // Without a step the approach from 90 to 100 is the only motion, and it must not carry the
    // lift.
    if (step != Vec2{}) followThrough.apply({Phase::Move, end}, 0);
    return followThrough.apply({Phase::Up, end}, rest).location - end;
}

TEST(FollowThrough, OnlyALiftHardOnAMoveGoesOnItsWay) {
    EXPECT_EQ(liftAfter({0, -32}, 0.02), (Vec2{0, -0.5f}));
    EXPECT_EQ(liftAfter({0, -32}, 0.2), Vec2{});
    EXPECT_EQ(liftAfter({}, 0.02), Vec2{});
}

}  // namespace
}  // namespace engine
