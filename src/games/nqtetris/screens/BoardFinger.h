// What a finger on the board means: held still it drops the piece fast, and flicked it gives one command.
#pragma once

#include "engine/scene/Touch.h"

namespace nqtetris {

enum class Swipe { None, Left, Right, Up, Down };

class BoardFinger {
public:
    void press();
    void move(const engine::Touch& touch);
    /// A swipe counts only if the finger is still moving its way as it lifts, and never after a fast drop.
    Swipe lift(const engine::Touch& touch);
    void cancel() { *this = {}; }

    /// While the finger holds the piece, it steps by `advanceHold` and not by gravity.
    bool isHolding() const { return isHolding_; }
    /// Whether the piece is due to step down.
    bool advanceHold(float seconds);
    void restartHold() { holdTimer_ = 0; }
    /// The next piece falls at its own pace, though the finger stays down.
    void endHold() { isHolding_ = false; }

private:
    bool isHolding_ = false;
    bool isFastDrop_ = false;
    float holdTimer_ = 0;
};

}  // namespace nqtetris
