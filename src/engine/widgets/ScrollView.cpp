/*
 * Slides a content node between the top offset, which is zero or less, and 0. Drags and coasting
 * both go through `setOffset`, which clamps where bouncing is off and moves the bar along. A
 * release hands its speed to `coast`, which runs until the content rests or is grabbed.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ColorLayer.h"

namespace engine {
namespace {

constexpr std::string_view kCoastKey = "coast";

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kOverrunFriction = 30;
constexpr float kSpring = 12;

constexpr float kOverrunResistance = 0.5f;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;

constexpr float kBarWidth = 6;
constexpr int kBarOpacity = 110;

}  // namespace

ScrollView::ScrollView(Size size, Options options) : DragView(size), bounces_(options.bounces) {
    // Created before the height is set, since that is what first sizes and places the bar.
    if (options.showsBar) bar_ = addChild(create<ColorLayer>(kWhite, kBarOpacity));
    setInnerHeight(size.height);
}

void ScrollView::setInnerHeight(float height) {
    unschedule(kCoastKey);
    getContent()->setContentSize({getContentSize().width, std::max(height, getContentSize().height)});
    setOffset(getTopOffset());
}

float ScrollView::getTopOffset() const {
    return getContentSize().height - getContent()->getContentSize().height;
}

float ScrollView::getOverrun() const {
    // With a view of 400 and a content of 1000 the top offset is -600: an offset of 30 gives 30,
    // one of -650 gives -50, and one between the ends gives 0.
    return getOffset() - std::clamp(getOffset(), getTopOffset(), 0.0f);
}

void ScrollView::setOffset(float offset) {
    getContent()->setPosition({0, bounces_ ? offset : std::clamp(offset, getTopOffset(), 0.0f)});
    if (!bar_) return;

    const Size view = getContentSize();
    const float shownShare = view.height / getContent()->getContentSize().height;
    bar_->setVisible(shownShare < 1);
    bar_->setContentSize({kBarWidth, view.height * shownShare});
    // In that same case the share is 0.4 and the bar 160 high; at -600 it stands at 240, flush
    // with the view's top.
    bar_->setPosition({view.width - 2 * kBarWidth, -getOffset() * shownShare});
}

void ScrollView::onGrab() {
    unschedule(kCoastKey);
}

void ScrollView::onDrag(Vec2 offset) {
    setOffset(getOffset() + offset.y * (getOverrun() == 0 ? 1 : kOverrunResistance));
}

void ScrollView::onRelease(Vec2 velocity) {
    speed_ = velocity.y;
    schedule(kCoastKey, 0, [this](float seconds) { coast(seconds); });
}

void ScrollView::coast(float seconds) {
    const float overrun = getOverrun();
    speed_ *= std::exp(-(overrun == 0 ? kFriction : kOverrunFriction) * seconds);
    if (std::abs(speed_) < kRestSpeed && std::abs(overrun) < kRestDistance) {
        setOffset(getOffset() - overrun);
        unschedule(kCoastKey);
    } else {
        // The exponential closes the same part of the overrun in a given time, whatever the length
        // of the frames.
        setOffset(getOffset() + speed_ * seconds - overrun * (1 - std::exp(-kSpring * seconds)));
    }
}

}  // namespace engine
