/*
 * Builds buttons from frame names and gathers them in one menu for each parent. The addButton
 * overloads rest on one another: a caption becomes a face, the face is placed on a plain button,
 * and that one is made by makeButton and put into the menu by addItem.
 */
#include "shared/Buttons.h"

#include "shared/Layout.h"
#include "shared/NqMenuItemSprite.h"

using namespace engine;

MenuItemSprite* makeButton(const ButtonStyle& style, MenuItem::Callback callback) {
    if (style.pressed.empty() && style.glow.empty()) {
        return NqMenuItemSprite::createWithSprite(sprite(style.normal), std::move(callback));
    }
    // A glow without a pressed frame needs a second sprite of the normal frame, since the glow
    // becomes its child and must not show on the button at rest.
    auto* pressed = sprite(style.pressed.empty() ? style.normal : style.pressed);
    if (!style.glow.empty()) place(pressed, sprite(style.glow));
    auto* disabled = style.disabled.empty() ? nullptr : sprite(style.disabled);
    return create<MenuItemSprite>(sprite(style.normal), pressed, std::move(callback), disabled);
}

Menu* menuOf(Node* parent, int zOrder) {
    for (Node* child : parent->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) return menu;
    }
    // The z-order counts only here; a menu that was found above keeps its own.
    return place(parent, create<Menu>(), {0, 0}, zOrder);
}

MenuItemSprite* addButton(Node* parent, const ButtonStyle& style, Vec2 at, MenuItem::Callback callback) {
    return addItem(parent, makeButton(style, std::move(callback)), at);
}

MenuItemSprite* addButton(Node* parent, const ButtonStyle& style, Node* face, Vec2 at, MenuItem::Callback callback) {
    auto* button = addButton(parent, style, at, std::move(callback));
    place(button, face);
    return button;
}

MenuItemSprite* addButton(Node* parent, const ButtonStyle& style, std::string_view caption, Vec2 at,
                          MenuItem::Callback callback) {
    return addButton(parent, style, localSprite(caption), at, std::move(callback));
}
