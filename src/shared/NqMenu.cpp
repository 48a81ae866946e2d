#include "shared/NqMenu.h"

namespace {

constexpr float kDragDistance = 5;

}  // namespace

// Points are taken through the menu's own transform, so that its scrolling counts towards the distance too.

bool NqMenu::onTouchBegan(const engine::Touch& touch) {
    if (!Menu::onTouchBegan(touch)) return false;
    start_ = toWorld(touch.location);
    return true;
}

void NqMenu::onTouchMoved(const engine::Touch& touch) {
    if ((toWorld(touch.location) - start_).length() >= kDragDistance) press(nullptr);
}
