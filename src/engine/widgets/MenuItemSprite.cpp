/*
 * Shows one of up to three pictures, chosen anew from the button's state, and hides the others.
 */
#include "engine/widgets/MenuItemSprite.h"

namespace engine {

MenuItemSprite::MenuItemSprite(Node* normal, Node* pressed, Callback callback, Node* disabled)
    : MenuItem(std::move(callback)), normal_(normal), pressed_(pressed), disabled_(disabled) {
    setContentSize(normal->getContentSize());
    for (Node* picture : {normal, pressed, disabled}) {
        if (picture) addChild(picture)->setAnchor({0, 0});
    }
    updateLook();
}

void MenuItemSprite::updateLook() {
    // Disabled goes before pressed. A choice that is null falls through to the normal picture
    // below.
    const Node* wanted = !isEnabled() ? disabled_ : isPressed() ? pressed_ : nullptr;
    for (Node* picture : {normal_, pressed_, disabled_}) {
        if (picture) picture->setVisible(picture == (wanted ? wanted : normal_));
    }
}

}  // namespace engine
