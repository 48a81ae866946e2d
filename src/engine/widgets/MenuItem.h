// A button of a `Menu`, anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    /// The callback may be empty.
    explicit MenuItem(Callback callback) : callback_(std::move(callback)) { setAnchor(kCenter); }

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) {
        isEnabled_ = enabled;
        updateLook();
    }

    /// A finger has come down on it, or has left it.
    virtual void selected() { setPressed(true); }
    virtual void unselected() { setPressed(false); }
    /// It was tapped.
    virtual void activate() {
        if (callback_) callback_();
    }

protected:
    bool isPressed() const { return isPressed_; }
    /// Called when it is pressed, released, enabled or disabled.
    virtual void updateLook() {}

private:
    void setPressed(bool pressed) {
        isPressed_ = pressed;
        updateLook();
    }

    Callback callback_;
    bool isEnabled_ = true;
    bool isPressed_ = false;
};

}  // namespace engine
