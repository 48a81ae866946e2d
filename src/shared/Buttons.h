// The buttons of all screens. A node's buttons stand in one menu at its origin, which is made when the first is added.
#pragma once

#include <string_view>

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

/// The frames of a button. While pressed it shows `pressed`, or `normal` with `glow` on it; with neither, it grows.
struct ButtonStyle {
    std::string_view normal;
    std::string_view pressed;
    std::string_view glow;
    std::string_view disabled;
};

engine::MenuItemSprite* makeButton(const ButtonStyle& style, engine::MenuItem::Callback callback);

/// The menu of `parent`. Call it before the first button is added to give the menu a z-order.
engine::Menu* menuOf(engine::Node* parent, int zOrder = 0);

/// Puts an item into the menu of `parent`, at fractions of the parent's size, and returns it.
template <class Item>
Item* addItem(engine::Node* parent, Item* item, engine::Vec2 at) {
    item->setPosition(parent->getContentSize().at(at));
    return menuOf(parent)->addChild(item);
}

engine::MenuItemSprite* addButton(engine::Node* parent, const ButtonStyle& style, engine::Vec2 at,
                                  engine::MenuItem::Callback callback);
/// With a node, such as an icon or a label, at its centre.
engine::MenuItemSprite* addButton(engine::Node* parent, const ButtonStyle& style, engine::Node* face, engine::Vec2 at,
                                  engine::MenuItem::Callback callback);
/// With the interface language's form of the picture `caption` at its centre.
engine::MenuItemSprite* addButton(engine::Node* parent, const ButtonStyle& style, std::string_view caption,
                                  engine::Vec2 at, engine::MenuItem::Callback callback);
