/*
 * Keeps a tree of nodes in drawing order and derives each node's place, look and time from its
 * ancestors. Parents own their children through `Ref`, while `parent_` is a plain pointer that
 * removal and the parent's destructor clear. Entering and leaving the stage spread down the tree,
 * and callbacks on the way may change it, so those walks use copies of the child list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scheduler.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

/// Actions are timers that all have this key.
constexpr std::string_view kActionKey = "(action)";

// Treats 255 as one and rounds down: 128 times 128 gives 64.
int multiply(int a, int b) {
    return a * b / 255;
}

Color multiply(Color a, Color b) {
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(multiply(x, y)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

}  // namespace

Node::~Node() {
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node* child, int zOrder) {
    if (!child) return;
    assert(!child->parent_);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->orderOfAddition_ = ++additions_;
    insertInOrder(child);
    // Comes last, so that `onEnter` finds the node already in its place in the tree.
    if (isOnStage_) child->enter();
}

void Node::insertInOrder(Node* child) {
    const auto before = [](const Node* a, const Node* b) {
        // The order of addition breaks ties, so a node that returns to an earlier z-order also
        // regains its place among its equals.
        return std::pair(a->zOrder_, a->orderOfAddition_) < std::pair(b->zOrder_, b->orderOfAddition_);
    };
    children_.emplace(std::upper_bound(children_.begin(), children_.end(), child, before), child);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Erasing the node below drops its parent's reference, which may be the last, while the node's
    // own code is still running.
    autorelease(this);
    exit();
    cleanup();
    // `onExit` may already have removed the node, so the parent is tested again.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(children_)) child->removeFromParent();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    // Holds the node between its erasure and its return to the list.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(this);
}

// Read from right to left: the pivot moves to the origin, the node is flipped, scaled and turned
// about it, and is then put in place. Placed by its corner, an unscaled 100 by 50 node with a
// centred anchor has its pivot at the position plus (50, 25).
Transform Node::toParent() const {
    const Vec2 pivot = size_.at(anchor_);
    Transform transform = Transform::placing(isPlacedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    if (flip_ != 0) transform = transform * Transform::flipping(flip_);
    return transform * Transform::placing(-pivot);
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * toParent() : toParent();
}

Rect Node::getBoundingBox() const {
    return toParent().bounds({{}, size_});
}

Vec2 Node::toWorld(Vec2 localPoint) const {
    return worldTransform().apply(localPoint);
}

Vec2 Node::toLocal(Vec2 worldPoint) const {
    return worldTransform().inverse().apply(worldPoint);
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    return Rect{{}, size_}.contains(toLocal(worldPoint));
}

bool Node::isShown() const {
    return isVisible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

void Node::enter() {
    if (std::exchange(isOnStage_, true)) return;
    for (Node* child : std::vector(children_)) {
        // An earlier child's `onEnter` may have removed this one.
        if (child->parent_ == this) child->enter();
    }
    onEnter();
}

void Node::exit() {
    if (!std::exchange(isOnStage_, false)) return;
    onExit();
    for (Node* child : std::vector(children_)) child->exit();
}

void Node::cleanup() {
    Scheduler::cancelAll(*this);
    for (Node* child : children_) child->cleanup();
}

// Starts the action at once, so the node's state is read here and not at the first tick. The speed
// is read at each tick: at 2, a tick of 0.1 seconds adds 0.2. It must not be negative, since a
// step's time may not fall.
std::shared_ptr<Playback> Node::runAction(const Action& action) {
    auto playback = std::make_shared<Playback>();
    Scheduler::add(*this, kActionKey, 0, 0,
                   [playback, duration = action.duration, step = action.start(*this), time = 0.0](float dt) mutable {
                       time += dt * playback->speed;
                       const bool goesOn = time < duration - Scheduler::kTimeTolerance;
                       step(goesOn ? time : duration);
                       return goesOn;
                   });
    return playback;
}

void Node::stopAllActions() {
    Scheduler::cancel(*this, kActionKey);
}

void Node::setTouchListener(TouchListener listener) {
    // Replaces the object instead of changing it, so a listener that someone still holds stays
    // intact.
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::swallowTouches() {
    setTouchListener({.began = [](const Touch&) { return true; }});
}

void Node::visit(const Placement& parent, Hidden hidden, const Visitor& visitor) {
    if (!isVisible_ && hidden == Hidden::Skip) return;

    Placement own{parent.toWorld * toParent(), parent.clip, multiply(parent.color, color_),
                  multiply(parent.opacity, opacity_)};
    // The clip is an upright rectangle, so a turned node clips to the bounds of its turned shape.
    if (isClipping_) own.clip = own.clip.intersection(own.toWorld.bounds({{}, size_}));
    // Without cascading, children still inherit transform and clip but start from the default
    // colour and opacity.
    const Placement inner = isCascading_ ? own : Placement{own.toWorld, own.clip};

    // One iterator serves both loops, because the list is sorted by z-order; a visitor that added
    // or removed children would invalidate it.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(inner, hidden, visitor);
    visitor(*this, own);
    for (; child != children_.end(); ++child) (*child)->visit(inner, hidden, visitor);
}

}  // namespace engine
