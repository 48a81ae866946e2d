// A button of one picture, which grows while it is pressed.
#pragma once

#include <string_view>

#include "engine/widgets/MenuItemSprite.h"

class NqMenuItemSprite : public engine::MenuItemSprite {
public:
    NqMenuItemSprite(Node* picture, Callback callback) : MenuItemSprite(picture, nullptr, std::move(callback)) {}

    static NqMenuItemSprite* createWithSprite(Node* picture, Callback callback);
    /// A plain button whose picture, but not its children, is drawn at `scale` while it is pressed.
    static MenuItemSprite* createScaleMenuWithImage(std::string_view frame, float scale, Callback callback);

    void selected() override;
    void unselected() override;
};
