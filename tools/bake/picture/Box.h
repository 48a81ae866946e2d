#pragma once

#include "bake/Failure.h"
#include "bake/Strings.h"

namespace bake {

/// A rectangle of a drawing, with y growing downward.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    /// Reads "x y width height".
    static Box parse(std::string_view text) {
        const Strings parts = words(text);
        if (parts.size() != 4) fail("\"{}\" is not \"x y width height\"", text);
        return {toNumber(parts[0]), toNumber(parts[1]), toNumber(parts[2]), toNumber(parts[3])};
    }
};

}  // namespace bake
