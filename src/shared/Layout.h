// What a screen is written in: pictures by name, placed at fractions of their parent's size.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// A name with a folder in it is a file; any other is a frame of the loaded sheets.
constexpr bool isFileName(std::string_view name) {
    return name.find('/') != std::string_view::npos;
}

/// A sprite of a frame or a file.
engine::Sprite* sprite(std::string_view name);
/// The same, in the interface language's form.
engine::Sprite* localSprite(std::string_view name);

engine::Label* label(std::string_view text, const engine::TextStyle& style);
/// A label of the text table's entry `key`.
engine::Label* localLabel(std::string_view key, const engine::TextStyle& style);

/// Adds `child` at fractions of the parent's size, which for a layer is the window's, and returns it.
template <class T>
T* place(engine::Node* parent, T* child, engine::Vec2 at = engine::kCenter, int zOrder = 0) {
    child->setPosition(parent->getContentSize().at(at));
    return parent->addChild(child, zOrder);
}

/// Sets a node's anchor and returns it: `place(panel, anchored(name, {0, 0.5f}), {0.1f, 0.8f})`.
template <class T>
T* anchored(T* node, engine::Vec2 anchor) {
    node->setAnchor(anchor);
    return node;
}

/// Scales a node down if it is larger than `room`, and returns it.
template <class T>
T* shrunkToFit(T* node, engine::Size room) {
    const engine::Size size = node->getContentSize();
    node->setScale(
        std::min(room.width / std::max(size.width, room.width), room.height / std::max(size.height, room.height)));
    return node;
}
