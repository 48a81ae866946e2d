/*
 * Enlarges both pictures while the finger is over the box, and a lift there toggles the mark and
 * tells the callback. The mark's visibility is itself the state, so no separate flag has to be
 * kept in step.
 */
#include "engine/widgets/CheckBox.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

CheckBox::CheckBox(Node* box, Node* mark, Callback callback) : box_(box), mark_(mark), callback_(std::move(callback)) {
    setAnchor(kCenter);
    setContentSize(box->getContentSize());
    for (Node* picture : {box, mark}) addChild(picture)->setPosition(getContentSize().at(kCenter));
    setSelected(false);

    // The result claims the touch in `began`, is ignored in `moved`, and tells `ended` whether the
    // finger lifted on the box.
    const auto follow = [this](const Touch& touch) {
        const bool isUnderFinger = isShown() && containsWorldPoint(touch.location);
        showPressed(isUnderFinger);
        return isUnderFinger;
    };
    setTouchListener({.began = follow,
                      .moved = follow,
                      .ended =
                          [this, follow](const Touch& touch) {
                              if (follow(touch)) onTap();
                              showPressed(false);
                          },
                      .cancelled = [this](const Touch&) { showPressed(false); }});
}

void CheckBox::showPressed(bool pressed) {
    for (Node* picture : {box_, mark_}) picture->setScale(pressed ? kPressedScale : 1);
}

void CheckBox::onTap() {
    // The state changes first, so the callback already finds the new one.
    setSelected(!isSelected());
    if (callback_) callback_(isSelected());
}

}  // namespace engine
