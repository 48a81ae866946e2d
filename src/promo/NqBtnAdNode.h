// The place where a screen shows the current button advertisement, centred on the node's origin. It is empty while
// there is none, and is kept up to date as long as it is on stage.
#pragma once

#include "engine/scene/Node.h"

class NqBtnAdNode : public engine::Node {
public:
    void updateBtnNode();

private:
    void onEnter() override;
    void onExit() override;
    void onClickHandler() const;

    int adIndex_ = -1;
};

/// Gives a screen its button advertisement, at fractions of the window's width and height.
void addButtonAd(engine::Node* parent, engine::Vec2 windowFraction);
