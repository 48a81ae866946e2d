// A box with a mark that a tap sets and clears, anchored at its centre. It reports taps, not changes made in code.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class CheckBox : public Node {
public:
    /// Is told the state that the tap brought about.
    using Callback = std::function<void(bool isSelected)>;

    CheckBox(Node* box, Node* mark, Callback callback);

    bool isSelected() const { return mark_->isVisible(); }
    void setSelected(bool selected) { mark_->setVisible(selected); }

protected:
    virtual void onTap();

private:
    void showPressed(bool pressed);

    Node* box_;
    Node* mark_;
    Callback callback_;
};

}  // namespace engine
