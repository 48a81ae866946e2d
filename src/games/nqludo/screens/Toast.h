// A short message that floats up over the board and fades. A new one replaces the one on screen.
#pragma once

#include "engine/scene/ColorLayer.h"

namespace nqludo {

class Toast : public engine::ColorLayer {
public:
    static void showToast(std::string_view text);

    explicit Toast(std::string_view text);
};

}  // namespace nqludo
