/*
 * Shows a press by size: one kind of button scales the whole item, the other swaps in a second,
 * scaled sprite of the same frame.
 */
#include "shared/NqMenuItemSprite.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

NqMenuItemSprite* NqMenuItemSprite::createWithSprite(Node* picture, Callback callback) {
    return create<NqMenuItemSprite>(picture, std::move(callback));
}

MenuItemSprite* NqMenuItemSprite::createScaleMenuWithImage(std::string_view frame, float scale, Callback callback) {
    auto* pressed = Sprite::fromFrame(frame);
    pressed->setScale(scale);
    // Moves the picture back by half its growth, so that it grows about its centre: at scale 1.2
    // one that is 100 wide goes to x = -10.
    pressed->setPosition(pressed->getContentSize().at(kCenter) * (1 - scale));
    return create<MenuItemSprite>(Sprite::fromFrame(frame), pressed, std::move(callback));
}

void NqMenuItemSprite::selected() {
    MenuItemSprite::selected();
    setScale(kPressedScale);
}

void NqMenuItemSprite::unselected() {
    MenuItemSprite::unselected();
    // The resting scale is 1, so a scale set from outside lasts only until the first release.
    setScale(1);
}
