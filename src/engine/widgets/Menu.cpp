/*
 * Tracks one finger, which must come down on an item, may slide to others, and activates the one
 * it lifts from. `press` keeps at most one item pressed, while `isTracking_` stays set even when
 * the finger is over none, so that it can slide back.
 */
#include "engine/widgets/Menu.h"

namespace engine {

Menu::Menu() {
    setPosition(kWindowSize.at(kCenter));
    listen(true);
}

// The virtual handlers are looked up when a touch arrives, so a derived menu's overrides are used
// although the constructor installs the listener.
void Menu::listen(bool swallows) {
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended =
                          [this](const Touch& touch) {
                              // A move in the frame of the lift is not reported on its own.
                              if (touch.location != touch.previous) onTouchMoved(touch);
                              onTouchEnded();
                          },
                      .cancelled = [this](const Touch&) { onTouchCancelled(); },
                      .swallows = swallows});
}

MenuItem* Menu::itemAt(Vec2 point) const {
    MenuItem* topmost = nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // The search goes on after a match, as a later child lies above an earlier one.
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) topmost = item;
    }
    return topmost;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_) return;
    if (pressed_) pressed_->unselected();
    pressed_ = item;
    if (pressed_) pressed_->selected();
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (isTracking_ || !isShown()) return false;
    press(itemAt(touch.location));
    // A touch that hits no item is not claimed, and so remains for the nodes beneath.
    isTracking_ = pressed_ != nullptr;
    return isTracking_;
}

void Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::onTouchEnded() {
    // Kept here because the next call clears `pressed_`. The menu is back at rest before the
    // callback runs, and an item disabled or hidden during the press is not activated.
    const Ref<MenuItem> item = pressed_;
    onTouchCancelled();
    if (item && item->isEnabled() && item->isShown()) item->activate();
}

void Menu::onTouchCancelled() {
    press(nullptr);
    isTracking_ = false;
}

}  // namespace engine
