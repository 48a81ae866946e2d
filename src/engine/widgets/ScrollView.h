// A vertically scrolling view, with inertia. Add to `getContent()` what is to scroll.
#pragma once

#include "engine/widgets/DragView.h"

namespace engine {

class ScrollView : public DragView {
public:
    struct Options {
        bool bounces = false;  ///< Whether it can be pulled past its ends, and springs back.
        bool showsBar = false;
    };

    ScrollView(Size size, Options options);

    /// Sets the height of the content, which is never less than the view's, and scrolls to its top.
    void setInnerHeight(float height);

private:
    void onGrab() override;
    void onDrag(Vec2 offset) override;
    void onRelease(Vec2 velocity) override;
    void coast(float seconds);

    /// The content's y: 0 shows its bottom, `getTopOffset()` its top.
    float getOffset() const { return getContent()->getPosition().y; }
    float getTopOffset() const;
    float getOverrun() const;
    void setOffset(float offset);

    bool bounces_;
    Node* bar_ = nullptr;
    float speed_ = 0;
};

}  // namespace engine
