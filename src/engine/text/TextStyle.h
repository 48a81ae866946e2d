// How a text is set.
#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace engine {

/// The font that has every script.
inline constexpr std::string_view kSystemFont = "fonts/system.ttc";
/// Proportional punctuation for Latin and Cyrillic text, which a Chinese face draws a full em wide.
inline constexpr std::string_view kLatinFont = "fonts/latin.ttf";

enum class Align { Left, Center };

struct Outline {
    Color color = kBlack;
    int width = 0;
};

struct TextStyle {
    std::string_view font = kSystemFont;  ///< A resource path; a label reads it only while it is made.
    int size = 30;
    Color color = kWhite;
    Outline outline;
    Align align = Align::Left;  ///< Of the lines among themselves.
    float maxLineWidth = 0;     ///< Longer lines wrap; 0 for no limit.
};

}  // namespace engine
