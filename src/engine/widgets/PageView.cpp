/*
 * Moves one content node sideways, on which page i lies i view widths to the right, so showing
 * page i means an offset of -i widths. A grab stops the running turn, drags move the content
 * directly, and the release picks the page to settle on through `scrollToPage`.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Actions.h"

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.3f;
/// A page turns when the drag, carried on for `kFlickSeconds`, covers this share of the view's width.
constexpr float kTurnShare = 0.25f;
constexpr float kFlickSeconds = 0.15f;

}  // namespace

void PageView::addPage(Node* page) {
    page->setAnchor({0, 0});
    // Counted before the page is added, so the first goes to 0.
    page->setPosition({-getOffsetOf(getPageCount()), 0});
    getContent()->addChild(page);
}

void PageView::scrollToPage(int index) {
    if (index < 0 || index >= getPageCount()) return;
    getContent()->stopAllActions();
    getContent()->runAction(actions::easeOut(actions::moveTo(kTurnSeconds, {getOffsetOf(index), 0}), 1.5f));
    if (std::exchange(current_, index) != index && turnHandler_) turnHandler_();
}

void PageView::jumpToPage(int index) {
    scrollToPage(index);
    // Drops the animation just started; an index that was ignored leaves `current_` as the target.
    getContent()->stopAllActions();
    getContent()->setPosition({getOffsetOf(current_), 0});
}

void PageView::onGrab() {
    dragged_ = 0;
    getContent()->stopAllActions();
}

void PageView::onDrag(Vec2 offset) {
    dragged_ += offset.x;
    const float last = getOffsetOf(std::max(getPageCount() - 1, 0));
    getContent()->setPosition({std::clamp(getContent()->getPosition().x + offset.x, last, 0.0f), 0});
}

void PageView::onRelease(Vec2 velocity) {
    // With a width of 400 the threshold is 100: a drag of -40 released at -500 per second reaches
    // -115, and turns to the next page.
    const float reach = dragged_ + velocity.x * kFlickSeconds;
    const int turn = std::abs(reach) < kTurnShare * getContentSize().width ? 0 : reach < 0 ? 1 : -1;
    scrollToPage(std::max(std::min(current_ + turn, getPageCount() - 1), 0));
}

}  // namespace engine
