/*
 * Follows one touch from press to lift and tells a held finger from a flick. While it holds, the
 * caller passes in the elapsed time and steps the piece whenever it is told to.
 */
#include "games/nqtetris/screens/BoardFinger.h"

#include <cmath>

using namespace engine;

namespace nqtetris {
namespace {

constexpr float kHoldSeconds = 0.1f;
constexpr float kFastStepSeconds = 0.03f;
constexpr float kHoldRadius = 15;
constexpr float kShortestSwipe = 30;

// The last movement must go the same way as the whole one and be only a part of it: 40 in all with
// a last 5 counts, with a last -5 it does not.
Swipe alongAxis(float whole, float last, Swipe backward, Swipe forward) {
    if (last > 0 && whole > last) return forward;
    if (last < 0 && whole < last) return backward;
    return Swipe::None;
}

}  // namespace

void BoardFinger::press() {
    *this = {};
    isHolding_ = true;
}

void BoardFinger::move(const Touch& touch) {
    const Vec2 offset = touch.location - touch.start;
    if (std::abs(offset.x) >= kHoldRadius || std::abs(offset.y) >= kHoldRadius) endHold();
}

Swipe BoardFinger::lift(const Touch& touch) {
    // Must be read before `cancel` clears it.
    const bool wasFastDrop = isFastDrop_;
    cancel();

    const Vec2 whole = touch.location - touch.start;
    const Vec2 last = touch.location - touch.previous;
    if (wasFastDrop || whole.length() < kShortestSwipe) return Swipe::None;
    return std::abs(whole.x) >= std::abs(whole.y) ? alongAxis(whole.x, last.x, Swipe::Left, Swipe::Right)
                                                  : alongAxis(whole.y, last.y, Swipe::Down, Swipe::Up);
}

bool BoardFinger::advanceHold(float seconds) {
    holdTimer_ += seconds;
    // The call that starts the fast drop gives no step, but the timer keeps its value, so the next
    // call does.
    if (!isFastDrop_) {
        isFastDrop_ = holdTimer_ > kHoldSeconds;
        return false;
    }
    if (holdTimer_ < kFastStepSeconds) return false;
    restartHold();
    return true;
}

}  // namespace nqtetris
