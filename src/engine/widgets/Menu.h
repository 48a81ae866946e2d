// A layer whose `MenuItem` children can be pressed, by one finger at a time. A new menu stands with its lower-left
// corner at the window's centre.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    Menu();

protected:
    void listen(bool swallows);
    /// Presses an item, or none, and lets go of the one that was pressed.
    void press(MenuItem* item);

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);

private:
    void onTouchEnded();
    void onTouchCancelled();
    /// The topmost visible, enabled item at a point of the window.
    MenuItem* itemAt(Vec2 point) const;

    Ref<MenuItem> pressed_;
    bool isTracking_ = false;
};

}  // namespace engine
