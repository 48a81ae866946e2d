// A button made of pictures, as large as its normal one. They lie with their lower-left corners at its origin, and
// beneath any child that is added later.
#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    /// Where `pressed` or `disabled` is null, the normal picture stands in.
    MenuItemSprite(Node* normal, Node* pressed, Callback callback, Node* disabled = nullptr);

private:
    void updateLook() final;

    Node* normal_;
    Node* pressed_;
    Node* disabled_;
};

}  // namespace engine
