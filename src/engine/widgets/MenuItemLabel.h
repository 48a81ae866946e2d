// A button that is just a text, which grows while it is pressed.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    MenuItemLabel(Label* label, Callback callback) : MenuItem(std::move(callback)) {
        setContentSize(label->getContentSize());
        addChild(label)->setAnchor({0, 0});
    }

private:
    static constexpr float kPressedScale = 1.2f;

    void updateLook() override { setScale(isPressed() ? kPressedScale : 1); }
};

}  // namespace engine
