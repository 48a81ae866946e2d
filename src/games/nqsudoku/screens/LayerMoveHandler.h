// What the scene asks of the screens on its stack.
#pragma once

namespace nqsudoku {

/// How long every slide of a screen takes.
inline constexpr float kSlideSeconds = 0.2f;

class LayerMoveHandler {
public:
    /// It is being pushed, or another screen is being pushed over it.
    virtual void layerMoveUp() = 0;
    /// It is being popped, and is to `remove` itself; or a pop uncovers it.
    virtual void layerMoveDown(bool remove) = 0;
    /// The back key was pressed while it is on top.
    virtual void keyBackHandler() {}

protected:
    ~LayerMoveHandler() = default;
};

}  // namespace nqsudoku
