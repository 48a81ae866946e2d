// An element of a screen, and the parent of others. A child's position is measured from its parent's lower-left corner
// to its own anchor. Its timers, actions and listeners work only while it is on stage.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/graphics/Transform.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"

namespace engine {

class DrawList;
struct Placement;

class Node : public Object {
public:
    ~Node() override;

    // The tree

    /// Returns the child. A null child, which is what a failed `create` gives, is ignored.
    template <class T>
    T* addChild(T* child, int zOrder = 0) {
        adopt(child, zOrder);
        return child;
    }
    /// Also ends the timers and actions of all that is removed. The node lives on to the end of the frame, so it may
    /// call this from any callback of its own.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    /// In drawing order: by z-order, then by order of addition. A negative z draws behind the parent.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    /// The first child with that tag, or null.
    Node* getChildByTag(int tag) const;

    void setZOrder(int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// What a player sees in it: a sprite's frame name or path, a label's text. Empty for other nodes.
    virtual std::string_view getName() const { return {}; }

    // Place

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Size getContentSize() const { return size_; }
    void setContentSize(Size size) { size_ = size; }
    /// The point that is positioned, and about which the node turns and scales, as fractions of its size.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getScale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Clockwise, in degrees.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The turn about the vertical axis, in degrees: at 180 the node shows its mirrored back.
    void setFlip(float degrees) { flip_ = degrees; }

    /// In the parent's space.
    Rect getBoundingBox() const;
    /// Between the node's own space, whose origin is its lower-left corner, and the window's.
    Vec2 toWorld(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 worldPoint) const;
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Looks

    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    /// Whether it is visible and so are all its ancestors.
    bool isShown() const;
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Multiplies the colours of what the node draws.
    void setColor(Color color) { color_ = color; }
    /// Whether its opacity and colour reach its children.
    void setCascading(bool cascading) { isCascading_ = cascading; }

    // Time

    bool isOnStage() const { return isOnStage_; }
    /// Adding and removing call these. Called directly, `exit` pauses the node's whole subtree, which is still drawn,
    /// and `enter` resumes it. A second call in a row does nothing.
    void enter();
    void exit();
    /// Ends the timers and actions of the whole subtree.
    void cleanup();

    std::shared_ptr<Playback> runAction(const Action& action);
    void stopAllActions();

    // Input

    /// A node has one listener. Touches are offered in the reverse of drawing order, to hidden nodes too.
    void setTouchListener(TouchListener listener);
    const std::shared_ptr<const TouchListener>& getTouchListener() const { return touchListener_; }
    /// Claims every touch that comes this far, so that nothing beneath gets it.
    void swallowTouches();
    /// The back key goes to the topmost node on stage that has a handler.
    void setBackKeyHandler(std::function<void()> handler) { backKeyHandler_ = std::move(handler); }
    const std::function<void()>& getBackKeyHandler() const { return backKeyHandler_; }

    // Drawing

    enum class Hidden { Skip, Include };
    using Visitor = std::function<void(Node&, const Placement&)>;

    /// Calls `visitor` for this node and all below it, in drawing order. It must leave the tree as it is.
    void visit(const Placement& parent, Hidden hidden, const Visitor& visitor);
    virtual void draw(DrawList&, const Placement&) const {}

protected:
    /// Called after the children have entered, and again whenever the node is resumed.
    virtual void onEnter() {}
    /// Called before the children exit, and also whenever the node is paused.
    virtual void onExit() {}

    /// Makes the position that of the lower-left corner, wherever the anchor is.
    void placeByCorner() { isPlacedByCorner_ = true; }
    /// Nothing of the subtree is drawn or touched outside the node's own rectangle.
    void clipToSize() { isClipping_ = true; }

private:
    bool isTimeRunning() const override { return isOnStage_; }
    void adopt(Node* child, int zOrder);
    void insertInOrder(Node* child);
    Transform toParent() const;
    Transform worldTransform() const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int zOrder_ = 0;
    int orderOfAddition_ = 0;
    int additions_ = 0;
    int tag_ = -1;

    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float flip_ = 0;

    Color color_ = kWhite;
    int opacity_ = kOpaque;
    bool isVisible_ = true;
    bool isCascading_ = false;
    bool isPlacedByCorner_ = false;
    bool isClipping_ = false;
    bool isOnStage_ = false;

    std::shared_ptr<const TouchListener> touchListener_;
    std::function<void()> backKeyHandler_;
};

}  // namespace engine
