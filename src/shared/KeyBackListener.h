// A dialog that takes the back key, and how a screen hands the key to it.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// Marks the children of the running scene to which the back key may go.
inline constexpr int kPopupTag = 4933;

class KeyBackListener {
public:
    virtual void KeyBackHandler() = 0;

protected:
    ~KeyBackListener() = default;
};

/// Which of several open dialogs gets the key.
enum class PopupOrder { FirstOpened, LastOpened };

/// While `screen` is on stage, the back key goes to the running scene's dialog, or without one to `otherwise`.
void routeBackKey(engine::Node* screen, std::function<void()> otherwise, PopupOrder order = PopupOrder::FirstOpened);
