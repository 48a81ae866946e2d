// A button that acts as soon as it is touched, and again and again while it is held. Its origin is its centre.
#pragma once

#include "engine/scene/Node.h"

namespace nqtetris {

class LongPressButton : public engine::Node {
public:
    LongPressButton(Node* normal, Node* pressed, std::function<void()> callback);

    /// Whether holding it repeats the callback.
    void setIsLongPressActive(bool active) { isLongPressActive_ = active; }

private:
    bool onTouchBegan(const engine::Touch& touch);
    /// Ends the press.
    void closeListener();
    void updateButtonState(bool isPressed);

    Node* normal_;
    Node* pressed_;
    std::function<void()> callback_;
    bool isLongPressActive_ = true;
};

}  // namespace nqtetris
