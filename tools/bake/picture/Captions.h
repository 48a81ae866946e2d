#pragma once

#include <pugixml.hpp>

#include "bake/picture/TextStyles.h"

namespace bake {

/// Adds the frames for one row of a caption table to a sheet's drawing.
void addCaptionFrames(pugi::xml_node drawing, const Strings& row, const TextStyles& styles);

/// "str_help.png" becomes "str_help_en.png".
std::string englishTwinOf(const std::string& name);

}  // namespace bake
