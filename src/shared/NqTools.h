// Small tools that every game uses: the encoding of stored values, numbers and times as texts, and angles.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

class NqTools {
public:
    NqTools() = delete;

    /// The layout of base64 over an alphabet of our own.
    static std::string nqEncodeData(std::string_view bytes);
    /// Reads up to the first character that is not in the alphabet.
    static std::string nqDecodeData(std::string_view text);

    static std::string nqIntToStr(int value);
    /// Minutes and seconds: "01:05".
    static std::string secondToStr(int seconds);

    /// The clockwise angle in degrees, -180 to 180, from straight up to the direction in which `from` sees `to`.
    static float getRotateAngle(engine::Vec2 from, engine::Vec2 to);
};
