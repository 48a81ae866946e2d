// The logo.
#pragma once

#include "engine/scene/Layer.h"
#include "shared/HeldPictures.h"
#include "shared/Layout.h"

class BeginLayer : public engine::Layer {
public:
    // Members are initialised before this body runs, so pictures_ is set up by the time the sprite
    // is made.
    BeginLayer() { place(this, sprite(kLogo)); }

private:
    static constexpr std::string_view kLogo = "res/logo.png";

    HeldPictures pictures_{kLogo};
};
