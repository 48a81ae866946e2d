// What the scroll view and the page view share: a window, anchored at its lower left, onto content that one finger
// drags. Nothing is drawn or touched outside it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class DragView : public Node {
public:
    /// The parent of all that moves.
    Node* getContent() const { return content_; }

protected:
    explicit DragView(Size size);

    virtual void onGrab() = 0;
    virtual void onDrag(Vec2 offset) = 0;
    /// The velocity is in units a second, and zero for a finger that had stopped.
    virtual void onRelease(Vec2 velocity) = 0;

private:
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    void letGo(Vec2 velocity);

    Node* content_;
    bool isHeld_ = false;
    Vec2 velocity_;
    double lastReportTime_ = 0;
};

}  // namespace engine
