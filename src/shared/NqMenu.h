// A menu for the inside of a scrolling view. It lets the touches that it claims through to the view, and gives up a
// press once the finger has dragged a little, so that a drag scrolls and a tap presses.
#pragma once

#include "engine/widgets/Menu.h"

class NqMenu : public engine::Menu {
public:
    NqMenu() { listen(false); }

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    engine::Vec2 start_;
};
