// The place where a screen shows the current button advertisement, centred on the node's origin. It is empty while
// there is none, and is kept up to date as long as it is on stage.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "shared/HeldPictures.h"

class NqBtnAdNode : public engine::Node {
public:
    void updateBtnNode();

private:
    void onEnter() override;
    void onExit() override;
    void onClickHandler() const;

    int adIndex_ = -1;
    /// The pictures of the button shown, loaded until it gives way to another or the node goes.
    std::unique_ptr<HeldPictures> pictures_ = std::make_unique<HeldPictures>();
};

/// Gives a screen its button advertisement, at fractions of the window's width and height.
void addButtonAd(engine::Node* parent, engine::Vec2 windowFraction);
