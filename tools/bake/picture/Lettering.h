#pragma once

#include <pugixml.hpp>

#include "bake/picture/Box.h"
#include "bake/picture/TextStyles.h"

namespace bake {

/// Words turned into outlines, at the largest size up to their style's at which they fit a box.
class Lettering {
public:
    /// A backslash breaks a line. `subtitle`, if there is one, is set smaller below. Fails if the words do not fit.
    Lettering(const std::string& text, const std::string& subtitle, TextStyle style, const Box& box);

    /// The width that the words take, with their outline.
    double width() const { return width_; }

    void drawInto(pugi::xml_node group) const;

private:
    bool setBlock(const std::string& text, const std::string& subtitle, const Box& box);
    bool setCells(const std::string& text, const Box& box);
    double margin() const { return style_.outline * scale_ + 1; }

    TextStyle style_;
    double scale_ = 1;
    double width_ = 0;
    std::string path_;
};

}  // namespace bake
