/*
 * Remembers the last event, its time and the step of the last move, and uses them to shift a lift
 * that follows closely.
 */
#include "engine/window/FollowThrough.h"

#include <utility>

namespace engine {
namespace {

/// A pointer that has rested for longer than this has stopped.
constexpr double kLongestRest = 0.05;
constexpr float kDistance = 0.5f;

}  // namespace

PointerEvent FollowThrough::apply(PointerEvent event, double now) {
    const PointerEvent last = std::exchange(last_, event);
    const double rest = now - std::exchange(lastTime_, now);
    // Cleared by each event and set again by a move, so a lift sees the step of the event just
    // before it.
    const Vec2 step = std::exchange(lastStep_, {});
    if (event.pointer != last.pointer) return event;

    if (event.phase == PointerEvent::Phase::Move) {
        lastStep_ = event.location - last.location;
    } else if (event.phase == PointerEvent::Phase::Up && step != Vec2{} && rest <= kLongestRest) {
        // A step of (3, 4) has length 5, and so adds (0.3, 0.4).
        event.location = event.location + step * (kDistance / step.length());
    }
    return event;
}

}  // namespace engine
