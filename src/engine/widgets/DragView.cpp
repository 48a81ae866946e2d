/*
 * Turns one finger's movement into drag offsets and a release velocity for the derived view. A
 * lift is followed like a move before the release, and a cancelled touch releases with no
 * velocity. Further fingers are refused until then.
 */
#include "engine/widgets/DragView.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {
namespace {

/// The velocity is that of about the last tenth of a second.
constexpr float kVelocityMemory = 0.1f;
constexpr float kShortestInterval = 0.01f;

}  // namespace

DragView::DragView(Size size) : content_(addChild(create<Node>())) {
    setContentSize(size);
    content_->setContentSize(size);
    clipToSize();
    setTouchListener({.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { follow(touch); },
                      .ended =
                          [this](const Touch& touch) {
                              follow(touch);
                              letGo(velocity_);
                          },
                      .cancelled = [this](const Touch&) { letGo({}); }});
}

bool DragView::grab(const Touch& touch) {
    if (isHeld_ || !isShown() || !containsWorldPoint(touch.location)) return false;
    isHeld_ = true;
    velocity_ = {};
    lastReportTime_ = Clock::now();
    onGrab();
    return true;
}

void DragView::follow(const Touch& touch) {
    // Both points are converted, so the offset is in the view's own units even when it is scaled.
    const Vec2 offset = toLocal(touch.location) - toLocal(touch.previous);
    if (!(offset.length() >= 0)) return;  // NaN: the view is scaled to nothing

    const double now = Clock::now();
    const float interval = std::max(static_cast<float>(now - std::exchange(lastReportTime_, now)), kShortestInterval);
    const float weight = std::min(interval / kVelocityMemory, 1.0f);
    // A running mean: 5 units in 0.02 seconds have weight 0.2, so 0.8 of the old velocity stays
    // and 50 is added. After 0.1 seconds or more the old one is forgotten, so a finger that rested
    // and lifts in place gives zero.
    velocity_ = velocity_ * (1 - weight) + offset * (weight / interval);
    onDrag(offset);
}

void DragView::letGo(Vec2 velocity) {
    isHeld_ = false;
    onRelease(velocity);
}

}  // namespace engine
