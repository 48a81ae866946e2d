/*
 * Lays nodes out from left to right: a new one starts where the content ended, and the line then
 * grows by its width.
 */
#include "engine/scene/RichText.h"

#include <algorithm>

#include "engine/scene/Label.h"

namespace engine {

void RichText::appendText(std::string_view text, const TextStyle& style) {
    appendNode(create<Label>(text, style));
}

void RichText::appendNode(Node* node) {
    const Size line = getContentSize();
    const Size room = node->getBoundingBox().size;
    addChild(node);
    node->setAnchor({0, 0.5f});
    node->setPosition({line.width, 0});

    setContentSize({line.width + room.width, std::max(line.height, room.height)});
    // A taller newcomer moves the middle, so earlier elements follow: from height 30 to 50 they go
    // from 15 to 25.
    for (Node* element : getChildren()) element->setPosition({element->getPosition().x, getContentSize().height / 2});
}

}  // namespace engine
